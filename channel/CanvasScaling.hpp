#pragma once

class GameObject;

// The channel's screens are laid out on a small reference canvas: 1024 x 576
// on a screen wider than high (scaled with the height), 576 x 1024 otherwise
// (scaled with the width). Sizes and scales the canvas object to match.
void ScaleChannelCanvas(GameObject* canvas);
