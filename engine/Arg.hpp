#pragma once

#include <string>
#include <variant>

class GameObject;

// The one argument an operation called by name may take: what scene buttons,
// animation key frames, delayed calls and the driver pass.
using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

enum class ArgKind { None, Int, Float, Bool, Text, Object };

const char* ArgKindName(ArgKind kind);
