/*
 * Holds the registry of component classes and the conversions between text and values. Add is
 * called as components register themselves, and the Find functions then serve lookups by name or
 * by type. ResetShared puts class-level fields back to their starting values through the closures
 * that ClassBinder made. ParseArg and the codec functions report bad text by returning a reason,
 * not by throwing.
 */
#include "engine/ClassDb.hpp"
#include "engine/TextUtil.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <unordered_map>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace {
// Both maps point into classes, and binders hold references to its elements. A deque keeps these
// valid as it grows at the end, which a vector would not.
struct Db {
    std::deque<ComponentClass> classes;  // stable addresses
    std::unordered_map<std::string, ComponentClass*> byName;
    std::unordered_map<std::type_index, ComponentClass*> byType;
    bool snapshotTaken = false;
};
// Built on first use: registration runs in static initialisers of many source files, whose order
// is not fixed, so a plain global might not exist yet.
Db& TheDb() {
    static Db db;
    return db;
}

}  // namespace

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::Bool: return "bool";
        case ArgKind::Text: return "text";
        case ArgKind::Object: return "object";
    }
    return "?";
}

// The first match wins if a name is bound twice. The pointer goes into a vector, so it holds only
// until another field is bound.
const FieldInfo* ComponentClass::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
const OperationInfo* ComponentClass::FindOperation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}
const RoutineInfo* ComponentClass::FindRoutine(std::string_view n) const {
    for (auto& r : routines)
        if (r.name == n) return &r;
    return nullptr;
}

namespace ClassDb {
ComponentClass& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create) {
    auto& db = TheDb();
    auto& cls = db.classes.emplace_back();
    cls.name = std::move(name);
    cls.type = type;
    cls.create = std::move(create);
    // The key is read from cls.name because name has been moved from. A second class of the same
    // name takes over the map entry, while the first stays in classes and in All.
    db.byName[cls.name] = &cls;
    db.byType[type] = &cls;
    return cls;
}
const ComponentClass* Find(std::string_view name) {
    auto& db = TheDb();
    auto it = db.byName.find(std::string(name));
    return it == db.byName.end() ? nullptr : it->second;
}
// Matches the exact type; asking for a base class does not find the classes derived from it.
const ComponentClass* Find(std::type_index type) {
    auto& db = TheDb();
    auto it = db.byType.find(type);
    return it == db.byType.end() ? nullptr : it->second;
}
std::string NameOf(std::type_index type) {
    if (auto* c = Find(type)) return c->name;
    // The compiler's own name for an unregistered type, which may be hard to read.
    return type.name();
}
// In order of registration, which is not fixed between source files.
std::vector<const ComponentClass*> All() {
    std::vector<const ComponentClass*> out;
    for (auto& c : TheDb().classes) out.push_back(&c);
    return out;
}
// The first call only records the values and later calls restore them, so the first must come
// after the fields are bound and before the game changes them. If a shared count is 3 at the first
// call and falls to 1, the second call makes it 3 again.
void ResetShared() {
    auto& db = TheDb();
    for (auto& c : db.classes)
        for (auto& f : c.fields) {
            if (!f.shared) continue;
            if (!db.snapshotTaken && f.snapshot) f.snapshot();
            if (db.snapshotTaken && f.reset) f.reset();
        }
    // Set after the loop, so that one call either records all shared fields or restores them.
    db.snapshotTaken = true;
}
}  // namespace ClassDb

// out is written even when the parse fails, so use it only if the result is true.
bool ParseArg(ArgKind kind, std::string_view text, Arg& out, std::string& error) {
    error.clear();
    switch (kind) {
        // Text given to an operation without a parameter is ignored, not refused.
        case ArgKind::None: out = std::monostate{}; return true;
        case ArgKind::Int: {
            int v = 0;
            error = codec::Parse(text, v);
            out = v;
            break;
        }
        case ArgKind::Float: {
            float v = 0;
            error = codec::Parse(text, v);
            out = v;
            break;
        }
        case ArgKind::Bool: {
            bool v = false;
            error = codec::Parse(text, v);
            out = v;
            break;
        }
        // Taken as it stands: blanks stay, and a backslash followed by n is not turned into a line
        // break as it is in text fields.
        case ArgKind::Text: out = std::string(text); break;
        case ArgKind::Object: {
            auto t = Trim(text);
            GameObject* o = t.empty() ? nullptr : Engine::Current().FindObject(t);
            // Blank text is a valid null object; only a name that finds nothing is an error.
            if (!t.empty() && !o) error = "no object \"" + std::string(t) + "\"";
            out = o;
            break;
        }
    }
    return error.empty();
}

namespace codec {
// Runs of blanks, tabs and commas count as one separator: "1, 2,,3" gives three pieces and no
// empty ones.
std::vector<std::string_view> SplitBlanks(std::string_view t) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == ',')) ++i;
        size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != ',') ++j;
        if (j > i) out.push_back(t.substr(i, j - i));
        i = j;
    }
    return out;
}

std::vector<std::string_view> SplitItems(std::string_view t) {
    std::vector<std::string_view> out;
    while (!t.empty()) {
        auto semi = t.find(';');
        auto item = Trim(t.substr(0, semi));
        if (!item.empty()) out.push_back(item);
        // Without this exit the last item would repeat forever: npos + 1 wraps to 0 and nothing
        // would be removed.
        if (semi == std::string_view::npos) break;
        t.remove_prefix(semi + 1);
    }
    return out;
}

