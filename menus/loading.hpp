#pragma once

#include "engine/Component.hpp"

// In the start chain: opens build scene 1 on its first frame.
class loading : public Component {
public:
    void Start() override;
};
