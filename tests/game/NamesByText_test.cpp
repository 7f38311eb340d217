/*
 * Scans the game's sources for operations and routines named by a string literal and compares the
 * names with what the component classes register. NamedCalls turns source text into a list of
 * name, kind and place, and Bound collects the registered names from ClassDb. The first test
 * proves the scan on a small sample, and the second runs it over the real source folders. A
 * misspelled name is thus reported with its file and line, though the compiler accepts it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ClassDb.hpp"

namespace fs = std::filesystem;

namespace {

// Operations, routines and delayed calls that game code names by text must be
// bound by some component, or the call is only a log line at run time.
enum class Kind {
    Operation,  // Call, Invoke and the other delayed calls
    Routine,  // a routine started by its name
    Stop,  // stopped or counted by name: a bound routine, or a label below
    Label,  // a routine object started under a name
};

struct NamedCall {
    std::string where;  // FILE:LINE
    std::string name;
    Kind kind;
};

// The calls named by a literal in one source text. Calls on the host app
// ("host->Call") name the host's methods, not ours.
std::vector<NamedCall> NamedCalls(const std::string& text, const std::string& file) {
    // The first group is the receiver, if there is one, and the second the name. The quote must
    // follow the bracket directly, so a name passed in a variable is not collected.
    static const std::regex operation(
        R"re((?:(\w+)\s*(?:->|\.)\s*)?\b(?:Invoke|InvokeRepeating|CancelInvoke|IsInvoking|Call)\("(\w+)")re");
    static const std::regex start(R"re(\bStartCoroutine\("(\w+)")re");
    static const std::regex stop(R"re(\b(?:StopCoroutine|RunningCoroutines)\("(\w+)")re");
    // Matches a name given as the last argument: StartCoroutine(Fade(0.5f), "Fade") gives Fade,
    // while StartCoroutine("Timed", Arg(2)) does not match, as no quoted name stands before a
    // closing bracket.
    static const std::regex label(R"re(\bStartCoroutine\(.*,\s*"(\w+)"\))re");
    std::vector<NamedCall> calls;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Cutting at the comment sign keeps calls that are only mentioned in comments out of the
        // list.
        const auto code = line.substr(0, line.find("//"));
        if (code.find("\"") == std::string::npos) continue;  // no name on this line
        const std::string where = file + ":" + std::to_string(n);
        // An absent receiver gives an empty string, so a bare Invoke passes the host check; a
        // receiver with "host" anywhere in its name is dropped.
        for (std::sregex_iterator m(code.begin(), code.end(), operation), end; m != end; ++m)
            if ((*m)[1].str().find("host") == std::string::npos)
                calls.push_back({where, (*m)[2].str(), Kind::Operation});
        // These run after the operations of the same line, so calls on one line are grouped by
        // kind and not listed from left to right.
        for (auto [re, kind] : {std::pair{&start, Kind::Routine}, {&stop, Kind::Stop}, {&label, Kind::Label}})
            for (std::sregex_iterator m(code.begin(), code.end(), *re), end; m != end; ++m)
                calls.push_back({where, (*m)[1].str(), kind});
    }
    return calls;
}

// Any kind other than Operation gets the routine names. The set merges a name bound by several
// components, since one binding is enough.
std::set<std::string> Bound(Kind kind) {
    std::set<std::string> names;
    for (const ComponentClass* c : ClassDb::All()) {
        if (kind == Kind::Operation)
            for (const auto& op : c->operations) names.insert(op.name);
        else
            for (const auto& r : c->routines) names.insert(r.name);
    }
    return names;
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Operation: return "operation";
        case Kind::Routine: return "routine";
        case Kind::Stop: return "stop";
        case Kind::Label: return "label";
    }
    return "?";
}

}  // namespace

TEST(NamesByText, TheScanFindsEachFormOfCall) {
    const auto calls = NamedCalls("    Invoke(\"Later\", 1.5f);\n"
                                  "    other->Call(\"Now\");\n"
                                  "    host->Call(\"ADShowVideo\", \"100\");\n"
                                  "    StartCoroutine(\"Timed\", Arg(2));\n"
                                  "    StartCoroutine(Fade(0.5f), \"Fade\");\n"
                                  "    // StopCoroutine(\"InAComment\");\n"
                                  "    if (RunningCoroutines(\"Fade\") > 0) CancelInvoke(\"Later\");\n",
                                  "sample.cpp");
    std::vector<std::string> seen;
    for (const auto& c : calls) seen.push_back(std::string(KindName(c.kind)) + " " + c.name + " " + c.where);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"operation Later sample.cpp:1", "operation Now sample.cpp:2",
                                        "routine Timed sample.cpp:4", "label Fade sample.cpp:5",
                                        "operation Later sample.cpp:7", "stop Fade sample.cpp:7"}));
}

TEST(NamesByText, EveryNameTheGameCallsIsBound) {
    const fs::path source = fs::path(BURGER_ASSETS_DIR).parent_path();
    std::vector<NamedCall> calls;
    for (const char* folder : {"state", "kitchen", "clocks", "characters", "menus", "channel", "game"}) {
        // A listed folder that does not exist makes the iterator throw, which fails the test
        // instead of quietly scanning less.
        for (auto& e : fs::recursive_directory_iterator(source / folder)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".hpp") continue;
            std::ifstream f(e.path());
            std::stringstream text;
            text << f.rdbuf();
            for (auto& c : NamedCalls(text.str(), fs::relative(e.path(), source).generic_string())) calls.push_back(c);
        }
    }
    const std::set<std::string> operations = Bound(Kind::Operation), routines = Bound(Kind::Routine);
    // Labels are gathered from all the files before any check, because a stop may be read earlier
    // than the start that gives its label.
    std::set<std::string> labels;
    for (const auto& c : calls)
        if (c.kind == Kind::Label) labels.insert(c.name);
    size_t checked = 0;
    for (const auto& c : calls) {
        bool ok = true;
        // A stop may name a bound routine or a label, as with "Fade" in the sample. A label itself
        // needs no binding, since the routine object is handed over with it, so it is neither
        // checked nor counted.
        if (c.kind == Kind::Operation) ok = operations.count(c.name) > 0;
        else if (c.kind == Kind::Routine) ok = routines.count(c.name) > 0;
        else if (c.kind == Kind::Stop) ok = routines.count(c.name) > 0 || labels.count(c.name) > 0;
        else continue;
        ++checked;
        EXPECT_TRUE(ok) << c.where << ": no component binds the " << KindName(c.kind) << " \"" << c.name << "\"";
    }
    EXPECT_GT(checked, 20u) << "the scan found almost no named calls: has the calling style changed?";
}