std::string Parse(std::string_view t, int& v) {
    t = Trim(t);
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first character it cannot use, so the end is checked too; otherwise
    // "12x" would pass as 12.
    if (ec != std::errc() || p != t.data() + t.size())
        return "not an integer: \"" + std::string(t.substr(0, 200)) + "\"";
    return {};
}
// Times, speeds and sizes are finite: nan and infinity, which no clock or
// layout can hold, are refused where they enter, as is a float past its range.
std::string Parse(std::string_view t, double& v) {
    t = Trim(t);
    double d = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    // from_chars itself accepts "inf" and "nan", hence the extra test.
    if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(d))
        return "not a finite number: \"" + std::string(t.substr(0, 200)) + "\"";
    v = d;
    return {};
}
std::string Parse(std::string_view t, float& v) {
    double d = 0;
    auto e = Parse(t, d);
    // Checked before the cast: 1e39 is a valid double but lies beyond float, and converting it
    // would be undefined.
    if (e.empty() && std::fabs(d) > double(std::numeric_limits<float>::max()))
        e = "not a finite number: \"" + std::string(Trim(t).substr(0, 200)) + "\"";
    if (e.empty()) v = float(d);
    return e;
}
std::string Parse(std::string_view t, bool& v) {
    t = Trim(t);
    if (t == "true" || t == "1" || t == "True") v = true;
    else if (t == "false" || t == "0" || t == "False") v = false;
    else return "not a bool: \"" + std::string(t) + "\"";
    return {};
}
std::string Parse(std::string_view t, std::string& v) {
    // Texts keep every character; "\n" stands for a line break.
    v.clear();
    for (size_t i = 0; i < t.size(); ++i) {
        // Only a backslash with an n after it is replaced; a lone one at the end of the text is
        // kept.
        if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'n') {
            v += '\n';
            ++i;
        } else {
            v += t[i];
        }
    }
    return {};
}
// N, the size of the caller's array, is the largest count allowed. Numbers that are left out keep
// the defaults the caller put there.
template <size_t N> static std::string ParseFloats(std::string_view t, float (&out)[N], size_t minCount) {
    auto parts = SplitBlanks(t);
    if (parts.size() < minCount || parts.size() > N)
        return "expected " + std::to_string(minCount) + " to " + std::to_string(N) + " numbers: \"" + std::string(t) +
            "\"";
    for (size_t i = 0; i < parts.size(); ++i)
        if (auto e = Parse(parts[i], out[i]); !e.empty()) return e;
    return {};
}
std::string Parse(std::string_view t, Vec2& v) {
    float f[2] = {0, 0};
    auto e = ParseFloats(t, f, 2);
    if (e.empty()) v = {f[0], f[1]};
    return e;
}
std::string Parse(std::string_view t, Vec3& v) {
    float f[3] = {0, 0, 0};
    // The third number may be left out: "1 2" gives z = 0.
    auto e = ParseFloats(t, f, 2);
    if (e.empty()) v = {f[0], f[1], f[2]};
    return e;
}
std::string Parse(std::string_view t, Color& v) {
    t = Trim(t);
    if (!t.empty() && t[0] == '#') {
        auto hex = t.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return "bad colour \"" + std::string(t) + "\"";
        // Six digits leave alpha at 255: #ff8000 becomes 1, about 0.502, 0 and 1.
        unsigned vals[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            auto [p, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, vals[i], 16);
            // Both digits of a pair must be used, so "1g" is refused and not read as 1.
            if (ec != std::errc() || p != hex.data() + 2 * i + 2) return "bad colour \"" + std::string(t) + "\"";
        }
        v = {vals[0] / 255.f, vals[1] / 255.f, vals[2] / 255.f, vals[3] / 255.f};
        return {};
    }
    float f[4] = {1, 1, 1, 1};
    auto e = ParseFloats(t, f, 3);
    if (e.empty()) v = {f[0], f[1], f[2], f[3]};
    return e;
}
std::string Parse(std::string_view t, Sprite& v) {
    t = Trim(t);
    v.name = (t == "-" || t == "none") ? std::string() : std::string(t);
    return {};
}
// Does not fail and does not check that the object exists; the path is only stored.
std::string Parse(std::string_view t, ObjectRef& v) {
    t = Trim(t);
    v = ObjectRef(std::string(t));
    return {};
}

std::string Format(int v) { return std::to_string(v); }
// to_chars writes the shortest text that reads back as the same value, so 64 characters are ample.
std::string Format(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}
std::string Format(float v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}
std::string Format(bool v) { return v ? "true" : "false"; }
std::string Format(const std::string& v) { return v; }
std::string Format(const Vec2& v) { return Format(v.x) + " " + Format(v.y); }
std::string Format(const Vec3& v) { return Format(v.x) + " " + Format(v.y) + " " + Format(v.z); }
std::string Format(const Color& v) { return Format(v.r) + " " + Format(v.g) + " " + Format(v.b) + " " + Format(v.a); }
std::string Format(const Sprite& v) { return v.name; }
std::string Format(const ObjectRef& v) {
    // A relative path stays as written: the same text means the same object
    // in every copy of a part.
    if (v.relative()) return v.path();
    auto* o = v.get();
    // A path that finds no object is written back as it was, so that it is not lost.
    return o ? o->Path() : v.path();
}
}  // namespace codec
