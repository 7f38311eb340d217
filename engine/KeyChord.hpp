#pragma once

#include <string>
#include <string_view>

// A key with the modifiers held with it, named as SDL names keys ("Q",
// "Return", "Escape", "Up", "F11", "Keypad Enter", ";"). Written as text, the
// modifiers come first: "ctrl+q", "shift+Tab", "alt+Return"; names are read
// without regard to case.
struct KeyChord {
    std::string key;
    bool ctrl = false, shift = false, alt = false;

    bool operator==(const KeyChord&) const = default;
    std::string Text() const;  // "ctrl+Q"

    // Reads "ctrl+q"; false with the reason for an unknown key or modifier.
    static bool Parse(std::string_view text, KeyChord& out, std::string& why);
    // SDL's own spelling of a key name ("return" gives "Return"), or empty
    // for a name SDL does not give a key.
    static std::string KnownName(std::string_view name);
};
