#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// A mask screen that the host dismisses ("abMask"); it starts hidden.
class NADMask : public Component {
public:
    ObjectRef View;
    void Start() override;
    void Show(std::string text);
};
