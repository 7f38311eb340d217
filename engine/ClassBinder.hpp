/*
 * Builds the tables through which components are read, written and called by name.
 * BURGER_COMPONENT registers a class with ClassDb during static initialisation and passes a
 * ClassBinder to the body written after it. Each binder call wraps a member pointer or function in
 * closures that take a plain Component and text or an Arg, so that users of the table need not
 * know the class. The codec functions convert field values, while ArgOf and ArgAs link a method's
 * parameter type to the parsed argument.
 */
#pragma once

// Included only by component sources: the templates that bind a class's
// fields, operations and routines by name.

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ClassDb.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"

namespace codec {
// Each Parse returns an empty string on success and otherwise the reason for the refusal.
std::string Parse(std::string_view t, int& v);
std::string Parse(std::string_view t, float& v);
std::string Parse(std::string_view t, double& v);
std::string Parse(std::string_view t, bool& v);
std::string Parse(std::string_view t, std::string& v);
std::string Parse(std::string_view t, Vec2& v);
std::string Parse(std::string_view t, Vec3& v);
std::string Parse(std::string_view t, Color& v);
std::string Parse(std::string_view t, Sprite& v);
std::string Parse(std::string_view t, ObjectRef& v);
std::string Format(int v);
std::string Format(float v);
std::string Format(double v);
std::string Format(bool v);
std::string Format(const std::string& v);
std::string Format(const Vec2& v);
std::string Format(const Vec3& v);
std::string Format(const Color& v);
std::string Format(const Sprite& v);
std::string Format(const ObjectRef& v);
// The pieces are views into t, so the text must outlive them.
std::vector<std::string_view> SplitBlanks(std::string_view t);

std::vector<std::string_view> SplitItems(std::string_view t);  // at ';'

// The old list is dropped first. A bad item ends the parse with the items before it already
// stored: "1 2 x" read as integers leaves 1 and 2 and returns the error.
template <class T> std::string Parse(std::string_view t, std::vector<T>& v) {
    v.clear();
    // Items that are themselves several numbers are separated by ';'.
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
        // "1 2; 3 4" gives two Vec2; splitting at blanks would give four loose numbers.
        for (auto item : SplitItems(t)) {
            T x{};
            if (auto e = Parse(item, x); !e.empty()) return e;
            v.push_back(x);
        }
        return {};
    }
    // Commas separate as blanks do, so an item of a text list can contain neither.
    for (auto item : SplitBlanks(t)) {
        T x{};
        if (auto e = Parse(item, x); !e.empty()) return e;
        v.push_back(std::move(x));
    }
    return {};
}
template <class T> std::string Format(const std::vector<T>& v) {
    std::string s;
    // Must name the same types as the test in the list Parse, or a written list would be split
    // differently when read back.
    constexpr bool compound = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += compound ? "; " : " ";
        s += Format(v[i]);
    }
    return s;
}
// A label for the field, not a full type: float and double share one, as do Vec2 and Vec3. A type
// that is not tested here falls through to "list".
template <class T> constexpr const char* KindOf() {
    if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return "float";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) return "vector";
    else if constexpr (std::is_same_v<T, Color>) return "colour";
    else if constexpr (std::is_same_v<T, Sprite>) return "sprite";
    else if constexpr (std::is_same_v<T, ObjectRef>) return "object";
    else return "list";
}
}  // namespace codec

// A parameter type without a specialisation has kind None, for which ParseArg ignores the text.
// The kind must be the one for which ParseArg stores exactly this type, because ArgAs looks for
// nothing else.
template <class T> struct ArgOf { static constexpr ArgKind kind = ArgKind::None; };
template <> struct ArgOf<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ArgOf<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ArgOf<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ArgOf<std::string> { static constexpr ArgKind kind = ArgKind::Text; };
template <> struct ArgOf<GameObject*> { static constexpr ArgKind kind = ArgKind::Object; };

// There is no conversion between kinds: an Arg that holds an int, asked for as a float, gives 0
// and not the number. The fallback is the empty value of the type, such as false, "" or a null
// object.
template <class P> P ArgAs(const Arg& a) {
    using D = std::decay_t<P>;
    if (auto* v = std::get_if<D>(&a)) return *v;
    return D{};
}

// Numbers, bools and texts become text; a result of another type, such as a pointer, gives an
// empty string.
template <class R> std::string ResultText(R&& r) {
    using D = std::decay_t<R>;
    if constexpr (std::is_same_v<D, std::string>) return r;
    else if constexpr (std::is_same_v<D, bool>) return r ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<D>) return codec::Format(r);
    else return {};
}

