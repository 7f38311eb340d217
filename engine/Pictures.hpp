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

// The picture's format by its first bytes ("png", "jpeg", "gif", "bmp"), or
// "" when it is none of these.
std::string FormatOf(std::string_view bytes);
// Keeps an encoded picture and returns its new sprite name; "" (and nothing
// kept) when the bytes are not a picture of a known format.
std::string Add(std::string bytes);
// The encoded bytes under that name, or null.
const std::string* Find(std::string_view name);
void Clear();
}  // namespace Pictures
