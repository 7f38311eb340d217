#pragma once

#include <string>
#include <string_view>

// The colour names rich text understands, in this order (values 0 to 20).
enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};

const char* ColorName(Colors color);

// Rich-text wrappers for diagnostic log lines; the message is kept as given.
namespace StringLoggingExtensions {
std::string Colored(std::string_view message, Colors color);
std::string Colored(std::string_view message, std::string_view colorCode);
std::string Sized(std::string_view message, int size);
std::string Bold(std::string_view message);
std::string Italics(std::string_view message);
}  // namespace StringLoggingExtensions
