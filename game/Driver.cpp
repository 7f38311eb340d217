/*
 * Turns one line of text into one reply by running the command against the current engine. Execute
 * trims the line, cuts off the command word, and picks a branch inside RunExternal; each branch
 * parses what is left and sets the shared reply. Refusals start with "error: ", and text that may
 * hold line breaks goes through OneLine. A load is only noted in the branch and carried out after
 * RunExternal returns. The key, pad, screenshot and toWindowPixels hooks, where set, take over
 * from or add to the headless behaviour.
 */
#include "game/Driver.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/ClassDb.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/InputFocus.hpp"
#include "engine/Layout.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "engine/WallClock.hpp"
#include "kitchen/ShiftReport.hpp"
#include "menus/RefusalTexts.hpp"
#include "state/Achievements.hpp"
#include "state/DailyOrders.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LanguageChoice.hpp"
#include "state/RushUpgrades.hpp"

#include <nlohmann/json.hpp>

namespace {
// The two ends are treated differently: blanks and tabs go from the front, but only line ends go
// from the back. "  pref Coins \r\n" becomes "pref Coins " with its last blank kept, which a
// stored key may need.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
    return t;
}

// Splits off the first word; the rest keeps its blanks (stored keys end in one).
std::string_view Word(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Without a blank, find gives npos and substr takes the whole text as the word, leaving rest
    // empty.
    auto sp = rest.find(' ');
    auto w = rest.substr(0, sp);
    // Exactly one blank is dropped after the word. From "pref  k" the rest is " k", so a second
    // blank belongs to the argument.
    rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp + 1);
    return w;
}

// Keeps a reply on one line: a newline becomes a backslash and an n, and a carriage return is
// dropped, so "a\r\nb" reads a\nb.
std::string OneLine(std::string s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

std::string Err(const std::string& why) { return "error: " + why; }

// One driver command advances at most a day of game time: a longer one would
// keep the driver from answering for minutes.
constexpr double kMaxDriverWait = 86400;
// "settle" waits in real time; every download gives up well within this.
constexpr double kMaxSettle = 600;
// Seconds used when settle is given no number.
constexpr double kDefaultSettle = 30;
constexpr const char* kQuitReply = "the game has quit";

GameObject* Object(std::string_view path) { return Engine::Current().FindObject(path); }

// Walks depth first, a parent before its children. An inactive object ends its branch at once,
// since nothing below it can be active in the hierarchy either.
void CollectButtons(GameObject* o, std::vector<std::string>& out) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Tappable())
            out.push_back(o->Path() + " " + b->Describe());
    for (auto& ch : o->children()) CollectButtons(ch.get(), out);
}

// Finds the first component of exactly this class, compared by class pointer, whose object is not
// about to be destroyed. The walk has no early stop, so the test on found keeps the first match.
// Gives null when there is none.
Component* FirstLive(const ComponentClass* cls) {
    Component* found = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        if (!found && c->klass() == cls && !c->gameObject()->pendingDestroy) found = c;
    });
    return found;
}

std::string Fmt(float v) { return codec::Format(v); }

// A template because daily orders and achievements are separate types that share these field
// names; renaming a field in one of them breaks the build here.
template <class Goal> nlohmann::json GoalJson(const Goal& g) {
    return {
        {"id", g.id},         {"text", g.text}, {"target", g.target},       {"progress", g.progress},
        {"reward", g.reward}, {"done", g.done}, {"collected", g.collected}, {"kind", std::string(InfoOf(g.feat).name)}};
}

// Today's daily orders, easy first; each also says its tier and whether its
// reroll is used.
std::string DailyJson() {
    // Indexed by the tier's number, so the order must match the enum and a new tier needs a name
    // here.
    static constexpr const char* kTierNames[] = {"easy", "medium", "hard"};
    nlohmann::json out = nlohmann::json::array();
    for (const auto& o : DailyOrders::Today()) {
        nlohmann::json j = GoalJson(o);
        j["tier"] = kTierNames[int(o.tier)];
        j["rerolled"] = o.rerolled;
        out.push_back(std::move(j));
    }
    return out.dump();
}

