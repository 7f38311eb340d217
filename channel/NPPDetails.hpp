#pragma once

#include <string>

#include "channel/CoveringScreen.hpp"
#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The privacy-policy text screen: the text is asked of the host each time it
// opens; "-1" (no text) keeps the text the label already has.
//
// The text covers the screen while it is shown: the back key closes it.
//
// Scene: contetText (label object), View, scrollView; controls call show, hide.
class NPPDetails : public Component, public CoveringScreen {
public:
    ObjectRef contetText;
    ObjectRef View;
    ObjectRef scrollView;

    static inline const char* const NoText = "-1";

    void show();
    void hide();

    bool covering() const override;
    void closeFromBackKey() override { hide(); }
};
