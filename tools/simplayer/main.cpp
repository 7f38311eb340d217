// simplayer: plays the career levels and the time attack with simulated
// players and reports the level curve.
//
//   simplayer [--profiles new,average,skilled] [--seeds N] [--first-seed S]
//             [--levels A-B] [--worlds 1,2,0] [--no-time-attack] [--out DIR]
//             [--runs FILE] [--assets DIR]
//
// With --out it writes DIR/level_curve.md and DIR/level_curve.csv, with
// --runs one line per shift (for tuning the tables); it always prints the
// points of the curve and exits 1 when one is missed (a point that needs more
// shifts a level than were played is printed as n/a, neither met nor missed). --assets plays another
// copy of the assets folder (a table being tried before it ships).
//
//   simplayer --rush [--seeds N] [--first-seed S] [--to-level N] [--in-kitchen] [--out DIR] [--runs FILE]
//
// plays the rush as campaigns from level 1 (each profile with upgrades, the
// average player without, the skilled one with neither upgrades nor the easier
// shift) and with --out writes DIR/rush_curve.md and DIR/rush_curve.csv;
// --in-kitchen plays every shift on the kitchen scene instead of the model.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "tools/simplayer/Curve.hpp"
#include "tools/simplayer/RushCurve.hpp"
#include "tools/simplayer/SimPlayer.hpp"

namespace {

// Splits at commas and drops empty items, so "1,,2" gives two items and "," gives none. Spaces are
// kept as part of an item, and both order and duplicates survive into the result.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

// Returns the exit code as well as printing, so a caller can end with return Usage(...). The 2
// keeps a bad command line or an unplayable shift apart from the 1 that means a point of the curve
// was missed.
int Usage(const std::string& why) {
    std::cerr << "simplayer: " << why << "\n"
              << "usage: simplayer [--profiles new,average,skilled] [--seeds N] [--first-seed S] [--levels A-B]\n"
                 "                 [--worlds 1,2,0] [--no-time-attack] [--out DIR] [--runs FILE]\n"
                 "                 [--assets DIR]\n";
    return 2;
}

// Accepts a text only when strtol consumes all of it, so "12x" fails because the scan stops at the
// x. Empty text needs its own test: strtol would give 0 there with end already on the terminator.
// A number too large for long comes back clamped and then fails the range test, which also keeps
// the cast to int within bounds. On failure the output is left as it was.
bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000) return false;
    out = int(v);
    return true;
}

