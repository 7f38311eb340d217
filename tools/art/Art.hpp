#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.hpp"

namespace art {

// One picture: its sprite name (file path below assets/sprites without
// ".png"), its size and how to paint it.
struct Picture {
    std::string name;
    int w, h;
    std::function<void(Canvas&)> paint;
    int downscale = 1;  // painted at w x h, stored this many times smaller
};

std::vector<Picture>& Pictures();
inline void Add(std::string name, int w, int h, std::function<void(Canvas&)> paint, int downscale = 1) {
    Pictures().push_back({std::move(name), w, h, std::move(paint), downscale});
}

// The three worlds' palettes: a classic red-and-cream diner, a beach shack,
// and a neon night diner.
struct World {
    int number;  // 1, 2, 3 as in the folder names
    Col wall, wallDark;  // back wall
    Col tileA, tileB;  // wall tiles / checker
    Col accent, accent2;  // signage, awnings
    Col wood, woodDark;  // shelves, table
    Col counter, counterDark;
    Col floorA, floorB;
    Col sky, skyLow;  // seen through the windows
    Col trim;  // light trim and highlights
};
const World& WorldOf(int number);
std::string WorldDir(int number);  // "world1"

// Outline colour used everywhere: a dark warm brown keeps the flat style
// consistent across worlds.
inline Col Ink() { return Hex(0x3b2418); }

// Helpers shared by the painters.
void OutlinedRoundRect(Canvas& c, float x, float y, float w, float h, float r, Col fill, float line, Col ink = Ink());
void OutlinedCircle(Canvas& c, float cx, float cy, float r, Col fill, float line, Col ink = Ink());
void OutlinedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Col fill, float line, Col ink = Ink());
void OutlinedPolygon(Canvas& c, const std::vector<P>& pts, Col fill, float line, Col ink = Ink());
void Gloss(Canvas& c, float x, float y, float w, float h);  // soft white highlight

// Ingredient ids 1..14 and side dishes 1..4, in game order.
const std::vector<std::string>& IngredientNames();
const std::vector<std::string>& SideNames();
// Paints one burger layer (side view) centred in the box.
void PaintLayer(Canvas& c, const std::string& ingredient, float x, float y, float w, float h);
// Paints the ingredient as it looks in its bin (top view), centred in the box.
void PaintTopView(Canvas& c, const std::string& ingredient, float x, float y, float w, float h);
void PaintSide(Canvas& c, const std::string& side, float x, float y, float w, float h);
void PaintCoin(Canvas& c, float cx, float cy, float r);
void PaintStar(Canvas& c, float cx, float cy, float r, bool full);

void AddKitchenPictures();
void AddFoodPictures();
void AddCustomerPictures();
void AddUiPictures();
void AddScreenPictures();
void AddChampionshipPictures();
void AddChannelPictures();
void AddIconPictures();

// The game's icon, painted to the canvas's size, and its scalable source.
void PaintIcon(Canvas& c);
bool WriteIconSvg(const std::string& path);
// The sizes of the desktop's icon theme.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

}  // namespace art
