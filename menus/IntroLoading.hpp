#pragma once

#include "engine/Component.hpp"

// The intro of the start chain; its content calls LoadSpashScreen when done.
class IntroLoading : public Component {
public:
    void LoadSpashScreen();
};
