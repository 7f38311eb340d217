#pragma once

#include "engine/Math.hpp"

class GameObject;

// Where an object's rectangle lies on the reference screen (y down, pixels),
// after its parents' anchoring, scale and the object's own scale (rotation
// ignored: the axis-aligned bounds). Roots fill the engine's screen size.
Rect ScreenRect(const GameObject* object);
// The unscaled local rectangle within the parent's (y up, relative to the
// parent's lower-left corner), as the anchors and offsets define it.
Rect LocalRect(const GameObject* object, const Rect& parentLocal);
