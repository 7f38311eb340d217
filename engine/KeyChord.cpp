/*
 * Turns written key chords into KeyChord values and back. Parse takes modifiers off the front, one
 * per '+', and hands the rest to KnownName, which settles the spelling; Text writes the parts out
 * again in a fixed order. As the key is stored in that one spelling, two chords compare equal
 * however their letters were cased.
 */
#include "engine/KeyChord.hpp"

#include <array>
#include <cctype>

namespace {

// The names SDL gives the keys a player may press (SDL_GetKeyName), beside
// letters, digits and F1-F24, which are made below.
constexpr std::array kNamedKeys = {
    "Return",    "Escape",     "Backspace", "Tab",         "Space",    "Up",           "Down",
    "Left",      "Right",      "Home",      "End",         "PageUp",   "PageDown",     "Insert",
    "Delete",    "-",          "=",         "[",           "]",        "\\",           ";",
    "'",         "`",          ",",         ".",           "/",        "Keypad Enter", "Keypad 0",
    "Keypad 1",  "Keypad 2",   "Keypad 3",  "Keypad 4",    "Keypad 5", "Keypad 6",     "Keypad 7",
    "Keypad 8",  "Keypad 9",   "Keypad +",  "Keypad -",    "Keypad *", "Keypad /",     "Keypad .",
    "AC Back",   "Menu",       "Pause",     "PrintScreen", "CapsLock", "Left Shift",   "Right Shift",
    "Left Ctrl", "Right Ctrl", "Left Alt",  "Right Alt",
};

// Sizes are compared first, so one index serves both views. The casts matter: tolower is undefined
// for a negative char.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string KeyChord::KnownName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (std::isalpha(static_cast<unsigned char>(c))) return std::string(1, char(std::toupper(c)));
        if (std::isdigit(static_cast<unsigned char>(c))) return std::string(name);
    }
    // At most three characters keeps n to two digits, so it cannot overflow. "f12" makes n 1, then
    // 12, and gives "F12"; "F05" fails on its leading zero, "F25" on the range. A lone "F" has
    // already returned as a letter.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        bool digits = name.size() <= 3;
        for (size_t i = 1; i < name.size() && digits; ++i) {
            digits = std::isdigit(static_cast<unsigned char>(name[i]));
            n = n * 10 + (name[i] - '0');
        }
        if (digits && n >= 1 && n <= 24 && name[1] != '0') return "F" + std::to_string(n);
    }
    for (const char* known : kNamedKeys)
        if (SameText(name, known)) return known;
    return {};
}

// out is reset first, so after a failure it holds the modifiers read so far and an empty key. Only
// outer spaces are dropped: "ctrl + q" fails on the modifier "ctrl ".
bool KeyChord::Parse(std::string_view text, KeyChord& out, std::string& why) {
    out = {};
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // A chord ends in its key; "+" alone (or after a modifier) is no key SDL names.
    for (;;) {
        auto plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 >= text.size()) break;
        std::string_view mod = text.substr(0, plus);
        if (SameText(mod, "ctrl") || SameText(mod, "control")) out.ctrl = true;
        else if (SameText(mod, "shift")) out.shift = true;
        else if (SameText(mod, "alt")) out.alt = true;
        else {
            // "Keypad +" names a key, not a modifier.
            if (!KnownName(text).empty()) break;
            why = "unknown modifier \"" + std::string(mod) + "\" (ctrl, shift or alt)";
            return false;
        }
        // "ctrl+shift+q" shrinks to "shift+q", then to "q", where no '+' is left and the loop
        // ends.
        text.remove_prefix(plus + 1);
    }
    out.key = KnownName(text);
    if (out.key.empty()) {
        why = "unknown key \"" + std::string(text) + "\" (SDL's key names: A, 1, Return, Escape, Tab, Up, F11, ...)";
        return false;
    }
    return true;
}

// The order is fixed whatever order was read: "alt+CTRL+q" comes back as "ctrl+alt+Q".
std::string KeyChord::Text() const {
    std::string s;
    if (ctrl) s += "ctrl+";
    if (shift) s += "shift+";
    if (alt) s += "alt+";
    return s + key;
}
