#pragma once

#include "engine/Component.hpp"

// An advert icon shown only when the channel allows it (read once, on its first frame).
class AdShowIcon : public Component {
public:
    void Start() override;
    void ChengeShow(bool show);
};
