/*
 * Turns the rush's XML into a checked RushTable and answers lookups on it. Get and Parse both hand
 * the document to Read, which fills the fields through maps from attribute name to field pointer,
 * then has Check test the numbers against each other. The first fault stops the reading and
 * travels up as a text in error, which the caller logs. Read writes straight into its table, so
 * after a fault the caller must discard that table.
 */
#include "state/RushTable.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <variant>

#include <pugixml.hpp>

#include "engine/Log.hpp"
#include "state/XmlTable.hpp"

namespace {

constexpr const char* kReader = "RushTable";
// A table can ask for nothing absurd: no value read is past this.
constexpr float kLargest = 100000;

// Reads a whole text as a number, ignoring spaces at both ends: " 4 " gives 4, while "4s" and an
// empty text give nothing.
std::optional<float> Real(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops quietly at the first character it cannot use, so the end has to be compared
    // as well. It also accepts "inf" and "nan", which the finite test turns away.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v) || std::fabs(v) > kLargest)
        return std::nullopt;
    return v;
}

using Target = std::variant<int*, float*, std::vector<int>*, std::vector<float>*, std::string*>;

// Reads every attribute of node into the target of its name; an attribute
// without one, or a value that does not read, is a fault.
bool ReadAttributes(pugi::xml_node node, const std::map<std::string, Target, std::less<>>& targets,
                    std::string& error) {
    // Only attributes that are present are visited, so one left out keeps its field's default. A
    // missing node has no attributes and passes.
    for (pugi::xml_attribute a : node.attributes()) {
        auto it = targets.find(std::string_view(a.name()));
        if (it == targets.end()) {
            error = std::string("<") + node.name() + "> has no setting " + a.name();
            return false;
        }
        const std::string_view text = a.value();
        bool ok = true;
        // The variant picks the reading by the field's own type, so adding a setting of a known
        // type takes only a new map entry.
        std::visit(
            [&](auto* out) {
            using T = std::remove_pointer_t<decltype(out)>;
            if constexpr (std::is_same_v<T, std::string>) {
                *out = std::string(text);
            } else if constexpr (std::is_same_v<T, int>) {
                auto v = XmlTable::Integer(text);
                ok = v && std::abs(*v) <= kLargest;
                if (ok) *out = *v;
            } else if constexpr (std::is_same_v<T, float>) {
                auto v = Real(text);
                ok = bool(v);
                if (ok) *out = *v;
            } else {
                // A list in the file replaces the built-in one instead of extending it.
                out->clear();
                std::string_view rest = text;
                while (ok && !rest.empty()) {
                    auto comma = rest.find(',');
                    std::string_view item = rest.substr(0, comma);
                    // "5,4,3" yields "5" and leaves "4,3", and so on until nothing is left. One
                    // trailing comma is therefore accepted, but an empty item inside a list of
                    // reals is a fault.
                    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
                    if constexpr (std::is_same_v<T, std::vector<int>>) {
                        auto v = XmlTable::Integer(item);
                        ok = v && std::abs(*v) <= kLargest;
                        if (ok) out->push_back(*v);
                    } else {
                        auto v = Real(item);
                        ok = bool(v);
                        if (ok) out->push_back(*v);
                    }
                }
                // An empty attribute never enters the loop, so the empty list is refused here.
                ok = ok && !out->empty();
            }
            },
            it->second);
        if (!ok) {
            error = std::string("<") + node.name() + "> " + a.name() + " \"" + std::string(text) + "\" does not read";
            return false;
        }
    }
    return true;
}

// "3-4" or "5": the fewest and the most.
bool ReadRange(std::string_view text, int& low, int& high) {
    // Without a dash the first substr takes the whole text and the second number copies the first,
    // so "5" means 5 to 5.
    auto dash = text.find('-');
    auto a = XmlTable::Integer(text.substr(0, dash));
    auto b = dash == std::string_view::npos ? a : XmlTable::Integer(text.substr(dash + 1));
    if (!a || !b || *a > *b || *a < 0 || *b > 1000) return false;
    low = *a;
    high = *b;
    return true;
}

// Returns the first broken rule as text for the log, or an empty string when the table holds.
std::string Check(const RushTable& t) {
    if (t.levels.empty()) return "no level";
    for (size_t i = 0; i < t.levels.size(); ++i) {
        const RushLevelRules& r = t.levels[i];
        const std::string at = "level " + std::to_string(i + 1) + ": ";
        // Records must stand in order from 1 without gaps, because Level finds number n at index n
        // - 1.
        if (r.level != int(i) + 1) return at + "numbered " + std::to_string(r.level);
        if (!(r.goal > 0 && r.goal <= r.goal2 && r.goal2 <= r.goal3))
            return at + "goals are not 0 < goal <= goal2 <= goal3";
        if (!(r.arrival >= 1 && r.patience >= 1)) return at + "arrival and patience take at least a second";
        if (r.fewestItems < 3 || r.mostItems > 10) return at + "a burger has 3 to 10 items";
        if (r.mostSides < 0 || r.mostSides > 4 || r.mostPatties < 1 || r.mostPatties > 3)
            return at + "sides 0..4, patties 1..3";
        if (r.tip < 0) return at + "a negative tip";
    }
    if (!(t.shiftSeconds >= 10 && t.quietEnd >= 0 && t.quietEnd < t.shiftSeconds))
        return "a shift takes at least 10 s and ends quieter than it lasts";
    if (!(t.arrivalJitter >= 0 && t.arrivalJitter < 1 && t.peakArrival > 0)) return "arrival jitter 0..1, peak > 0";
    if (t.queuePlaces < 0 || t.queuePlaces > 10 || !(t.queuePatience > 0)) return "queue places 0..10, patience > 0";
    if (!(t.cookSeconds > 0) || t.grillSlots < 1 || t.grillSlots > 6) return "the grill cooks and has 1..6 slots";
    // GoodSeconds reads the two lists side by side, so each starting level needs its own time.
    if (t.goodFrom.size() != t.goodSeconds.size() || t.goodFrom.empty()) return "goodFrom and goodSeconds pair up";
    for (float s : t.goodSeconds)
        if (!(s > 0)) return "a patty stays good for some time";
    if (t.trayPlaces < 0 || t.trayPlaces > 6 || !(t.traySeconds > 0)) return "tray places 0..6, keeping > 0";
    if (!(t.hurriedShare >= 0 && t.easygoingShare >= 0 && t.hurriedShare + t.easygoingShare <= 1))
        return "the kinds' shares add up to at most 1";
    // Prices must be above 0 because the shop's offers use a next price of 0 to say that nothing
    // is left to buy.
    for (const RushUpgrade& u : t.upgrades) {
        if (u.name.empty() || u.levels.empty()) return "an upgrade without a name or levels";
        for (const RushUpgradeLevel& l : u.levels)
            if (l.price <= 0) return "upgrade " + u.name + ": a price is not above 0";
    }
    return {};
}

bool Read(const pugi::xml_document& doc, RushTable& t, std::string& error) {
    pugi::xml_node root = doc.child("rush");
    if (!root) {
        error = "no <rush> element";
        return false;
    }
    // These keys are the full set of names allowed on <settings>; a new field without an entry
    // here makes the attribute a fault that rejects the table.
    const std::map<std::string, Target, std::less<>> settings{
        {"shiftSeconds", &t.shiftSeconds},
        {"quietEnd", &t.quietEnd},
        {"arrivalJitter", &t.arrivalJitter},
        {"peakArrival", &t.peakArrival},
        {"queuePlaces", &t.queuePlaces},
        {"queuePatience", &t.queuePatience},
        {"wrongTapSeconds", &t.wrongTapSeconds},
        {"coinsPerItem", &t.coinsPerItem},
        {"tipDecayEvery", &t.tipDecayEvery},
        {"tipDecayShare", &t.tipDecayShare},
        {"tipFloorShare", &t.tipFloorShare},
        {"comboMost", &t.comboMost},
        {"threeStarWalkouts", &t.threeStarWalkouts},
        {"hurriedShare", &t.hurriedShare},
        {"hurriedPatience", &t.hurriedPatience},
        {"hurriedTip", &t.hurriedTip},
        {"easygoingShare", &t.easygoingShare},
        {"easygoingPatience", &t.easygoingPatience},
        {"easygoingTip", &t.easygoingTip},
        {"grillFrom", &t.grillFrom},
        {"grillSlots", &t.grillSlots},
        {"cookSeconds", &t.cookSeconds},
        {"goodFrom", &t.goodFrom},
        {"goodSeconds", &t.goodSeconds},
        {"binCost", &t.binCost},
        {"trayFrom", &t.trayFrom},
        {"trayPlaces", &t.trayPlaces},
        {"traySeconds", &t.traySeconds},
        {"thirdStoolFrom", &t.thirdStoolFrom},
        {"thirdStoolAlways", &t.thirdStoolAlways},
        {"easierAfter", &t.easierAfter},
        {"easierPatience", &t.easierPatience},
        {"easierArrival", &t.easierArrival},
        {"easierGoal", &t.easierGoal},
    };
    if (!ReadAttributes(root.child("settings"), settings, error)) return false;
    t.levels.clear();
    for (pugi::xml_node n : root.children("level")) {
        // A fresh record for each level, so an omitted attribute falls back to the struct's
        // default and not to the level before. An omitted n therefore reads as 1, which Check
        // refuses on any record but the first.
        RushLevelRules r;
        // Same range as the defaults in RushLevelRules, because ReadRange overwrites both numbers
        // even when the attribute is absent.
        std::string items = "3-4";
        const std::map<std::string, Target, std::less<>> fields{
            {"n", &r.level},
            {"goal", &r.goal},
            {"goal2", &r.goal2},
            {"goal3", &r.goal3},
            {"arrival", &r.arrival},
            {"patience", &r.patience},
            {"items", &items},
            {"sides", &r.mostSides},
            {"patties", &r.mostPatties},
            {"ingredients", &r.ingredients},
            {"tip", &r.tip},
        };
        if (!ReadAttributes(n, fields, error)) return false;
        if (!ReadRange(items, r.fewestItems, r.mostItems)) {
            error = "level " + std::to_string(r.level) + ": items \"" + items + "\" is not a range like 3-4";
            return false;
        }
        t.levels.push_back(r);
    }
    t.upgrades.clear();
    for (pugi::xml_node u : root.children("upgrade")) {
        RushUpgrade up;
        if (!ReadAttributes(u, {{"name", &up.name}}, error)) return false;
        up.label = XmlTable::InnerText(u.child("label"));
        up.about = XmlTable::InnerText(u.child("about"));
        // The shop always has something to show, since Check refuses an upgrade with an empty
        // name.
        if (up.label.empty()) up.label = up.name;
        for (pugi::xml_node l : u.children("level")) {
            // Upgrade levels carry no number: their order in the file decides, and the first one
            // is level 1.
            RushUpgradeLevel lv;
            const std::map<std::string, Target, std::less<>> fields{
                {"price", &lv.price},
                {"goodSeconds", &lv.goodSeconds},
                {"grillSlots", &lv.grillSlots},
                {"trayPlaces", &lv.trayPlaces},
                {"traySeconds", &lv.traySeconds},
                {"patience", &lv.patience},
                {"tips", &lv.tips},
                {"collectSeconds", &lv.collectSeconds},
                {"mealShare", &lv.mealShare},
            };
            if (!ReadAttributes(l, fields, error)) return false;
            up.levels.push_back(lv);
        }
        t.upgrades.push_back(std::move(up));
    }
    // Runs last because its rules compare values from different attributes and elements.
    error = Check(t);
    return error.empty();
}

}  // namespace

