/*
 * Reads the XML bindings table into entries and finds those that belong to a key or a gamepad
 * button. Parse checks each element and keeps the good ones in table order; ForKey and ForPad then
 * scan that list. They return pointers into entries, which stay valid only until the vector is
 * changed, as by another Parse.
 */
#include "engine/InputBindings.hpp"

#include <algorithm>
#include <array>

#include <pugixml.hpp>

namespace {
// Indexed by InputAction's value, so the order must match the enum; the empty name at 0 stands for
// None.
constexpr std::array kActions = {"",         "up",    "down", "left",       "right", "next",
                                 "previous", "press", "back", "fullscreen", "quit"};
// SDL's names of a game controller's buttons (SDL_GameControllerGetStringForButton).
constexpr std::array kPadButtons = {"a",
                                    "b",
                                    "x",
                                    "y",
                                    "back",
                                    "guide",
                                    "start",
                                    "leftstick",
                                    "rightstick",
                                    "leftshoulder",
                                    "rightshoulder",
                                    "dpup",
                                    "dpdown",
                                    "dpleft",
                                    "dpright"};
}  // namespace

bool InputBindings::IsPadButton(std::string_view name) {
    for (const char* p : kPadButtons)
        if (name == p) return true;
    return false;
}

const char* InputBindings::ActionName(InputAction a) { return kActions[size_t(a)]; }

// Exact, case-sensitive match. Unknown and empty names both give None, so Parse has to tell a
// missing action from a misspelt one itself.
InputAction InputBindings::ActionNamed(std::string_view name) {
    for (size_t i = 1; i < kActions.size(); ++i)
        if (name == kActions[i]) return InputAction(i);
    return InputAction::None;
}

// "Ingredient1/Button" matches "Kitchen/Ingredient1/Button", where a slash precedes the match, but
// not "Kitchen/BigIngredient1/Button", where a "g" does. An empty end matches nothing, so an entry
// without a button never selects one.
bool PathEndsWith(std::string_view path, std::string_view end) {
    if (end.empty() || path.size() < end.size()) return false;
    if (path.substr(path.size() - end.size()) != end) return false;
    return path.size() == end.size() || path[path.size() - end.size() - 1] == '/';
}

bool InputBindings::Parse(std::string_view xml, std::string_view file, std::vector<std::string>& why) {
    // Cleared before loading, so a table that fails to load leaves nothing of the previous one.
    entries.clear();
    firstFocus.clear();
    pugi::xml_document doc;
    auto ok = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("bindings");
    if (!ok || !root) {
        why.push_back(std::string(file) + ": not a bindings table" +
                      (ok ? "" : std::string(" (") + ok.description() + ")"));
        return false;
    }
    auto at = [&](pugi::xml_node n) {
        return std::string(file) + " (" + n.name() + " entry at byte " + std::to_string(n.offset_debug()) + "): ";
    };
    // Buttons already named by a key entry, including one whose cap is "no"; later key entries for
    // them get no cap.
    std::vector<std::string> capped;
    for (pugi::xml_node n : root.children()) {
        // Comments and text between the elements are passed over without a message.
        if (n.type() != pugi::node_element) continue;
        const std::string kind = n.name();
        if (kind == "focus") {
            std::string b = n.attribute("button").as_string();
            if (b.empty()) why.push_back(at(n) + "no button");
            else firstFocus.push_back(b);
            continue;
        }
        InputBinding e;
        if (kind == "key") {
            std::string error;
            if (!KeyChord::Parse(n.attribute("name").as_string(), e.key, error)) {
                why.push_back(at(n) + error);
                continue;
            }
        } else if (kind == "pad") {
            e.pad = n.attribute("button").as_string();
            if (!IsPadButton(e.pad)) {
                why.push_back(at(n) + "unknown gamepad button \"" + e.pad + "\"");
                continue;
            }
        } else {
            why.push_back(at(n) + "unknown entry");
            continue;
        }
        const std::string action = n.attribute("action").as_string();
        e.button = n.attribute("press").as_string();
        e.whileFocusUnder = n.attribute("while").as_string();
        if (!action.empty()) e.action = ActionNamed(action);
        // The two being equally empty means both or neither were given. A misspelt action such as
        // "jump" passes that test but came back as None, which the second half catches.
        if (action.empty() == e.button.empty() || (!action.empty() && e.action == InputAction::None)) {
            why.push_back(at(n) + "needs either a known action or a button to press");
            continue;
        }
        const std::string cap = n.attribute("cap").as_string();
        if (cap == "no") e.cap = false;
        else if (cap == "upper left") e.capCorner = {0, 1};
        else if (cap == "upper right") e.capCorner = {1, 1};
        else if (cap == "lower left") e.capCorner = {0, 0};
        else if (!cap.empty() && cap != "lower right")
            why.push_back(at(n) + "cap \"" + cap +
                          "\" is none of no, upper left, upper right, lower left, lower right");
        // A button shows the key of its first key entry (or none, when that entry says so).
        if (!e.button.empty() && !e.key.key.empty()) {
            for (auto& c : capped)
                if (c == e.button) e.cap = false;
            if (std::find(capped.begin(), capped.end(), e.button) == capped.end()) capped.push_back(e.button);
        } else {
            // Gamepad entries and keys bound to an action have no cap to show.
            e.cap = false;
        }
        entries.push_back(std::move(e));
    }
    // True even if entries were skipped; why tells about those.
    return true;
}

std::vector<const InputBinding*> InputBindings::ForKey(const KeyChord& key) const {
    std::vector<const InputBinding*> out;
    for (auto& e : entries)
        if (!e.key.key.empty() && e.key == key) out.push_back(&e);
    return out;
}

std::vector<const InputBinding*> InputBindings::ForPad(std::string_view button) const {
    std::vector<const InputBinding*> out;
    for (auto& e : entries)
        if (!e.pad.empty() && e.pad == button) out.push_back(&e);
    return out;
}
