#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The privacy-policy text screen: the text is asked of the host each time it
// opens; "-1" (no text) keeps the text the label already has.
//
// Scene: contetText (label object), View, scrollView; controls call show, hide.
class NPPDetails : public Component {
public:
    ObjectRef contetText;
    ObjectRef View;
    ObjectRef scrollView;

    static inline const char* const NoText = "-1";

    void show();
    void hide();
};
