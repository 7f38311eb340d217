/*
 * Plays whole campaigns with simulated players, reduces them to times and figures per level, and
 * compares those with the targets for the rush. PlayRushCampaigns yields three sets: every profile
 * under standard options, the average player without upgrades, and the skilled player with neither
 * upgrades nor easier shifts. CheckRushCurve, RushCsv and RushMarkdown read these sets and expect
 * the same RushTable the campaigns were played on, because they look up goals and prices in it. Of
 * picks one profile's campaigns, which MinutesTo and ByLevel then aggregate.
 */
#include "tools/simplayer/RushCurve.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace sim {

namespace {

std::string Fixed(double v, int digits = 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}
std::string Percent(double share) { return Fixed(share * 100, 0) + " %"; }

// Takes a copy because it sorts. An even count gives the mean of the middle two: 40, 50, 54, 80
// give 52. An empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The pointers lead into the vector passed in, so that vector must outlive the result. The order
// of the campaigns is kept.
std::vector<const Campaign*> Of(const std::vector<Campaign>& all, const std::string& profile) {
    std::vector<const Campaign*> out;
    for (const auto& c : all)
        if (c.profile == profile) out.push_back(&c);
    return out;
}

// Minutes to win the level in each campaign; a campaign that never won it
// counts as the time it played (a lower bound), and says so.
struct Reached {
    double median = 0;
    // When this is above 0 the median may rest on lower bounds, so a check that sets an upper
    // limit on the time must also require it to be 0.
    int missed = 0;
    int campaigns = 0;
};
// Times of 55 and 62 minutes plus a campaign that stopped at 48 without the win give 48, 55, 62:
// median 55, missed 1.
Reached MinutesTo(const std::vector<const Campaign*>& cs, int level) {
    Reached r;
    std::vector<double> m;
    for (const auto* c : cs) {
        ++r.campaigns;
        // wonAt is indexed by level. Both a missing entry and a value of 0 count as not won.
        if (level < int(c->wonAt.size()) && c->wonAt[size_t(level)] > 0) {
            m.push_back(c->wonAt[size_t(level)]);
        } else {
            ++r.missed;
            // The last shift's minutes stand for the whole time played; a campaign without shifts
            // counts as 0.
            m.push_back(c->shifts.empty() ? 0 : c->shifts.back().minutes);
        }
    }
    r.median = Median(m);
    return r;
}

std::string Said(const Reached& r) {
    std::string s = Fixed(r.median) + " min (median of " + std::to_string(r.campaigns) + ")";
    if (r.missed) s += ", not reached in " + std::to_string(r.missed);
    return s;
}

// Holds sums, not means; the readers divide by shifts. ByLevel creates an entry only for a shift
// it then counts, so shifts is at least 1. firstTries can be 0 and has to be tested before
// dividing.
struct LevelFigures {
    int shifts = 0;
    double coins = 0, stars = 0, walkouts = 0, burnt = 0, served = 0, wrongTaps = 0, bestCombo = 0;
    int firstTries = 0, firstThree = 0, won = 0;
};

std::map<int, LevelFigures> ByLevel(const std::vector<const Campaign*>& cs, int through = 1000) {
    std::map<int, LevelFigures> out;
    for (const auto* c : cs)
        for (const auto& s : c->shifts) {
            // Must come before the lookup below, which would otherwise create an entry with no
            // shifts and lead to a division by zero.
            if (s.level > through) continue;
            LevelFigures& f = out[s.level];
            ++f.shifts;
            f.coins += s.result.score;
            f.stars += s.result.stars;
            f.walkouts += s.result.walkouts;
            f.burnt += s.result.burnt;
            f.served += s.result.served;
            f.wrongTaps += s.result.wrongTaps;
            f.bestCombo += s.result.bestCombo;
            // Adds 1 or 0: one star is enough for a win. Repeated tries count as shifts of their
            // own.
            f.won += s.result.stars > 0;
            if (s.firstTry) {
                ++f.firstTries;
                f.firstThree += s.result.stars == 3;
            }
        }
    return out;
}

// Pools the first tries of all levels and campaigns into one share and hands back their number
// through tries, which is reset first. Without any first try the share is 0.
double FirstTryThreeStars(const std::vector<const Campaign*>& cs, int& tries) {
    int three = 0;
    tries = 0;
    for (const auto* c : cs)
        for (const auto& s : c->shifts)
            if (s.firstTry) {
                ++tries;
                three += s.result.stars == 3;
            }
    return tries ? double(three) / tries : 0;
}

}  // namespace