bool RushTable::Parse(std::string_view xml, std::string_view file, RushTable& out) {
    pugi::xml_document doc;
    if (!XmlTable::Parse(xml, file, kReader, doc)) return false;
    RushTable t;
    std::string error;
    if (!Read(doc, t, error)) {
        Debug(std::string(kReader) + ": " + std::string(file) + ": " + error + "; the rush keeps its built-in numbers");
        return false;
    }
    // The table is built aside and moved over only once it has passed, which keeps out as it was
    // on a fault.
    out = std::move(t);
    return true;
}

const RushTable& RushTable::Get() {
    // The lambda runs once, on the first call; later calls return the same table without reading
    // the resource again.
    static const RushTable table = [] {
        RushTable t;
        pugi::xml_document doc;
        std::string file;
        std::string error;
        // When loading fails, Read is skipped and t still holds its defaults. When Read fails, t
        // may be half filled and is reset.
        if (XmlTable::Load(kResource, kReader, doc, file) && !Read(doc, t, error)) {
            Debug(std::string(kReader) + ": " + file + ": " + error + "; the rush keeps its built-in numbers");
            t = RushTable{};
        }
        // The built-in numbers include no level records, so one default level is added to keep the
        // rush playable.
        if (t.levels.empty()) t.levels.push_back(RushLevelRules{});
        return t;
    }();
    return table;
}

