#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.hpp"

class GameObject;
class Engine;

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Det() const { return a * d - b * c; }
    bool Invert(Affine& out) const;
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Affine Rotate(float degreesCcw);
};

// One active object as it is drawn this frame. Coordinates: the object's
// local space has its origin at the lower-left corner of its rectangle
// (unscaled reference pixels, y up); toScreen maps it onto the reference
// screen (y down), rotation and scale of every parent included. Without
// rotation this places the object exactly where ScreenRect() says.
struct VisualNode {
    GameObject* object = nullptr;
    Affine toScreen;
    float w = 0, h = 0;  // local rectangle size
    float alpha = 1;  // product of the alphas from the root
    bool pressed = false;  // inside a held button: drawn darker
    bool clipped = false;  // inside a scroll area: drawn only within clip
    Rect clip;  // screen rectangle
    int parent = -1;  // index of the parent's node, -1 for roots

    Vec2 Corner(float u, float v) const { return toScreen.Apply({u * w, v * h}); }
    // Axis-aligned screen bounds of the rectangle.
    Rect Bounds() const;
    bool Contains(float x, float y) const;  // inside the rectangle and the clip
};

// Every active object of the loaded scenes in hierarchy order (parents
// before children, later siblings after earlier ones).
void WalkScene(const Engine& engine, std::vector<VisualNode>& out);

// The reference screen is 1920 x 1080 whatever the window's size.
constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;
// The smallest window the game allows: a third of the reference screen.
// Everything a player must read (the order's layers) stays readable there.
constexpr int kSmallestWindowWidth = 640;
constexpr int kSmallestWindowHeight = 360;
