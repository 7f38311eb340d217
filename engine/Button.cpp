/*
 * Turns a press into calls on other components, with everything looked up by name at the moment of
 * the press. Press checks Tappable and hands each binding to RunBinding, which goes from object to
 * component to operation to parsed argument. ParseClick and FormatClicks are the text form of the
 * bindings, and Describe reads the same list without running it.
 */
#include "engine/Button.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

bool Button::Tappable() const { return interactable && enabled && gameObject() && gameObject()->activeInHierarchy(); }

bool RunBinding(const ClickBinding& bind) {
    GameObject* target = Find(bind.objectPath);
    if (!target) return false;
    Component* c = target->GetComponent(bind.component);
    if (!c) {
        Log::Warning("missing component " + bind.component + " on \"" + bind.objectPath + "\" for a button");
        return false;
    }
    const OperationInfo* op = c->klass()->FindOperation(bind.operation);
    if (!op) {
        Log::Line("no operation \"" + bind.operation + "\" on " + bind.component);
        return false;
    }
    Arg arg;
    std::string error;
    if (!ParseArg(op->arg, bind.argument, arg, error)) {
        Log::Warning("button argument for " + bind.component + "." + bind.operation + ": " + error);
        return false;
    }
    // The operation's result text is dropped: true says that it was called, not that it succeeded.
    op->call(c, arg);
    return true;
}

bool Button::Press() {
    if (!Tappable()) return false;
    // Copy: a bound operation may destroy this button or load a scene.
    auto bindings = onClick;
    // A binding that fails does not keep the later ones from running, and Press still returns
    // true.
    for (auto& bind : bindings) RunBinding(bind);
    return true;
}

std::string Button::Describe() const {
    if (onClick.empty()) return "-";
    // Many buttons first play their click sound; what the press does is the
    // first binding that is not one.
    for (auto& b : onClick) {
        const ComponentClass* cls = ClassDb::Find(b.component);
        const OperationInfo* op = cls ? cls->FindOperation(b.operation) : nullptr;
        // A binding whose component or operation is unknown counts as the answer, so its name
        // still shows.
        if (!op || !op->clickSound) return b.component + "." + b.operation;
    }
    return onClick.front().component + "." + onClick.front().operation;
}

// Each call adds one binding to the list; a blank text empties it.
static std::string ParseClick(Button& b, std::string_view text) {
    auto words = codec::SplitBlanks(text);
    if (words.empty()) {
        b.onClick.clear();
        return {};
    }
    if (words.size() < 3) return "onClick expects: OBJECT_PATH COMPONENT OPERATION [ARGUMENT]";
    ClickBinding bind;
    bind.objectPath = std::string(words[0]);
    bind.component = std::string(words[1]);
    bind.operation = std::string(words[2]);
    // The argument is the rest of the line, blanks included.
    size_t at = size_t(words[2].data() - text.data()) + words[2].size();
    while (at < text.size() && text[at] == ' ') ++at;
    // The words are views into text, so their addresses give the offset. In "Menu/Door Mover Slide
    // 3 left" the argument starts after both blanks and is "3 left".
    bind.argument = std::string(text.substr(at));
    b.onClick.push_back(std::move(bind));
    return {};
}

static std::string FormatClicks(const Button& b) {
    std::string s;
    for (auto& c : b.onClick) {
        if (!s.empty()) s += " | ";
        s += c.objectPath + " " + c.component + " " + c.operation;
        if (!c.argument.empty()) s += " " + c.argument;
    }
    return s;
}

BURGER_COMPONENT(Button) {
    b.Field("interactable", &Button::interactable);
    b.Field("focusable", &Button::focusable);
    b.Custom("onClick", ParseClick, FormatClicks);
    b.Field("enabled", &Button::enabled);
    // Bound as an operation, so one button's binding can press another.
    b.Operation("Press", &Button::Press);
}