const RushLevelRules& RushTable::Level(int n) const {
    static const RushLevelRules fallback;
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1.
    if (levels.empty()) return fallback;
    // With 12 levels, asking for 15 gives level 12 and asking for 0 gives level 1.
    const int kept = std::clamp(n, 1, LevelCount());
    if (kept != n)
        Debug(std::string(kReader) + ": no rush level " + std::to_string(n) + "; playing level " +
              std::to_string(kept));
    return levels[size_t(kept - 1)];
}

// Returns null for an unknown name. The pointer leads into this table's own list, so it must not
// outlive the table.
const RushUpgrade* RushTable::Upgrade(std::string_view name) const {
    for (const RushUpgrade& u : upgrades)
        if (u.name == name) return &u;
    return nullptr;
}

// The last entry whose starting level is reached wins, so goodFrom is meant to rise. With 3, 5, 10
// and 5, 4, 3 seconds, level 7 passes the first two and gets 4; level 1 passes none and gets the
// first time, 5.
float RushTable::GoodSeconds(int level) const {
    float s = goodSeconds.empty() ? 3 : goodSeconds.front();
    for (size_t i = 0; i < goodFrom.size() && i < goodSeconds.size(); ++i)
        if (level >= goodFrom[i]) s = goodSeconds[i];
    return s;
}
