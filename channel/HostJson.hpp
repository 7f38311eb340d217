#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON that comes from outside the game (the host's callbacks, the desktop
// host's settings file) is read through here: nesting is bounded before the
// text is parsed, and a text quoted in a log line is a bounded prefix.
namespace HostJson {
// Deeper than any answer the channel kit sends; what lies past it is refused
// before it is parsed, so no reader or writer of the value recurses far.
constexpr int kMaxDepth = 32;
// Far past any answer the kit sends (a few kilobytes, a few dozen values):
// a longer text, or one of more values, is refused before it is parsed, so
// that no message can make the game build millions of values.
constexpr size_t kMaxBytes = 1u << 20;
constexpr size_t kMaxItems = 10'000;
constexpr size_t kQuoteLength = 160;

// The value, or a discarded one with the reason in why ("not JSON", "nested
// deeper than 32 levels", "1048577 bytes, more than 1048576", "more than
// 10000 values").
nlohmann::json Parse(std::string_view text, std::string& why);
// The text itself when short, else its first kQuoteLength bytes (never cut
// inside a UTF-8 sequence) and how long it was.
std::string Quote(std::string_view text);
// A value named in a log line: scalars as their JSON text (quoted), lists and
// objects only by kind.
std::string Describe(const nlohmann::json& value);
}  // namespace HostJson
