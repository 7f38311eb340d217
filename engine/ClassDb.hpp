#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Arg.hpp"
#include "engine/Routine.hpp"

class Component;

// What a scene file, a control, a key frame, a delayed call or the driver may
// reach on a component type, bound by name.
struct FieldInfo {
    std::string name;
    bool shared = false;  // class-level (static) field
    bool objectRef = false;  // resolved to a scene object after load
    std::string kind;  // "int", "float", "bool", "text", "enum", "list", ...
    // Parses text into the field; returns an empty string or the reason it failed.
    std::function<std::string(Component*, std::string_view)> set;
    std::function<std::string(const Component*)> get;
    std::function<void()> snapshot;  // shared fields: remember the process-start value
    std::function<void()> reset;  // shared fields: restore it
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Returns the operation's result as text (empty for none).
    std::function<std::string(Component*, const Arg&)> call;
    // Plays the sound of a tap: a button's description looks past it.
    bool clickSound = false;
};

struct RoutineInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<Routine(Component*, const Arg&)> start;
};

struct ComponentClass {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<RoutineInfo> routines;

    const FieldInfo* FindField(std::string_view n) const;
    const OperationInfo* FindOperation(std::string_view n) const;
    const RoutineInfo* FindRoutine(std::string_view n) const;
};

namespace ClassDb {
ComponentClass& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
const ComponentClass* Find(std::string_view name);
const ComponentClass* Find(std::type_index type);
std::string NameOf(std::type_index type);
std::vector<const ComponentClass*> All();
// Restores every class-level field to its value at process start, so that a
// test or a fresh engine starts clean.
void ResetShared();
}  // namespace ClassDb

// Parses an operation argument from text for the given kind.
bool ParseArg(ArgKind kind, std::string_view text, Arg& out, std::string& error);