RushCampaigns PlayRushCampaigns(const RushTable& table, int seeds, int firstSeed, int toLevel, bool inKitchen) {
    RushCampaigns out;
    // firstSeed 5 with 3 seeds plays 5, 6 and 7. Every profile and both variants get the same
    // seed, so the three sets stay comparable.
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        for (const auto& p : RushProfiles()) {
            CampaignOptions o;
            o.toLevel = toLevel;
            o.inKitchen = inKitchen;
            out.standard.push_back(PlayCampaign(table, p, o, uint64_t(seed)));
        }
        // One options object serves both variants, so the order counts: easier is switched off
        // only after the average player's campaign has been played with its default.
        CampaignOptions bare;
        bare.toLevel = toLevel;
        bare.inKitchen = inKitchen;
        bare.upgrades = false;
        // The lookup's result is dereferenced at once, so profiles named "average" and "skilled"
        // must exist.
        out.averageNoUpgrades.push_back(PlayCampaign(table, *FindRushProfile("average"), bare, uint64_t(seed)));
        bare.easier = false;
        out.skilledAlone.push_back(PlayCampaign(table, *FindRushProfile("skilled"), bare, uint64_t(seed)));
    }
    return out;
}

// Points that need a certain depth are added only if the campaigns aimed that far. Shares over the
// whole curve are added in any case but marked as not judged on a shorter run.
std::vector<Check> CheckRushCurve(const RushTable& table, const RushCampaigns& all) {
    std::vector<Check> checks;
    const auto average = Of(all.standard, "average");
    const auto skilled = Of(all.standard, "skilled");
    const auto newcomer = Of(all.standard, "new");
    const int top = table.LevelCount();
    // Read from the first campaign only, which suffices because PlayRushCampaigns gives all
    // campaigns the same toLevel.
    const int deepest = all.standard.empty() ? 0 : all.standard.front().options.toLevel;

    if (deepest >= 20 && !average.empty()) {
        const Reached r20 = MinutesTo(average, 20);
        // Needs missed to be 0: a campaign that gave up after 60 minutes would otherwise look like
        // a win within the range.
        checks.push_back({"average: rush level 20 won in 50 to 70 minutes",
                          r20.missed == 0 && r20.median >= 50 && r20.median <= 70, Said(r20)});
        // Missed campaigns are acceptable here, since their true time could only be longer and the
        // point asks for a minimum. With a standard median of 60 minutes, this one must reach 90.
        const Reached bare = MinutesTo(Of(all.averageNoUpgrades, "average"), 20);
        checks.push_back({"average without upgrades: at least 1.5 times slower to level 20",
                          bare.median >= 1.5 * r20.median,
                          Said(bare) + ", " + Fixed(r20.median > 0 ? bare.median / r20.median : 0, 2) + " times"});
        double walkouts = 0;
        int shifts = 0;
        // Divides all walkouts by all shifts, so a level that took many tries weighs more. 30
        // walkouts in 40 shifts give 0.75.
        for (const auto& [level, f] : ByLevel(average, 20)) {
            walkouts += f.walkouts;
            shifts += f.shifts;
        }
        const double perShift = shifts ? walkouts / shifts : 0;
        checks.push_back({"average: at most one walkout a shift on average through level 20", perShift <= 1,
                          Fixed(perShift, 2) + " over " + std::to_string(shifts) + " shifts"});
    }
    if (deepest >= top && !average.empty()) {
        const Reached r30 = MinutesTo(average, top);
        checks.push_back(
            {"average: rush level 30 won in under two hours", r30.missed == 0 && r30.median < 120, Said(r30)});
    }
    // Shares over the whole curve say little about a run through its first levels.
    const bool whole = deepest >= top;
    if (!average.empty()) {
        int tries = 0;
        const double share = FirstTryThreeStars(average, tries);
        checks.push_back({"average: three stars on 10 to 25 % of first tries", share >= 0.10 && share <= 0.25,
                          Percent(share) + " of " + std::to_string(tries), whole});
    }
    if (!skilled.empty()) {
        int tries = 0;
        const double share = FirstTryThreeStars(skilled, tries);
        checks.push_back({"skilled: three stars on at least 60 % of first tries", share >= 0.6,
                          Percent(share) + " of " + std::to_string(tries), whole});
    }
    if (deepest >= top && !all.skilledAlone.empty()) {
        int won = 0, easier = 0;
        for (const auto& c : all.skilledAlone) {
            // Every single campaign has to win the top level; one miss fails the point. wonAt is
            // indexed without a size test, so this relies on the depth check above.
            won += c.wonAt[size_t(top)] > 0;
            easier += c.usedEasier;
        }
        const Reached r = MinutesTo(Of(all.skilledAlone, "skilled"), top);
        checks.push_back(
            {"skilled: level 30 with no upgrade and no easier shift",
             won == int(all.skilledAlone.size()) && easier == 0,
             std::to_string(won) + " of " + std::to_string(all.skilledAlone.size()) + " campaigns, " + Said(r)});
    }
    if (!newcomer.empty()) {
        int over = 0, levels = 0, worst = 0;
        for (const auto* c : newcomer) {
            std::map<int, int> tries;
            for (const auto& s : c->shifts)
                if (s.level <= 5) ++tries[s.level];
            // A run to level 3 looks at levels 1 to 3 only.
            for (int l = 1; l <= std::min(5, deepest); ++l) {
                ++levels;
                // A level counts against the point after a third try or if it was never won. The
                // second test also catches levels that were never reached, which have 0 tries.
                over += tries[l] > 2 || c->wonAt[size_t(l)] == 0;
                worst = std::max(worst, tries[l]);
            }
        }
        checks.push_back({"new: levels 1 to 5 each won within two tries", over == 0,
                          std::to_string(over) + " of " + std::to_string(levels) + " levels took more; most tries " +
                              std::to_string(worst)});
        if (deepest >= 10) {
            const Reached r10 = MinutesTo(newcomer, 10);
            checks.push_back({"new: level 10 won within 40 minutes", r10.missed == 0 && r10.median <= 40, Said(r10)});
        }
    }
    {
        // The band holds for each profile's mean at each level, so a single level at 85 coins
        // fails the point even if the overall mean is 200. The place of each extreme is kept for
        // the report.
        double low = 1e9, high = 0;
        std::string lowAt, highAt;
        for (const auto& p : RushProfiles())
            for (const auto& [level, f] : ByLevel(Of(all.standard, p.name))) {
                const double mean = f.coins / f.shifts;
                if (mean < low) {
                    low = mean;
                    lowAt = p.name + " level " + std::to_string(level);
                }
                if (mean > high) {
                    high = mean;
                    highAt = p.name + " level " + std::to_string(level);
                }
            }
        checks.push_back({"coins per shift between 90 and 470 (each profile's mean at each level)",
                          low >= 90 && high <= 470,
                          Fixed(low, 0) + " (" + lowAt + ") to " + Fixed(high, 0) + " (" + highAt + ")"});
    }
    if (!average.empty()) {
        // Each price against the average player's earnings at the level where
        // their balance first covers it.
        const auto earnings = ByLevel(average);
        double worst = 0;
        std::string worstAt;
        bool ok = true;
        for (const auto& u : table.upgrades)
            for (size_t l = 0; l < u.levels.size(); ++l) {
                const int price = u.levels[l].price;
                // One ratio per campaign that could ever pay this price, whether or not it bought
                // the upgrade.
                std::vector<double> ratios;
                for (const auto* c : average) {
                    int before = 0;
                    for (const auto& s : c->shifts) {
                        // The balance before the shift plus its score must cover the price: 120 +
                        // 180 covers 300. If the average player earns 150 a shift at that level,
                        // the ratio is 2.
                        if (before + s.result.score >= price) {
                            // The entry exists because earnings was built from these same
                            // campaigns.
                            const auto& f = earnings.at(s.level);
                            ratios.push_back(price / (f.coins / f.shifts));
                            break;
                        }
                        before = s.coins;
                    }
                }
                // A price that no campaign could ever pay is passed over and does not fail the
                // point.
                if (ratios.empty()) continue;
                const double r = Median(ratios);
                if (r > worst) {
                    worst = r;
                    worstAt = u.name + " level " + std::to_string(l + 1) + " (" + std::to_string(price) + ")";
                }
                ok = ok && r <= 2.5;
            }
        checks.push_back({"no price above 2.5 shifts' earnings where it is first affordable", ok,
                          "at most " + Fixed(worst, 2) + " shifts, " + worstAt, whole});
    }
    return checks;
}

