/*
 * Wraps messages in rich-text markup by plain concatenation. Each function returns a new string,
 * so they nest, as in Bold(Sized(text, 20)).
 */
#include "menus/StringLoggingExtensions.hpp"

#include <iterator>

namespace {
// Indexed by the value of Colors, so the order must match the enum; a name added to only one of
// them shifts the colours after it.
constexpr const char* kColorNames[] = {"aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                                       "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
                                       "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
}  // namespace

const char* ColorName(Colors color) {
    const auto i = static_cast<size_t>(color);
    // A value outside the enum, such as 21, or -1 which turns into a huge size_t, gives white
    // instead of reading past the table.
    return i < std::size(kColorNames) ? kColorNames[i] : "white";
}

namespace StringLoggingExtensions {
std::string Colored(std::string_view message, Colors color) { return Colored(message, ColorName(color)); }

std::string Colored(std::string_view message, std::string_view colorCode) {
    return "<color=" + std::string(colorCode) + ">" + std::string(message) + "</color>";
}

std::string Sized(std::string_view message, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(message) + "</size>";
}

std::string Bold(std::string_view message) { return "<b>" + std::string(message) + "</b>"; }

std::string Italics(std::string_view message) { return "<i>" + std::string(message) + "</i>"; }
}  // namespace StringLoggingExtensions