int Rush(int argc, char** argv) {
    int seeds = 5, firstSeed = 1, toLevel = 30;
    std::string outDir, runsFile;
    bool inKitchen = false;
    // Starts at 2 because main has already matched argv[1] as --rush.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Empty when nothing follows the option. ParseInt refuses empty text and the two path
        // options test for it, so an option without its value falls through to Usage instead of
        // reading past argv.
        const std::string v = i + 1 < argc ? argv[i + 1] : "";
        // The number is stored before its range is tested, so "--seeds 0" does put 0 in seeds, but
        // the failed condition then leads to Usage and the value is not used. The index moves past
        // the value only once both tests have passed.
        if (arg == "--seeds" && ParseInt(v, seeds) && seeds >= 1) ++i;
        else if (arg == "--first-seed" && ParseInt(v, firstSeed) && firstSeed >= 0) ++i;
        else if (arg == "--to-level" && ParseInt(v, toLevel) && toLevel >= 1 && toLevel <= 30) ++i;
        else if (arg == "--out" && !v.empty()) outDir = argv[++i];
        else if (arg == "--runs" && !v.empty()) runsFile = argv[++i];
        else if (arg == "--in-kitchen") inKitchen = true;
        else
            return Usage("unknown or incomplete argument " + arg +
                         " (--rush takes --seeds, --first-seed, --to-level, --out)");
    }
    Log::SetEcho(false);
    const RushTable& table = RushTable::Get();
    const auto began = std::chrono::steady_clock::now();
    const auto campaigns = sim::PlayRushCampaigns(table, seeds, firstSeed, toLevel, inKitchen);
    // One failed shift in any of the three groups ends the run here, before the checks and the
    // output files, so neither is based on a campaign that broke off.
    for (const auto* group : {&campaigns.standard, &campaigns.averageNoUpgrades, &campaigns.skilledAlone})
        for (const auto& c : *group)
            if (!c.error.empty()) {
                std::cerr << "simplayer: a rush shift could not be played: " << c.error << "\n";
                return 2;
            }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    size_t shifts = 0;
    for (const auto* group : {&campaigns.standard, &campaigns.averageNoUpgrades, &campaigns.skilledAlone})
        for (const auto& c : *group) shifts += c.shifts.size();
    std::fprintf(stderr, "simplayer: %zu rush shifts in %.2f s\n", shifts, wall);
    const auto checks = sim::CheckRushCurve(table, campaigns);
    const bool allMet = sim::PrintChecks(checks);
    if (!runsFile.empty()) {
        std::ofstream out(runsFile);
        out << "campaign,profile,seed,level,first_try,easier,score,meals,tips,combos,served,walkouts,burnt,stars,coins,"
               "bought\n";
        // Pairs the label for the first CSV column with a pointer to its group, so one loop writes
        // all three without copying the campaigns. A new group needs a row here and a place in the
        // two loops above.
        const std::pair<const char*, const std::vector<sim::Campaign>*> groups[] = {
            {"standard", &campaigns.standard},
            {"no-upgrades", &campaigns.averageNoUpgrades},
            {"alone", &campaigns.skilledAlone}};
        for (const auto& [kind, group] : groups)
            for (const auto& c : *group)
                for (const auto& s : c.shifts) {
                    const auto& r = s.result;
                    out << kind << ',' << c.profile << ',' << c.seed << ',' << s.level << ',' << s.firstTry << ','
                        << r.easier << ',' << r.score << ',' << r.meals << ',' << r.tips << ',' << r.combos << ','
                        << r.served << ',' << r.walkouts << ',' << r.burnt << ',' << r.stars << ',' << s.coins << ','
                        << s.bought << '\n';
                }
    }
    if (!outDir.empty()) {
        std::ostringstream how;
        // Builds the paragraph that explains how the numbers were made. It is put together from
        // the values this run used, so a changed option shows up in the report without further
        // edits.
        how << "Made by `simplayer --rush" << (inKitchen ? " --in-kitchen" : "")
            << "` (tools/simplayer) on the rush's table (assets/Rush/Rush.xml), "
            << (inKitchen ? "every shift played on the kitchen scene by pressing its buttons"
                          : "on the rush's model alone")
            << ": " << seeds << " campaign" << (seeds > 1 ? "s" : "") << " a profile from seed " << firstSeed
            << ", each from level 1 to " << toLevel << ", retrying lost levels, taking the easier shift when offered "
            << "and buying the cheapest upgrade it can after each shift; " << int(table.shiftSeconds)
            << " s a shift and 25 s of menus around it count as play; " << shifts
            << " shifts. Profiles (read an order / between taps / wrong taps / whom first / cooks ahead / looks at the "
               "grill every):";
        for (const auto& p : sim::RushProfiles()) {
            char buf[200];
            // Rates are stored as shares and printed as percentages: 0.025 becomes "2.5 %".
            // snprintf cuts a line that outgrows the buffer instead of writing beyond it.
            std::snprintf(buf, sizeof buf, " %s %.2f s / %.2f s / %.1f %% / %s / %s / %.1f s;", p.name.c_str(),
                          p.readSeconds, p.tapSeconds, p.wrongRate * 100,
                          p.leastPatientFirst ? "least patience" : "first seated", p.cookAhead ? "yes" : "no",
                          p.grillLookSeconds);
            how << buf;
        }
        std::ofstream(outDir + "/rush_curve.md") << sim::RushMarkdown(table, campaigns, checks, how.str());
        std::ofstream(outDir + "/rush_curve.csv") << sim::RushCsv(table, campaigns);
    }
    // The files above are written whether or not the points were met, so a missed point still
    // leaves its tables to look at.
    return allMet ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The rush is chosen only by the first argument. Anywhere later, --rush reaches the loop below
    // and is refused as unknown.
    if (argc > 1 && std::string(argv[1]) == "--rush") return Rush(argc, argv);
    std::vector<std::string> profiles = {"new", "average", "skilled"};
    std::vector<int> worlds = {1, 2, 0};
    int seeds = 3, firstSeed = 1, fromLevel = 1, toLevel = 60;
    bool timeAttack = true;
    std::string outDir, runsFile, assetsDir;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves the index past it. Each branch
        // calls this after its name has matched, so an option consumes at most one value. When
        // nothing follows, it returns false, no other name matches either, and the last else
        // reports the option as incomplete. The value is taken as it stands even if it begins with
        // a dash, which lets "--first-seed -1" reach its own message.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--profiles" && value(v)) {
            // Replaces the default list. Each name is looked up now because the code further down
            // dereferences the result of FindProfile without testing it again.
            profiles = SplitList(v);
            for (const auto& p : profiles)
                if (!sim::FindProfile(p)) return Usage("unknown profile " + p);
        } else if (arg == "--seeds" && value(v)) {
            if (!ParseInt(v, seeds) || seeds < 1) return Usage("--seeds takes a positive number");
        } else if (arg == "--first-seed" && value(v)) {
            if (!ParseInt(v, firstSeed) || firstSeed < 0) return Usage("--first-seed takes a number");
        } else if (arg == "--levels" && value(v)) {
            // Without a dash, find gives npos, substr returns the whole text, and both ends are
            // the same: "5" plays level 5 alone. "5-10" splits into "5" and "10". "5-" and "-5"
            // leave one side empty, which ParseInt refuses.
            const auto dash = v.find('-');
            const std::string a = v.substr(0, dash), b = dash == std::string::npos ? a : v.substr(dash + 1);
            if (!ParseInt(a, fromLevel) || !ParseInt(b, toLevel) || fromLevel < 1 || toLevel > 60 ||
                fromLevel > toLevel)
                return Usage("--levels takes A-B within 1-60");
        } else if (arg == "--worlds" && value(v)) {
            // Clears the defaults so that the list given replaces them. A world named twice is
            // kept twice, and its shifts are then played and counted twice.
            worlds.clear();
            for (const auto& w : SplitList(v)) {
                int n = -1;
                if (!ParseInt(w, n) || n < 0 || n > 2) return Usage("--worlds takes 1, 2 and 0 (the third world)");
                worlds.push_back(n);
            }
        } else if (arg == "--no-time-attack") {
            timeAttack = false;
        } else if (arg == "--out" && value(v)) {
            outDir = v;
        } else if (arg == "--runs" && value(v)) {
            runsFile = v;
        } else if (arg == "--assets" && value(v)) {
            assetsDir = v;
        } else {
            return Usage("unknown or incomplete argument " + arg);
        }
    }

    Log::SetEcho(false);
    std::vector<sim::Run> runs;
    const auto began = std::chrono::steady_clock::now();
    for (const auto& name : profiles) {
        // Not null: the names are either the built-in three or were checked while the arguments
        // were read.
        const sim::Profile& profile = *sim::FindProfile(name);
        const auto profileBegan = std::chrono::steady_clock::now();
        int shifts = 0;
        // Runs over a half-open range: first seed 5 with 3 seeds plays 5, 6 and 7. Each profile
        // gets the same seeds, so the profiles are compared on equal terms.
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            // The inner loop also counts the career shifts. The default three worlds and 60 levels
            // make 180 a seed, or 540 for a profile over three seeds.
            for (int world : worlds)
                for (int level = fromLevel; level <= toLevel; ++level, ++shifts)
                    runs.push_back({name, sim::PlayShift({1, world, level}, profile, uint64_t(seed), assetsDir)});
            // The time attack adds one shift per world and seed, at level 1 whatever --levels
            // says. These are not in the career count, but they do join the runs that are summed
            // up and written out.
            if (timeAttack)
                for (int world : worlds)
                    runs.push_back({name, sim::PlayShift({2, world, 1}, profile, uint64_t(seed), assetsDir)});
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - profileBegan).count();
        std::fprintf(stderr, "simplayer: %s: %d career shifts and %s in %.2f s\n", name.c_str(), shifts,
                     timeAttack ? "the time attacks" : "no time attack", wall);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    // Errors are looked for once all the shifts are played. A single one ends the program with 2
    // before anything is summarised, so a shift without a real result cannot pull down a level's
    // figures.
    for (const auto& r : runs)
        if (!r.result.error.empty()) {
            std::cerr << "simplayer: a shift could not be played: " << r.result.error << "\n";
            return 2;
        }

    // The same summaries feed the checks, the Markdown and the CSV, so the printed points and the
    // written tables agree.
    const auto summaries = sim::Summarise(runs);
    const auto checks = sim::CheckCurve(summaries);
    const bool allMet = sim::PrintChecks(checks);

    if (!runsFile.empty()) {
        std::ofstream out(runsFile);
        out << "profile,mode,world,level,goal,score,meal,tips,served,lost,wrong_taps,won,stars,seconds\n";
        for (const auto& r : runs) {
            const auto& s = r.result;
            // The setup is read back from the result, so each line describes itself. The third
            // world appears as 0, and the won flag is written as 1 or 0.
            out << r.profile << ',' << s.setup.mode << ',' << s.setup.world << ',' << s.setup.level << ',' << s.goal
                << ',' << s.score << ',' << s.mealPoints << ',' << s.tipPoints << ',' << s.served << ',' << s.lost
                << ',' << s.wrongTaps << ',' << s.won << ',' << s.stars << ',' << s.seconds << '\n';
        }
    }

    if (!outDir.empty()) {
        std::ostringstream how;
        // The seconds are rounded by adding a half before the cast cuts the fraction: 12.6 becomes
        // 13. The time covers playing the shifts only, as the clock was read before the summaries
        // were made.
        how << "Made by `simplayer` (tools/simplayer) from the tables that ship: " << seeds << " seed"
            << (seeds > 1 ? "s" : "") << " from " << firstSeed << ", worlds";
        for (int w : worlds) how << ' ' << w;
        how << ", levels " << fromLevel << " to " << toLevel << (timeAttack ? " and the time attack" : "")
            << ", no boosts or power-ups; " << runs.size() << " shifts in " << int(wall + 0.5) << " s. "
            << "Each row sums up the shifts of one level over every seed and world. Profiles (read an order / "
               "between taps / wrong taps / tips collected):";
        for (const auto& name : profiles) {
            const auto& p = *sim::FindProfile(name);
            char buf[160];
            // Whole percentages here, so a share of 0.05 prints as "5 %".
            std::snprintf(buf, sizeof buf, " %s %.2f s / %.2f s / %.0f %% / %.0f %%;", p.name.c_str(), p.readSeconds,
                          p.tapSeconds, p.wrongRate * 100, p.tipHabit * 100);
            how << buf;
        }
        // Each stream is a temporary that closes at the end of its statement, so the first file is
        // complete before the second is opened. Opening a stream creates the file but not its
        // folder, so the folder must be there already.
        std::ofstream(outDir + "/level_curve.md") << sim::Markdown(summaries, checks, how.str());
        std::ofstream(outDir + "/level_curve.csv") << sim::Csv(summaries);
    }
    return allMet ? 0 : 1;
}