// Writes the standard campaigns only, one row per profile and level played; a level without shifts
// has no row. The values are means per shift and must keep the order of the column names.
std::string RushCsv(const RushTable& table, const RushCampaigns& all) {
    std::ostringstream out;
    out << "profile,level,goal,goal3,shifts,coins,stars,won,walkouts,burnt,served,firstTryThree\n";
    for (const auto& p : RushProfiles())
        for (const auto& [level, f] : ByLevel(Of(all.standard, p.name))) {
            const auto& r = table.Level(level);
            out << p.name << "," << level << "," << r.goal << "," << r.goal3 << "," << f.shifts << ","
                << Fixed(f.coins / f.shifts) << "," << Fixed(f.stars / f.shifts, 2) << ","
                << Fixed(double(f.won) / f.shifts, 2) << "," << Fixed(f.walkouts / f.shifts, 2) << ","
                << Fixed(f.burnt / f.shifts, 2) << "," << Fixed(f.served / f.shifts) << ","
                << Fixed(f.firstTries ? double(f.firstThree) / f.firstTries : 0, 2) << "\n";
        }
    return out.str();
}

// Prints the checks as handed in and does not work them out again, so they should come from the
// same campaigns.
std::string RushMarkdown(const RushTable& table, const RushCampaigns& all, const std::vector<Check>& checks,
                         const std::string& how) {
    std::ostringstream out;
    out << "# The rush's curve, played by the simulated player\n\n" << how << "\n\n";
    out << "## The points of the curve\n\n| Point | Met | Measured |\n|---|---|---|\n";
    for (const auto& c : checks)
        out << "| " << c.point << " | "
            << (!c.judged  ? "not judged"
                    : c.ok ? "yes"
                           : "**no**")
            << " | " << c.figure << " |\n";
    out << "\n![The rush's curve](rush_curve.png)\n";
    for (const auto& p : RushProfiles()) {
        const auto cs = Of(all.standard, p.name);
        out << "\n## " << p.name << "\n\n";
        std::vector<double> total;
        for (const auto* c : cs) total.push_back(c->shifts.empty() ? 0 : c->shifts.back().minutes);
        // Only the medians are shown, so campaigns that never won a level enter with the time they
        // played.
        out << "Minutes to win level 5, 10, 20, 30 (median): " << Fixed(MinutesTo(cs, 5).median) << ", "
            << Fixed(MinutesTo(cs, 10).median) << ", " << Fixed(MinutesTo(cs, 20).median) << ", "
            << Fixed(MinutesTo(cs, table.LevelCount()).median) << "; campaigns end after " << Fixed(Median(total))
            << " min.\n\n";
        out << "| Level | Goal (2, 3 stars) | Shifts | Won | Stars | 3 stars, first try | Coins | Served | Walkouts | "
               "Burnt | Best combo |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (const auto& [level, f] : ByLevel(cs)) {
            const auto& r = table.Level(level);
            out << "| " << level << " | " << r.goal << " (" << r.goal2 << ", " << r.goal3 << ") | " << f.shifts << " | "
                << Percent(double(f.won) / f.shifts) << " | " << Fixed(f.stars / f.shifts, 2) << " | "
                << Percent(f.firstTries ? double(f.firstThree) / f.firstTries : 0) << " | "
                << Fixed(f.coins / f.shifts, 0) << " | " << Fixed(f.served / f.shifts) << " | "
                << Fixed(f.walkouts / f.shifts, 2) << " | " << Fixed(f.burnt / f.shifts, 2) << " | "
                << Fixed(f.bestCombo / f.shifts) << " |\n";
        }
        // Purchases differ between campaigns and cannot be averaged, so the first one, played with
        // the first seed, serves as the example.
        if (!cs.empty()) {
            out << "\nUpgrades bought (first campaign):";
            // Tells whether an entry has been written yet, which decides between a space and a
            // comma before the next one and between the two endings.
            bool any = false;
            for (const auto& s : cs.front()->shifts)
                if (!s.bought.empty()) {
                    out << (any ? ", " : " ") << s.bought << " " << s.price << " after level " << s.level;
                    any = true;
                }
            out << (any ? ".\n" : " none.\n");
        }
    }
    return out.str();
}

}  // namespace sim