// Each binding method appends one record to the class and returns the binder, so calls can be
// chained. The closures hold copies of member pointers, functions and limits and no reference to
// the binder, which may therefore go away once binding is done.
template <class T> class ClassBinder {
public:
    explicit ClassBinder(ComponentClass& cls) : cls_(cls) {}

    // Instance field settable from scene files and readable by the driver.
    template <class V, class B> ClassBinder& Field(const char* name, V B::*member) {
        // The member may be declared in a base of T, such as a flag that all components inherit.
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo f;
        f.name = name;
        f.kind = codec::KindOf<V>();
        f.objectRef = std::is_same_v<V, ObjectRef>;
        // The cast is unchecked: the component passed in must really be a T, so a record may be
        // used only with objects of the class it came from.
        f.set = [member](Component* c, std::string_view text) {
            auto e = codec::Parse(text, static_cast<T*>(c)->*member);
            // Parse assigns a new ObjectRef made from the path alone, so the owner is given after
            // it.
            if constexpr (std::is_same_v<V, ObjectRef>) (static_cast<T*>(c)->*member).SetOwner(c->gameObject());
            return e;
        };
        f.get = [member](const Component* c) { return codec::Format(static_cast<const T*>(c)->*member); };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // Field of a plain object the component holds (a collaborator's data),
    // bound under the component's own name.
    template <class V, class H, class B> ClassBinder& Field(const char* name, H B::*holder, V H::*member) {
        // Both member pointers are applied in turn, first to reach the held object and then its
        // member, so the holder must be a member by value.
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo f;
        f.name = name;
        f.kind = codec::KindOf<V>();
        f.objectRef = std::is_same_v<V, ObjectRef>;
        f.set = [holder, member](Component* c, std::string_view text) {
            auto e = codec::Parse(text, (static_cast<T*>(c)->*holder).*member);
            // The held object is no component, so the reference gets the game object of the
            // component around it.
            if constexpr (std::is_same_v<V, ObjectRef>)
                ((static_cast<T*>(c)->*holder).*member).SetOwner(c->gameObject());
            return e;
        };
        f.get = [holder, member](const Component* c) {
            return codec::Format((static_cast<const T*>(c)->*holder).*member);
        };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // Field read and written through accessors (for example a clamped value).
    template <class V, class G, class S> ClassBinder& Property(const char* name, G getter, S setter) {
        // V has to be named by the caller, since it cannot be deduced from the accessors. It
        // decides which Parse and Format are used.
        FieldInfo f;
        f.name = name;
        f.kind = codec::KindOf<V>();
        f.set = [setter](Component* c, std::string_view text) {
            // Parsed into a local first: on bad text the setter is not called and the component
            // keeps its value.
            V v{};
            auto e = codec::Parse(text, v);
            if (e.empty()) (static_cast<T*>(c)->*setter)(v);
            return e;
        };
        // The getter's result is converted to V before formatting, so that reading and writing use
        // the same text form.
        f.get = [getter](const Component* c) { return codec::Format(V((static_cast<const T*>(c)->*getter)())); };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // Field with its own text form (for example a list of records).
    ClassBinder& Custom(const char* name, std::function<std::string(T&, std::string_view)> parse,
                        std::function<std::string(const T&)> format) {
        FieldInfo f;
        f.name = name;
        f.kind = "custom";
        // The parser gets the text as it came, not trimmed, and its return value follows the rule
        // of Parse: empty means success.
        f.set = [parse](Component* c, std::string_view text) { return parse(*static_cast<T*>(c), text); };
        f.get = [format](const Component* c) { return format(*static_cast<const T*>(c)); };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // Class-level field: one value for the whole process.
    template <class V> ClassBinder& Shared(const char* name, V* variable) {
        FieldInfo f;
        f.name = name;
        f.shared = true;
        f.kind = codec::KindOf<V>();
        // The component argument is ignored, so a shared field can be set and read without an
        // instance.
        f.set = [variable](Component*, std::string_view text) { return codec::Parse(text, *variable); };
        f.get = [variable](const Component*) { return codec::Format(*variable); };
        // Held by a shared pointer because snapshot and reset are separate closures, and copies of
        // them must still see one stored value. Until snapshot has run it holds V{}, so reset must
        // not come first; ClassDb::ResetShared keeps that order.
        auto initial = std::make_shared<V>();
        f.snapshot = [variable, initial] { *initial = *variable; };
        f.reset = [variable, initial] { *variable = *initial; };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // Class-level value read and written through two functions (a value whose
    // one owner keeps it in another form).
    template <class V> ClassBinder& SharedProperty(const char* name, V (*get)(), void (*set)(V)) {
        FieldInfo f;
        f.name = name;
        f.shared = true;
        f.kind = codec::KindOf<V>();
        f.set = [set](Component*, std::string_view text) {
            V v{};
            auto e = codec::Parse(text, v);
            if (e.empty()) set(v);
            return e;
        };
        f.get = [get](const Component*) { return codec::Format(get()); };
        auto initial = std::make_shared<V>();
        f.snapshot = [get, initial] { *initial = get(); };
        // Goes through the setter, so whatever the owner does on a change happens on a reset too.
        f.reset = [set, initial] { set(*initial); };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // Refuses a value outside lo..hi for the field just bound (a number that
    // selects a world, a level, a mode, or counts what exists).
    ClassBinder& Range(int lo, int hi) {
        FieldInfo& f = cls_.fields.back();
        // The old setter and the name are copied into the closure, because the record itself may
        // move when more fields are added. With Range(1, 5) on a field "level", "7" returns "level
        // takes 1 to 5" and the old setter is not reached. "2.5" is refused as well, since the
        // check reads an integer.
        f.set = [inner = f.set, lo, hi, name = f.name](Component* c, std::string_view text) -> std::string {
            int v = 0;
            if (auto e = codec::Parse(text, v); !e.empty()) return e;
            if (v < lo || v > hi) return name + " takes " + std::to_string(lo) + " to " + std::to_string(hi);
            return inner(c, text);
        };
        return *this;
    }

    // Enumerations are read and written by member name; names[i] is value i.
    template <class E> ClassBinder& Enum(const char* name, E T::*member, std::vector<std::string> names) {
        FieldInfo f;
        f.name = name;
        f.kind = "enum";
        f.set = [member, names](Component* c, std::string_view text) {
            return ParseEnum(text, names, static_cast<T*>(c)->*member);
        };
        f.get = [member, names](const Component* c) { return FormatEnum(static_cast<const T*>(c)->*member, names); };
        cls_.fields.push_back(std::move(f));
        return *this;
    }

    // A void result cannot be passed to ResultText, hence the two branches; a void method reports
    // an empty text.
    template <class R> ClassBinder& Operation(const char* name, R (T::*fn)()) {
        cls_.operations.push_back({name, ArgKind::None, [fn](Component* c, const Arg&) -> std::string {
                                       if constexpr (std::is_void_v<R>) {
                                           (static_cast<T*>(c)->*fn)();
                                           return {};
                                       } else {
                                           return ResultText((static_cast<T*>(c)->*fn)());
                                       }
                                   }});
        return *this;
    }
    // For a method that takes const std::string&, D is std::string: the kind is Text, and the
    // temporary from ArgAs lives until the call has returned.
    template <class R, class P> ClassBinder& Operation(const char* name, R (T::*fn)(P)) {
        using D = std::decay_t<P>;
        cls_.operations.push_back({name, ArgOf<D>::kind, [fn](Component* c, const Arg& a) -> std::string {
                                       if constexpr (std::is_void_v<R>) {
                                           (static_cast<T*>(c)->*fn)(ArgAs<D>(a));
                                           return {};
                                       } else {
                                           return ResultText((static_cast<T*>(c)->*fn)(ArgAs<D>(a)));
                                       }
                                   }});
        return *this;
    }

    // An operation that plays a tap's sound, bound as Operation is.
    template <class R> ClassBinder& ClickSound(const char* name, R (T::*fn)()) {
        // Operation appends at the end, so back() is the record just made.
        Operation(name, fn);
        cls_.operations.back().clickSound = true;
        return *this;
    }

    // The leading :: names the global Routine type; inside this class the plain name means these
    // methods.
    ClassBinder& Routine(const char* name, ::Routine (T::*fn)()) {
        cls_.routines.push_back(
            {name, ArgKind::None, [fn](Component* c, const Arg&) { return (static_cast<T*>(c)->*fn)(); }});
        return *this;
    }
    template <class P> ClassBinder& Routine(const char* name, ::Routine (T::*fn)(P)) {
        using D = std::decay_t<P>;
        // The argument is a temporary of this call. A routine that goes on after returning must
        // hold its own copy, for instance by taking the parameter by value.
        cls_.routines.push_back({name, ArgOf<D>::kind,
                                 [fn](Component* c, const Arg& a) { return (static_cast<T*>(c)->*fn)(ArgAs<D>(a)); }});
        return *this;
    }

private:
    // The names are tried before numbers, with an exact match of case and blanks. On failure out
    // keeps its value.
    template <class E>
    static std::string ParseEnum(std::string_view text, const std::vector<std::string>& names, E& out) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) {
                out = E(i);
                return {};
            }
        int v = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be the number and the number must have a name: with three names "2"
        // is taken, while "3", "-1" and "2x" are refused.
        if (ec == std::errc() && p == text.data() + text.size() && v >= 0 && size_t(v) < names.size()) {
            out = E(v);
            return {};
        }
        return "no member named \"" + std::string(text) + "\"";
    }
    template <class E> static std::string FormatEnum(E v, const std::vector<std::string>& names) {
        auto i = size_t(v);
        // A value without a name is written as its number, so that it can still be seen.
        return i < names.size() ? names[i] : std::to_string(i);
    }
    ComponentClass& cls_;
};

// Declares a component type's table. Put it in the component's source file,
// after the definitions of its class-level fields:
//
//     BURGER_COMPONENT(LevelTimer) {
//         b.Field("counterTime", &LevelTimer::counterTime);
//         b.Operation("PauseGame", &LevelTimer::PauseGame);
//         b.Routine("TimerDecrease", &LevelTimer::TimerDecrease);
//     }
#define BURGER_COMPONENT(Type)                                                                                         \
    static void Bind_##Type(ClassBinder<Type>& b);                                                                     \
    static const bool registered_##Type = [] {                                                                         \
        ClassBinder<Type> binder(ClassDb::Add(#Type, typeid(Type), [] { return std::make_unique<Type>(); }));          \
        Bind_##Type(binder);                                                                                           \
        return true;                                                                                                   \
    }();                                                                                                               \
    static void Bind_##Type(ClassBinder<Type>& b)
