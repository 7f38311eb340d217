#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text resources under assets/, by resource path without extension
// ("Levels/Levels" reads assets/Levels/Levels.xml, or .txt / .json).
namespace Resources {
std::optional<std::string> LoadText(std::string_view path);
// The file LoadText reads for path, if there is one.
std::optional<std::string> Find(std::string_view path);
std::optional<std::string> ReadFile(const std::string& path);
}  // namespace Resources