std::string AchievementsJson() {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& a : Achievements::All()) out.push_back(GoalJson(a));
    return out.dump();
}
}  // namespace

// A return inside the lambda below leaves only that branch; control still reaches the load step
// and the final return. Each branch must therefore set reply before it returns, or the caller gets
// an empty line.
std::string Driver::Execute(std::string_view line) {
    line = Trim(line);
    std::string_view rest = line;
    std::string cmd(Word(rest));
    auto& e = Engine::Current();
    if (cmd.empty()) return Err("empty command");
    // Once the game has quit (a logout's countdown, the back key on the main
    // menu) nothing runs any more: only its log can still be read.
    if (e.quitRequested && cmd != "exit" && cmd != "log") return Err(kQuitReply);
    std::string reply;
    // An optional rather than a plain string, so that "load" with no name still counts as asked
    // and gets the load's own answer.
    std::optional<std::string> loadAsked;
    e.RunExternal([&] {
        if (cmd == "wait") {
            double s = 0;
            // codec::Parse returns an empty text on success and a reason otherwise. The range is
            // written as a negated "inside" test so that NaN, which fails every comparison, is
            // refused too.
            if (!codec::Parse(rest, s).empty() || !(s >= 0 && s <= kMaxDriverWait)) {
                reply = Err("wait takes 0 to " + codec::Format(kMaxDriverWait) + " seconds");
                return;
            }
            e.Advance(s);
            reply = "ok";
        } else if (cmd == "frames") {
            int n = 0;
            // The same day of game time as for wait, counted at 60 frames a second: 86400 * 60 =
            // 5184000 frames.
            if (!codec::Parse(rest, n).empty() || n < 0 || n > kMaxDriverWait * 60) {
                reply = Err("frames takes a count from 0 to " + std::to_string(int(kMaxDriverWait * 60)));
                return;
            }
            e.Frames(n);
            reply = "ok";
        } else if (cmd == "settle") {
            double s = kDefaultSettle;
            // An empty argument skips the parsing and keeps the default; anything else must be a
            // number from 0 to the cap.
            if (!Trim(rest).empty() && (!codec::Parse(rest, s).empty() || !(s >= 0 && s <= kMaxSettle))) {
                reply = Err("settle takes 0 to " + codec::Format(kMaxSettle) + " seconds");
                return;
            }
            // Settle hands back the names of what has not finished. With two left after 5 s the
            // reply reads "error: still pending after 5 s: a, b".
            auto left = e.Settle(s);
            if (left.empty()) {
                reply = "ok";
                return;
            }
            reply = "still pending after " + codec::Format(s) + " s:";
            for (size_t i = 0; i < left.size(); ++i) reply += (i ? ", " : " ") + left[i];
            reply = Err(OneLine(reply));
        } else if (cmd == "scene") {
            reply = e.sceneName();
        } else if (cmd == "load") {
            // Inside this call a load waits for its end; the answer is the load's own.
            loadAsked = std::string(Trim(rest));
        } else if (cmd == "call") {
            // The path is cut at the first blank, so call cannot name an object whose path
            // contains one; tap and text take the whole remainder and can.
            std::string objPath(Word(rest));
            std::string type(Word(rest));
            std::string opName(Word(rest));
            std::string arg(rest);
            GameObject* o = Object(objPath);
            if (!o) {
                reply = Err("no object \"" + objPath + "\"");
                return;
            }
            Component* c = o->GetComponent(type);
            if (!c) {
                reply = Err("no component " + type + " on \"" + objPath + "\"");
                return;
            }
            // Operations are looked up first, so one that shares its name with a routine wins. The
            // argument is parsed by the kind that the entry declares, and a bad one is refused
            // before anything is called.
            if (auto* op = c->klass()->FindOperation(opName)) {
                Arg a;
                std::string why;
                if (!ParseArg(op->arg, arg, a, why)) {
                    reply = Err(why);
                    return;
                }
                auto result = op->call(c, a);
                reply = result.empty() ? "ok" : OneLine(result);
            } else if (auto* r = c->klass()->FindRoutine(opName)) {
                Arg a;
                std::string why;
                if (!ParseArg(r->arg, arg, a, why)) {
                    reply = Err(why);
                    return;
                }
                // Unlike an operation, a routine hands no text back: "ok" says that it was
                // started, not that it has finished.
                c->StartCoroutine(opName, a);
                reply = "ok";
            } else {
                reply = Err("no operation " + type + "." + opName);
            }
        } else if (cmd == "tap") {
            GameObject* o = Object(Trim(rest));
            Button* b = o ? o->GetComponent<Button>() : nullptr;
            if (!b) reply = Err("no button at \"" + std::string(rest) + "\"");
            else if (!b->Tappable()) reply = Err("\"" + std::string(rest) + "\" is not tappable now");
            else {
                // Reached only for a button that is tappable now. No frame is run here, unlike for
                // back, key and pad, so effects that need one show after a later wait or frames.
                b->Press();
                reply = "ok";
            }
        } else if (cmd == "back") {
            // This only raises the flag; the frame that follows gives the engine the chance to act
            // on it before the reply.
            e.backKeyDown = true;
            e.Frames(1);
            reply = "ok";
        } else if (cmd == "key") {
            KeyChord chord;
            std::string why;
            if (!KeyChord::Parse(rest, chord, why)) {
                reply = Err(why);
                return;
            }
            // A key hook takes precedence over the scene's own input. Its returned text is the
            // reason for a refusal, and a refused key runs no frame.
            if (key) {
                why = key(chord);
            } else if (InputFocus* input = InputFocus::InScene()) {
                input->Key(chord);
            } else {
                why = "no key input in this scene";
            }
            if (!why.empty()) {
                reply = Err(why);
                return;
            }
            e.Frames(1);
            reply = "ok";
        } else if (cmd == "pad") {
            std::string what(Trim(rest));
            std::string why;
            if (pad) {
                why = pad(what);
            } else if (what == "attach" || what == "detach" || what.rfind("stick", 0) == 0) {
                why = "the virtual gamepad needs the window; headless, pad takes its buttons";
            } else if (!InputBindings::IsPadButton(what)) {
                why = "unknown gamepad button \"" + what +
                    "\" (a, b, x, y, start, back, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)";
            } else if (InputFocus* input = InputFocus::InScene()) {
                // Down and up come in the same call, before the frame, so headless a button can be
                // pressed but not held.
                input->PadDown(what);
                input->PadUp(what);
            } else {
                why = "no gamepad input in this scene";
            }
            if (!why.empty()) {
                reply = Err(why);
                return;
            }
            e.Frames(1);
            reply = "ok";
        } else if (cmd == "focus") {
            InputFocus* input = InputFocus::InScene();
            Button* b = input ? input->Focused() : nullptr;
            // A focused button is reported only while its ring is shown. No input, no focus and a
            // hidden ring all give "none", which is not an error.
            reply = b && input->RingShown() ? b->gameObject()->Path() : "none";
        } else if (cmd == "text" || cmd == "active" || cmd == "state" || cmd == "fill" || cmd == "sprite" ||
                   cmd == "color" || cmd == "rect") {
            std::string path(Trim(rest));
            GameObject* o = Object(path);
            if (!o) {
                reply = Err("no object \"" + path + "\"");
                return;
            }
            if (cmd == "active") {
                reply = o->activeInHierarchy() ? "1" : "0";
            } else if (cmd == "text") {
                auto* t = o->GetComponent<Text>();
                reply = t ? OneLine(t->shown()) : Err("no text on \"" + path + "\"");
            } else if (cmd == "state") {
                auto* a = o->GetComponent<Animator>();
                reply = a ? a->currentState() : Err("no animator on \"" + path + "\"");
            } else if (cmd == "fill") {
                auto* i = o->GetComponent<Image>();
                reply = i ? Fmt(i->fillAmount()) : Err("no image on \"" + path + "\"");
            } else if (cmd == "sprite") {
                auto* i = o->GetComponent<Image>();
                reply = i ? i->sprite.name : Err("no image on \"" + path + "\"");
            } else if (cmd == "color") {
                Color c;
                // An object with both an image and a text reports the image's colour.
                if (auto* i = o->GetComponent<Image>()) c = i->color;
                else if (auto* t = o->GetComponent<Text>()) c = t->color;
                else {
                    reply = Err("no image or text on \"" + path + "\"");
                    return;
                }
                reply = codec::Format(c);
            } else {
                // The hook, when set, converts the rectangle before rounding. Each number is
                // rounded by itself, so edges can be off by one: x 10.4 and w 5.4 give 10 and 5,
                // though the right edge at 15.8 would round to 16.
                Rect r = ScreenRect(o);
                if (toWindowPixels) r = toWindowPixels(r);
                reply = std::to_string(int(std::lround(r.x))) + " " + std::to_string(int(std::lround(r.y))) + " " +
                    std::to_string(int(std::lround(r.w))) + " " + std::to_string(int(std::lround(r.h)));
            }
        } else if (cmd == "shift") {
            auto report = ShiftReport::OfScene();
            reply = report ? report->Json() : Err("no kitchen is loaded");
        } else if (cmd == "buttons") {
            std::vector<std::string> all;
            for (auto& r : e.roots()) CollectButtons(r.get(), all);
            for (size_t i = 0; i < all.size(); ++i) reply += (i ? " | " : "") + all[i];
        } else if (cmd == "get" || cmd == "set") {
            std::string target(Word(rest));
            // The first dot splits the target: "Type.a.b" means field "a.b" of Type.
            auto dot = target.find('.');
            if (dot == std::string::npos) {
                reply = Err("expected Type.field");
                return;
            }
            const ComponentClass* cls = ClassDb::Find(target.substr(0, dot));
            if (!cls) {
                reply = Err("no component type " + target.substr(0, dot));
                return;
            }
            const FieldInfo* f = cls->FindField(target.substr(dot + 1));
            if (!f) {
                reply = Err("no field " + target);
                return;
            }
            // A shared field belongs to no single component, so it is read and written with a null
            // component and works even when none is live. Other fields use the first live one.
            Component* c = f->shared ? nullptr : FirstLive(cls);
            if (!f->shared && !c) {
                reply = Err("no live " + cls->name);
                return;
            }
            if (cmd == "get") {
                reply = OneLine(f->get(c));
            } else {
                // The value is the rest of the line as it stands, trailing blanks included; an
                // empty one is passed on for the field to judge.
                auto why = f->set(c, rest);
                reply = why.empty() ? "ok" : Err(why);
            }
        } else if (cmd == "pref") {
            auto& store = Store::Current();
            // Not trimmed, because a blank at the end can be part of the key.
            std::string key(rest);
            auto it = store.values().find(key);
            reply = it == store.values().end() ? "missing" : OneLine(Store::Format(it->second));
        } else if (cmd == "prefs") {
            auto& store = Store::Current();
            bool first = true;
            for (auto& [k, v] : store.values()) {
                reply += (first ? "" : " | ") + k + "=" + OneLine(Store::Format(v));
                first = false;
            }
        } else if (cmd == "sent") {
            // With any other host, or none, the cast gives null and the reply is empty, the same
            // as when nothing was sent.
            auto* host = dynamic_cast<RecordingHost*>(HostActivity::Current());
            reply = host ? RecordingHost::Format(host->TakeSent()) : "";
        } else if (cmd == "host") {
            std::string name(Word(rest));
            std::string why;
            reply = DeliverHostCallback(name, std::string(rest), why) ? "ok" : Err(why);
        } else if (cmd == "clock") {
            auto t = WallClock::ParseIso(Trim(rest));
            if (!t) {
                reply = Err("clock takes YYYY-MM-DD HH:MM:SS");
                return;
            }
            WallClock::Set(*t);
            reply = "ok";
        } else if (cmd == "pause" || cmd == "resume") {
            e.Pause(cmd == "pause");
            reply = "ok";
        } else if (cmd == "quit") {
            // quit ends the game and the driver; exit further down ends only the driver and leaves
            // the engine alone.
            e.Quit();
            finished_ = true;
            reply = "ok";
        } else if (cmd == "log") {
            // Reading takes the lines away, so the next log command shows only what was written
            // since.
            auto lines = Log::TakeRecent();
            for (size_t i = 0; i < lines.size(); ++i) reply += (i ? " | " : "") + OneLine(lines[i]);
        } else if (cmd == "seed") {
            uint64_t n = 0;
            int v = 0;
            if (!codec::Parse(rest, v).empty()) {
                reply = Err("seed takes a number");
                return;
            }
            // The number is read as an int and widened, so a negative seed wraps: -1 becomes
            // 18446744073709551615. The same text still gives the same seed.
            n = uint64_t(v);
            Random::Seed(n);
            reply = "ok";
        } else if (cmd == "screenshot") {
            if (!screenshot) {
                reply = Err("no drawing in this build");
                return;
            }
            auto why = screenshot(std::string(Trim(rest)));
            reply = why.empty() ? "ok" : Err(why);
        } else if (cmd == "daily" || cmd == "achievements") {
            reply = cmd == "daily" ? DailyJson() : AchievementsJson();
        } else if (cmd == "language") {
            // As the settings' 中文 / English: shown at once and stored.
            std::string code(Trim(rest));
            // Without a code nothing is changed and the command only reports the language in use.
            if (!code.empty()) {
                auto language = Languages::Parse(code);
                if (!language) {
                    reply = Err("language takes zh or en");
                    return;
                }
                LanguageChoice::Choose(*language);
            }
            // Read back from the translator rather than echoed from the argument, so the reply
            // shows what is really in effect.
            reply = Languages::Code(e.translator().language());
        } else if (cmd == "upgrades") {
            const std::string what(Word(rest));
            if (what.empty()) {
                reply = RushUpgrades::Json();
                return;
            }
            const std::string name(Word(rest));
            // buy is the only verb and needs a name; words after the name are ignored.
            if (what != "buy" || name.empty()) {
                reply = Err("upgrades takes nothing or buy NAME");
                return;
            }
            const auto bought = RushUpgrades::Buy(name);
            // There is no default branch, so a new outcome needs its own case here or the reply
            // stays empty.
            switch (bought.outcome) {
                case RushUpgrades::Outcome::Bought: reply = "ok"; break;
                case RushUpgrades::Outcome::Unknown: reply = Err("no upgrade \"" + name + "\""); break;
                case RushUpgrades::Outcome::AllBought: reply = Err(name + " has every level"); break;
                case RushUpgrades::Outcome::CoinsShort:
                    // What the shop's refusal pop-up says.
                    reply =
                        Err(std::string(kRefusalTexts.notEnoughCoinsTitle) + ": " +
                            RefusalTexts::Fill(kRefusalTexts.notEnoughCoins,
                                               {std::to_string(bought.price), std::to_string(GlobalVariables::coins)}));
                    break;
            }
        } else if (cmd == "exit") {
            finished_ = true;
            reply = "ok";
        } else {
            reply = Err("unknown command \"" + cmd + "\"");
        }
    });
    // Runs after RunExternal has returned; the reason comes from the engine because LoadScene
    // itself only says whether it worked.
    if (loadAsked) reply = e.LoadScene(*loadAsked) ? "ok" : Err(e.lastLoadError());
    return reply;
}
