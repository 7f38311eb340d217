#pragma once

#include <string>
#include <string_view>

// Pictures that arrive at run time (downloaded, not shipped), kept encoded in
// memory under a sprite name of their own ("downloaded/N"), which images show
// like any other; the renderer decodes them. Only the most recent few are
// kept: an older name then draws as a missing picture.
namespace Pictures {
inline constexpr std::string_view Prefix = "downloaded/";
inline constexpr int Kept = 32;
// A picture wider or taller than this is refused unread: what a picture
// decodes to is not bounded by its file's size (a 1 MB PNG can claim
// 16000x16000 pixels, a gigabyte of memory).
inline constexpr int MaxSide = 4096;

struct Size {
    int width = 0, height = 0;
};

// The picture's format by its first bytes ("png", "jpeg", "gif", "bmp"), or
// "" when it is none of these.
std::string FormatOf(std::string_view bytes);
// The size a picture says it has, read from its header alone (PNG, JPEG, GIF,
// BMP); width 0 when the header cannot be read.
Size SizeOf(std::string_view bytes);
// Why the picture may not be decoded ("" when it may): an unreadable header,
// or a side past MaxSide.
std::string Refusal(std::string_view bytes);
// Keeps an encoded picture and returns its new sprite name; "" (and nothing
// kept, with a log line) when the bytes are not a picture of a known format
// or Refusal() refuses it.
std::string Add(std::string bytes);
// The encoded bytes under that name, or null.
const std::string* Find(std::string_view name);
void Clear();
}  // namespace Pictures
