/*
 * Turns scene text into trees of game objects. Expand flattens the text and its includes into
 * lines with an indent level, Parser turns those lines into descriptions, and Build makes objects
 * from a description and the templates it uses. LoadSceneFile keeps parsed scenes in a shared
 * cache guarded by a mutex, and templates in other files are fetched through it. BuildObject
 * counts the objects before it builds any. ValidateScene works on objects already built, so it
 * comes last. Failures give null or false and leave a message in error.
 */
#include "engine/Scene.hpp"
#include "engine/TextUtil.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassDb.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include "engine/ClassBinder.hpp"

namespace {
// One line of the flattened text. indent counts levels, not blanks, and file and line say where it
// was written, so an error in an included part points at that part and not at the include.
struct SrcLine {
    int indent;
    std::string text;
    std::string file;
    int line;
};

bool Expand(const std::string& text, const std::string& file, int baseIndent, std::vector<SrcLine>& out,
            std::string& error, int depth) {
    // A file that includes itself would never end. The starting text is depth 0, so eight includes
    // inside each other still pass.
    if (depth > 8) {
        error = file + ": includes nested too deeply";
        return false;
    }
    size_t pos = 0;
    int lineNo = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view raw(text.data() + pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        size_t spaces = 0;
        while (spaces < raw.size() && raw[spaces] == ' ') ++spaces;
        auto body = Trim(raw);
        // Blank and comment lines are skipped before the indent checks, so they may start in any
        // column. A # after other text is no comment and stays in the line.
        if (body.empty() || body[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        if (spaces < raw.size() && raw[spaces] == '\t') {
            error = file + ":" + std::to_string(lineNo) + ": use blanks, not tabs, to indent";
            return false;
        }
        if (spaces % 2) {
            error = file + ":" + std::to_string(lineNo) + ": indentation must be a multiple of two blanks";
            return false;
        }
        // Two blanks make one level, counted from the level of the include line: four blanks in a
        // part included at level 1 give 1 + 2 = 3.
        int indent = baseIndent + int(spaces / 2);
        if (StartsWith(body, "include ")) {
            std::string part(Trim(body.substr(8)));
            if (!IsSceneName(part)) {
                error = file + ":" + std::to_string(lineNo) + ": \"" + part.substr(0, 200) + "\" is not a scene name";
                return false;
            }
            std::string path = Engine::Current().AssetPath("scenes/" + part + ".scene");
            auto sub = Resources::ReadFile(path);
            if (!sub) {
                error = file + ":" + std::to_string(lineNo) + ": cannot read included \"" + part + "\"";
                return false;
            }
            // The part's lines land in out at this point, so the parser sees them as if they were
            // typed here.
            if (!Expand(*sub, part + ".scene", indent, out, error, depth + 1)) return false;
        } else {
            out.push_back({indent, std::string(body), file, lineNo});
        }
        if (end == text.size()) break;
    }
    return true;
}

std::string Where(const SrcLine& l) { return l.file + ":" + std::to_string(l.line) + ": "; }

// A recursive descent over the flattened lines. at is the next unread line and only moves forward.
// A method that returns false has set error, which ParseScene relies on. lines must not change
// while parsing, as references into it are held.
struct Parser {
    std::vector<SrcLine> lines;
    size_t at = 0;
    std::string error;

    // Expects at to stand just after the object's header and stops at the first line that is not
    // deeper, leaving it for the caller. With the header at level 0, components and children stand
    // at level 1 and component fields at level 2.
    bool ParseObject(ObjectDesc& obj, int indent) {
        // Lines deeper than `indent` belong to this object.
        while (at < lines.size() && lines[at].indent > indent) {
            const SrcLine& l = lines[at];
            if (l.indent != indent + 1) {
                error = Where(l) + "unexpected indentation";
                return false;
            }
            if (l.indent > kMaxObjectNesting) {
                error = Where(l) + "objects nested deeper than " + std::to_string(kMaxObjectNesting) + " levels";
                return false;
            }
            std::string_view body = l.text;
            if (StartsWith(body, "object ")) {
                auto w = SplitWords(body.substr(7));
                if (w.empty()) {
                    error = Where(l) + "object without a name";
                    return false;
                }
                ObjectDesc child;
                if (!Header(child, w, l)) return false;
                ++at;
                if (!ParseObject(child, l.indent)) return false;
                obj.children.push_back(std::move(child));
            } else if (StartsWith(body, "rect ") || body == "rect") {
                for (auto& w : SplitWords(body.substr(4))) {
                    auto eq = w.find('=');
                    if (eq == std::string::npos && w != "stretch") {
                        error = Where(l) + "rect entries are key=value: \"" + w + "\"";
                        return false;
                    }
                    if (eq == std::string::npos) obj.rect.push_back({"stretch", ""});
                    else obj.rect.push_back({w.substr(0, eq), w.substr(eq + 1)});
                }
                ++at;
            } else if (StartsWith(body, "alpha ")) {
                float a = 1;
                if (auto e = codec::Parse(body.substr(6), a); !e.empty()) {
                    error = Where(l) + e;
                    return false;
                }
                obj.alpha = a;
                ++at;
            } else if (StartsWith(body, "+ ")) {
                ComponentDesc c;
                c.type = std::string(Trim(body.substr(2)));
                c.line = l.line;
                c.file = l.file;
                ++at;
                while (at < lines.size() && lines[at].indent > l.indent) {
                    const SrcLine& f = lines[at];
                    // The first = splits the line, so a value may hold more of them: "text = a=b"
                    // gives the key text and the value a=b. Just one blank after the = is dropped;
                    // further ones belong to the value.
                    auto eq = f.text.find('=');
                    if (f.indent != l.indent + 1 || eq == std::string::npos) {
                        error = Where(f) + "expected \"field = value\" under component " + c.type;
                        return false;
                    }
                    std::string key(Trim(std::string_view(f.text).substr(0, eq)));
                    std::string_view value = std::string_view(f.text).substr(eq + 1);
                    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                    c.fields.push_back({key, std::string(value)});
                    c.fieldLines.push_back(f.line);
                    ++at;
                }
                obj.components.push_back(std::move(c));
            } else if (StartsWith(body, "use ")) {
                obj.useTemplate = std::string(Trim(body.substr(4)));
                ++at;
                while (at < lines.size() && lines[at].indent > l.indent) {
                    const SrcLine& o = lines[at];
                    std::string_view t = o.text;
                    if (!StartsWith(t, "set ")) {
                        error = Where(o) + "expected \"set [path] Type.field = value\" under use";
                        return false;
                    }
                    t.remove_prefix(4);
                    auto eq = t.find('=');
                    if (eq == std::string_view::npos) {
                        error = Where(o) + "expected \"= value\"";
                        return false;
                    }
                    // "set Title Label.text = Hi" has two words before the =: the child path Title
                    // and the target Label.text. With one word the target is on the object itself.
                    auto lhs = SplitWords(t.substr(0, eq));
                    std::string_view value = t.substr(eq + 1);
                    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                    ObjectDesc::Override ov;
                    std::string target;
                    if (lhs.size() == 1) target = lhs[0];
                    else if (lhs.size() == 2) {
                        ov.path = lhs[0];
                        target = lhs[1];
                    } else {
                        error = Where(o) + "expected \"set [path] Type.field = value\"";
                        return false;
                    }
                    auto dot = target.find('.');
                    if (dot == std::string::npos) {
                        error = Where(o) + "expected Type.field, got \"" + target + "\"";
                        return false;
                    }
                    ov.type = target.substr(0, dot);
                    ov.field = target.substr(dot + 1);
                    ov.value = std::string(value);
                    ov.line = o.line;
                    ov.file = o.file;
                    obj.overrides.push_back(std::move(ov));
                    ++at;
                }
            } else {
                error = Where(l) + "unknown line \"" + l.text + "\"";
                return false;
            }
        }
        return true;
    }

    // Takes the words after "object" or "template": the name, then flags in any order. w must not
    // be empty, which both callers check first.
    bool Header(ObjectDesc& obj, const std::vector<std::string>& w, const SrcLine& l) {
        obj.name = w[0];
        obj.line = l.line;
        obj.file = l.file;
        for (size_t i = 1; i < w.size(); ++i) {
            if (w[i] == "inactive") obj.active = false;
            else if (w[i] == "persistent") obj.persistent = true;
            else if (w[i] == "offscreen") obj.offScreen = true;
            else if (w[i] == "backdrop") obj.backdrop = true;
            else {
                error = Where(l) + "unknown object flag \"" + w[i] + "\"";
                return false;
            }
        }
        return true;
    }
};

// Guards cache, whose keys are asset paths. The shared pointers let a scene in use outlive its
// cache entry.
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<SceneDesc>> cache;

// A plain name is looked up in the given scene, and holder stays as it was. A name such as
// "ui/parts:Row" loads the scene ui/parts and looks for Row there. The result then points into
// that scene, so the caller must keep holder for as long as it uses the pointer.
const ObjectDesc* FindTemplate(const SceneDesc& scene, const std::string& name, std::shared_ptr<SceneDesc>& holder,
                               std::string& error) {
    auto colon = name.find(':');
    if (colon == std::string::npos) {
        auto it = scene.templates.find(name);
        if (it == scene.templates.end()) {
            error = "no template \"" + name + "\"";
            return nullptr;
        }
        return &it->second;
    }
    holder = LoadSceneFile(name.substr(0, colon), error);
    if (!holder) return nullptr;
    auto it = holder->templates.find(name.substr(colon + 1));
    if (it == holder->templates.end()) {
        error = "no template \"" + name + "\"";
        return nullptr;
    }
    return &it->second;
}

// Applies one rect entry and returns an error text, empty on success. Entries run in file order
// and may write the same fields, so a later one can undo an earlier one.
std::string ApplyRect(RectTransform& r, const std::string& key, const std::string& value) {
    Vec2 v;
    auto vec = [&](Vec2& out) { return codec::Parse(value, out); };
    if (key == "anchorMin") return vec(r.anchorMin);
    if (key == "anchorMax") return vec(r.anchorMax);
    if (key == "anchor") {
        auto e = vec(v);
        if (e.empty()) r.anchorMin = r.anchorMax = v;
        return e;
    }
    if (key == "pivot") return vec(r.pivot);
    if (key == "pos") return vec(r.anchoredPosition);
    if (key == "size") return vec(r.sizeDelta);
    if (key == "offsetMin") {
        auto e = vec(v);
        if (e.empty()) r.SetOffsetMin(v);
        return e;
    }
    if (key == "offsetMax") {
        auto e = vec(v);
        if (e.empty()) r.SetOffsetMax(v);
        return e;
    }
    if (key == "z") return codec::Parse(value, r.z);
    if (key == "rotation") return codec::Parse(value, r.rotation);
    if (key == "scale") {
        auto parts = codec::SplitBlanks(value);
        if (parts.size() == 1) {
            float s = 1;
            auto e = codec::Parse(parts[0], s);
            if (e.empty()) r.localScale = {s, s, s};
            return e;
        }
        Vec3 s3;
        auto e = codec::Parse(value, s3);
        // A z of 0 would flatten the object, so it becomes 1: the numbers 2, 3, 0 give the scale
        // 2, 3, 1.
        if (e.empty()) r.localScale = {s3.x, s3.y, s3.z == 0 ? 1 : s3.z};
        return e;
    }
    // Fills the parent: anchors on its corners, no extra size and no shift. A pos or size standing
    // earlier in the same rect is wiped, so they belong after stretch.
    if (key == "stretch") {
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        r.anchoredPosition = {0, 0};
        return {};
    }
    return "unknown rect entry \"" + key + "\"";
}

std::string SetField(Component* c, const std::string& field, const std::string& value) {
    const FieldInfo* f = c->klass()->FindField(field);
    if (!f) return "component " + c->klass()->name + " has no field \"" + field + "\"";
    auto e = f->set(c, value);
    if (!e.empty()) return "field " + c->klass()->name + "." + field + ": " + e;
    return {};
}

// The order matters. The template comes first as the base, then flags, rect, components and
// children are laid on top, and overrides come last because they may reach into children just
// built. On failure out may hold a half-built object, which the caller must drop.
bool Build(const SceneDesc& scene, const ObjectDesc& desc, std::unique_ptr<GameObject>& out,
           const std::string& parentPath, std::string& error, int depth) {
    std::string path = parentPath.empty() ? desc.name : parentPath + "/" + desc.name;
    auto at = [&](const std::string& file, int line) {
        return file + ":" + std::to_string(line) + ": object " + path + ": ";
    };
    // Each step into a child or a template adds one to depth, so a template that uses itself ends
    // here instead of overflowing the stack.
    if (depth > 64) {
        error = at(desc.file, desc.line) + "templates nested too deeply";
        return false;
    }
    if (!desc.useTemplate.empty()) {
        // Keeps the other file's scene alive while t is read, even if ForgetSceneFiles empties the
        // cache meanwhile.
        std::shared_ptr<SceneDesc> holder;
        std::string terr;
        const ObjectDesc* t = FindTemplate(scene, desc.useTemplate, holder, terr);
        if (!t) {
            error = at(desc.file, desc.line) + terr;
            return false;
        }
        // The template is built against its own scene, so plain template names inside it are
        // looked up in its file and not in the using one.
        const SceneDesc& src = holder ? *holder : scene;
        if (!Build(src, *t, out, parentPath, error, depth + 1)) return false;
        out->Rename(desc.name);
    } else {
        out = std::make_unique<GameObject>(desc.name);
    }
    GameObject& o = *out;
    // Flags are only added to those of the template: a use cannot take back inactive or
    // persistent, and an alpha of 1 leaves the template's alpha.
    if (!desc.active) o.SetActive(false);
    if (desc.persistent) o.surviveLoads = true;
    if (desc.offScreen) o.offScreen = true;
    if (desc.backdrop) o.backdrop = true;
    if (desc.alpha != 1) o.alpha = desc.alpha;
    for (auto& [k, v] : desc.rect)
        if (auto e = ApplyRect(o.rect, k, v); !e.empty()) {
            error = at(desc.file, desc.line) + e;
            return false;
        }
    for (auto& cd : desc.components) {
        const ComponentClass* cls = ClassDb::Find(cd.type);
        if (!cls) {
            error = at(cd.file, cd.line) + "unknown component type \"" + cd.type + "\"";
            return false;
        }
        // A new instance is made for each entry, also when the template already brought that type;
        // changing an existing component is the work of overrides.
        Component* c = o.AddComponentInstance(cls->create(), cls);
        for (size_t i = 0; i < cd.fields.size(); ++i)
            if (auto e = SetField(c, cd.fields[i].first, cd.fields[i].second); !e.empty()) {
                error = at(cd.file, cd.fieldLines[i]) + e;
                return false;
            }
    }
    for (auto& cd : desc.children) {
        std::unique_ptr<GameObject> child;
        if (!Build(scene, cd, child, path, error, depth + 1)) return false;
        o.AddChild(std::move(child));
    }
    for (auto& ov : desc.overrides) {
        GameObject* target = ov.path.empty() ? &o : o.TryFind(ov.path);
        if (!target) {
            error = at(ov.file, ov.line) + "no child \"" + ov.path + "\" to set";
            return false;
        }
        // A type the target lacks is added first, so "set" can also give a child a component its
        // template does not have.
        Component* c = target->GetComponent(ov.type);
        if (!c) {
            const ComponentClass* cls = ClassDb::Find(ov.type);
            if (!cls) {
                error = at(ov.file, ov.line) + "unknown component type \"" + ov.type + "\"";
                return false;
            }
            c = target->AddComponentInstance(cls->create(), cls);
        }
        if (auto e = SetField(c, ov.field, ov.value); !e.empty()) {
            error = at(ov.file, ov.line) + e;
            return false;
        }
    }
    return true;
}

// Counts with a cap, each template once: a few lines of templates using
// templates can stand for billions of objects.
struct ObjectCounter {
    std::map<const ObjectDesc*, size_t> templates;
    // One above the limit is enough to tell "too many", and cutting each sum there keeps the
    // numbers from overflowing.
    static constexpr size_t kCap = kMaxObjectsPerLoad + 1;

    size_t Count(const SceneDesc& scene, const ObjectDesc& desc, int depth) {
        if (depth > 64) return 1;  // the build reports the nesting
        size_t n = 1;
        if (!desc.useTemplate.empty()) {
            std::shared_ptr<SceneDesc> holder;
            std::string ignored;
            // A missing template is not reported here; it counts as one object and Build gives the
            // error.
            if (const ObjectDesc* t = FindTemplate(scene, desc.useTemplate, holder, ignored)) {
                auto it = templates.find(t);
                if (it == templates.end())
                    it = templates.emplace(t, Count(holder ? *holder : scene, *t, depth + 1)).first;
                // The template's root becomes this very object, so its count replaces the 1: a
                // template of 5 objects with 2 plain children added makes 7.
                n = it->second;
            }
        }
        for (auto& c : desc.children) {
            n = std::min(kCap, n + Count(scene, c, depth + 1));
            if (n >= kCap) break;
        }
        return n;
    }
};

// Buttons and animations name operations as text. This walks the built tree and checks those
// names, so that a misspelt one fails here and not when it is called. The first failure stops the
// walk.
bool CheckBindings(GameObject* o, const std::string& file, std::string& error) {
    for (auto& c : o->components()) {
        if (auto* b = dynamic_cast<Button*>(c.get())) {
            for (auto& bind : b->onClick) {
                const ComponentClass* cls = ClassDb::Find(bind.component);
                if (!cls) {
                    error = file + ": object " + o->Path() + ": button binds unknown component type \"" +
                        bind.component + "\"";
                    return false;
                }
                const OperationInfo* op = cls->FindOperation(bind.operation);
                if (!op) {
                    error = file + ": object " + o->Path() + ": button binds unknown operation \"" + bind.component +
                        "." + bind.operation + "\"";
                    return false;
                }
                if (op->arg != ArgKind::Object && op->arg != ArgKind::None) {
                    Arg a;
                    std::string e;
                    if (!ParseArg(op->arg, bind.argument, a, e)) {
                        error = file + ": object " + o->Path() + ": button argument for " + bind.operation + ": " + e;
                        return false;
                    }
                }
            }
        }
        if (auto* a = dynamic_cast<Animator*>(c.get())) {
            if (a->controller.empty()) continue;
            std::string e;
            auto ctrl = LoadAnimController(a->controller, e);
            if (!ctrl) {
                error = file + ": object " + o->Path() + ": animator: " + e;
                return false;
            }
            for (auto& st : ctrl->states)
                for (auto& ev : st.events) {
                    // An event needs its operation on some component of this same object, unlike a
                    // button, which names a component type looked up in ClassDb.
                    bool found = false;
                    for (auto& other : o->components())
                        if (other->klass() && other->klass()->FindOperation(ev.operation)) found = true;
                    if (!found) {
                        error = file + ": object " + o->Path() + ": animation \"" + a->controller + "\" state " +
                            st.name + " calls \"" + ev.operation + "\", which no component of the object has";
                        return false;
                    }
                }
        }
    }
    for (auto& ch : o->children())
        if (!CheckBindings(ch.get(), file, error)) return false;
    return true;
}
}  // namespace

// file serves the messages and the scene name: "ui/menu.scene" gives the name menu. Includes are
// expanded before any parsing, so one unreadable part fails the whole scene.
std::shared_ptr<SceneDesc> ParseScene(const std::string& text, const std::string& file, std::string& error) {
    Parser p;
    if (!Expand(text, file, 0, p.lines, error, 0)) return nullptr;
    auto scene = std::make_shared<SceneDesc>();
    scene->file = file;
    auto slash = file.find_last_of('/');
    scene->name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    if (auto dot = scene->name.rfind(".scene"); dot != std::string::npos) scene->name.resize(dot);
    while (p.at < p.lines.size()) {
        const SrcLine& l = p.lines[p.at];
        if (l.indent != 0) {
            p.error = Where(l) + "unexpected indentation";
            break;
        }
        std::string_view body = l.text;
        bool isTemplate = StartsWith(body, "template ");
        if (!isTemplate && !StartsWith(body, "object ")) {
            p.error = Where(l) + "expected \"object NAME\" or \"template NAME\" at the top level";
            break;
        }
        auto w = SplitWords(body.substr(isTemplate ? 9 : 7));
        if (w.empty()) {
            p.error = Where(l) + "missing name";
            break;
        }
        ObjectDesc obj;
        if (!p.Header(obj, w, l)) break;
        ++p.at;
        if (!p.ParseObject(obj, 0)) break;
        // The move happens in the assignment, after obj.name has served as the key. A later
        // template of the same name replaces the earlier one, while roots keep their file order
        // and may repeat a name.
        if (isTemplate) scene->templates[obj.name] = std::move(obj);
        else scene->roots.push_back(std::move(obj));
    }
    if (!p.error.empty()) {
        error = p.error;
        return nullptr;
    }
    return scene;
}

// Accepts parts joined by single slashes, such as ui/menu. Empty parts are refused, so "/menu",
// "ui//menu" and "ui/" fail, and so are "." and "..", with which a name could climb out of the
// scenes folder. A colon is refused too, which leaves it free to divide file and template in a use
// line.
bool IsSceneName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    size_t start = 0;
    for (;;) {
        size_t end = name.find('/', start);
        std::string_view part =
            name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::shared_ptr<SceneDesc> LoadSceneFile(const std::string& name, std::string& error) {
    if (!IsSceneName(name)) {
        error = "\"" + name.substr(0, 200) + "\" is not a scene name (names inside the scenes folder only)";
        return nullptr;
    }
    std::string path = Engine::Current().AssetPath("scenes/" + name + ".scene");
    {
        // The lock covers the map only, not the reading and parsing. Two threads may therefore
        // load the same file at once; the later store wins and both results stay valid. A failure
        // is not stored, so the next call tries again.
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(path); it != cache.end()) return it->second;
    }
    auto text = Resources::ReadFile(path);
    if (!text) {
        error = "no scene file " + path;
        return nullptr;
    }
    auto scene = ParseScene(*text, name + ".scene", error);
    if (!scene) return nullptr;
    // ParseScene keeps just the last part of the name; the full one, with its folder, is set
    // before the scene is shared.
    scene->name = name;
    std::lock_guard lock(cacheMutex);
    cache[path] = scene;
    return scene;
}

// The next load reads the files again, while scenes already handed out live on through their
// shared pointers.
void ForgetSceneFiles() {
    std::lock_guard lock(cacheMutex);
    cache.clear();
}

size_t CountObjects(const SceneDesc& scene, const ObjectDesc& desc) { return ObjectCounter{}.Count(scene, desc, 0); }

// Counting first refuses a huge tree before memory is spent on it. When Build fails, a half-built
// object is freed together with out.
std::unique_ptr<GameObject> BuildObject(const SceneDesc& scene, const ObjectDesc& desc, std::string& error) {
    if (CountObjects(scene, desc) > kMaxObjectsPerLoad) {
        error = desc.file + ":" + std::to_string(desc.line) + ": object " + desc.name + ": would build more than " +
            std::to_string(kMaxObjectsPerLoad) + " objects";
        return nullptr;
    }
    std::unique_ptr<GameObject> out;
    if (!Build(scene, desc, out, "", error, 0)) return nullptr;
    return out;
}

// Needs the finished objects, since the checks read live components; scene gives only the file
// name for the messages.
bool ValidateScene(const SceneDesc& scene, const std::vector<GameObject*>& roots, std::string& error) {
    for (auto* r : roots)
        if (!CheckBindings(r, scene.file, error)) return false;
    return true;
}
