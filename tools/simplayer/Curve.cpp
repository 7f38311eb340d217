/*
 * Condenses single simulated shifts into one row of figures per profile, mode and level, measures
 * those rows against fixed expectations, and renders the outcome as text. Summarise has to run
 * first, since CheckCurve, Csv and Markdown work on its rows; the checks then go to PrintChecks
 * and Markdown. Mode 1 rows carry the career levels that the checks judge, while rows of other
 * modes sit at level 0. The functions share no state, and only PrintChecks writes to the console.
 */
#include "tools/simplayer/Curve.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "state/GlobalVariables.hpp"

namespace sim {

namespace {

// snprintf cuts a text too long for the buffer instead of writing past it.
std::string Fixed(double v, int digits = 2) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// Rounds for display only, while the checks compare the exact share: 16 of 23 levels is 0.696,
// which prints as "70 %" yet does not reach 0.7.
std::string Percent(double share) { return Fixed(share * 100, 0) + " %"; }

// Career summaries of one profile, by level.
std::vector<const Summary*> Career(const std::vector<Summary>& all, const std::string& profile, int from = 1,
                                   int to = 1000) {
    // The pointers lead into the caller's vector, which must outlive the list and stay unchanged.
    // Both level bounds are inclusive, and the order of the rows is kept.
    std::vector<const Summary*> out;
    for (const auto& s : all)
        if (s.mode == 1 && s.profile == profile && s.level >= from && s.level <= to) out.push_back(&s);
    return out;
}

std::string Levels(const std::vector<int>& levels) {
    if (levels.empty()) return "none";
    std::string out;
    for (int l : levels) out += (out.empty() ? "" : ", ") + std::to_string(l);
    return out;
}

}  // namespace

// The map sorts its groups by profile name, then mode, then level. The separate order list
// restores the sequence in which profiles first appear in the runs, so that reports follow the
// caller's order and not the alphabet.
std::vector<Summary> Summarise(const std::vector<Run>& runs) {
    std::map<std::tuple<std::string, int, int>, std::vector<const ShiftResult*>> groups;
    std::vector<std::string> order;
    for (const auto& r : runs) {
        if (std::find(order.begin(), order.end(), r.profile) == order.end()) order.push_back(r.profile);
        // Shifts outside mode 1 are pooled under level 0, so each such mode gives one row per
        // profile whatever level its setup names.
        const int level = r.result.setup.mode == 1 ? r.result.setup.level : 0;
        groups[{r.profile, r.result.setup.mode, level}].push_back(&r.result);
    }
    std::vector<Summary> out;
    for (const auto& profile : order)
        for (auto& [key, results] : groups) {
            if (std::get<0>(key) != profile) continue;
            Summary s;
            s.profile = profile;
            s.mode = std::get<1>(key);
            s.level = std::get<2>(key);
            s.runs = int(results.size());
            // Taken from the first shift, so the shifts of a group are expected to share one goal.
            // A group has at least one shift, because it is created by adding one.
            s.goal = results.front()->goal;
            // Starts far above any real ratio so that the first shift replaces it.
            s.minScoreOverGoal = 1e9;
            std::vector<int> stars;
            for (const auto* r : results) {
                stars.push_back(r->stars);
                // A shift without a goal counts as ratio 0, which avoids a division by zero.
                const double over = r->goal > 0 ? double(r->score) / r->goal : 0;
                s.winRate += r->won ? 1 : 0;
                s.stars += r->stars;
                s.threeStarRate += r->stars == 3 ? 1 : 0;
                s.scoreOverGoal += over;
                s.minScoreOverGoal = std::min(s.minScoreOverGoal, over);
                s.maxScoreOverGoal = std::max(s.maxScoreOverGoal, over);
                s.served += r->served;
                s.lost += r->lost;
                s.wrongTaps += r->wrongTaps;
                s.mealPoints += r->mealPoints;
                s.tipPoints += r->tipPoints;
                s.score += r->score;
                s.seconds = std::max(s.seconds, r->seconds);
            }
            // The median needs sorted values: stars 3, 0, 3, 2 become 0, 2, 3, 3, and index (4 -
            // 1) / 2 = 1 gives 2.
            std::sort(stars.begin(), stars.end());
            // With an even count the lower middle: three stars are typical only
            // when most shifts earn them.
            s.typicalStars = stars[(stars.size() - 1) / 2];
            const double n = s.runs;
            // Turns the sums into means. The lowest and highest ratio, the longest time and the
            // typical stars are left out because they are not sums; a new summed field must be
            // added here.
            for (double* v : {&s.winRate, &s.stars, &s.threeStarRate, &s.scoreOverGoal, &s.served, &s.lost,
                              &s.wrongTaps, &s.mealPoints, &s.tipPoints, &s.score})
                *v /= n;
            out.push_back(s);
        }
    return out;
}

bool PrintChecks(const std::vector<Check>& checks) {
    bool allMet = true;
    for (const auto& c : checks) {
        std::printf("%s  %s (%s)\n",
                    !c.judged  ? "n/a   "
                        : c.ok ? "met   "
                               : "MISSED",
                    c.point.c_str(), c.figure.c_str());
        // A point that was not judged cannot spoil the result, and an empty list counts as met.
        allMet = allMet && (c.ok || !c.judged);
    }
    return allMet;
}

// Each block first asks Career for the rows it needs and adds nothing when there are none, so the
// number of checks varies with the run. Figures over several levels weigh every level equally,
// however many shifts each one had.
std::vector<Check> CheckCurve(const std::vector<Summary>& all) {
    std::vector<Check> checks;
    auto levelsWhere = [](const std::vector<const Summary*>& levels, auto pred) {
        std::vector<int> out;
        for (const auto* s : levels)
            if (pred(*s)) out.push_back(s->level);
        return out;
    };
    // Tests for an empty list so that no levels give 0 and not a division by zero.
    auto share = [](const std::vector<int>& hits, const std::vector<const Summary*>& levels) {
        return levels.empty() ? 0.0 : double(hits.size()) / double(levels.size());
    };

    // A share of wins is judged over enough shifts of each level, or not at all.
    auto winsEvery = [&](const std::string& point, const std::vector<const Summary*>& levels, double rate, int shifts) {
        // front() needs at least one level, which the callers ensure by testing for an empty list
        // first. The level with the fewest shifts decides: if one level has 3 shifts and 4 are
        // needed, the whole point goes unjudged, even if the others have 20.
        int fewest = levels.front()->runs;
        for (const auto* s : levels) fewest = std::min(fewest, s->runs);
        if (fewest < shifts) {
            checks.push_back({point, true,
                              "not judged: " + std::to_string(fewest) + " shifts a level, it needs " +
                                  std::to_string(shifts) + " (more --seeds or --worlds)",
                              false});
            return;
        }
        // Exactly the required rate passes: with 0.9 asked, 9 wins of 10 are enough, while 17 of
        // 20 (0.85) puts the level on the list.
        auto missed = levelsWhere(levels, [rate](const Summary& s) { return s.winRate < rate; });
        checks.push_back({point, missed.empty(), "levels below: " + Levels(missed)});
    };
    if (auto ramp = Career(all, "new", 1, 10); !ramp.empty())
        winsEvery("the new player wins every level up to 10 (in 9 shifts of 10)", ramp, kOnRampWinRate, kOnRampShifts);
    if (auto avg = Career(all, "average"); !avg.empty())
        winsEvery("the average player wins every level (in 3 shifts of 4)", avg, kEveryLevelWinRate, kEveryLevelShifts);
    if (auto early = Career(all, "average", 1, 5); !early.empty()) {
        double worst = 0;
        // The worst case is the highest mean here, as this point guards against goals that are too
        // easy.
        for (const auto* s : early) worst = std::max(worst, s->scoreOverGoal);
        checks.push_back({"the average player scores at most 3 times the goal on levels 1 to 5", worst <= 3,
                          "highest mean score / goal " + Fixed(worst)});
    }
    if (auto skilled = Career(all, "skilled"); !skilled.empty()) {
        // A level counts when its median shift has three stars, so a few weak shifts do not remove
        // it.
        auto three = levelsWhere(skilled, [](const Summary& s) { return s.typicalStars == 3; });
        checks.push_back({"the skilled player earns three stars on at least 70 % of the levels",
                          share(three, skilled) >= 0.7, Percent(share(three, skilled)) + " of the levels"});
        if (auto last = Career(all, "skilled", 60, 60); !last.empty())
            checks.push_back({"the skilled player earns three stars on level 60", last[0]->typicalStars == 3,
                              Percent(last[0]->threeStarRate) + " of its shifts"});
    }
    if (auto late = Career(all, "average", 40); !late.empty()) {
        auto three = levelsWhere(late, [](const Summary& s) { return s.typicalStars == 3; });
        checks.push_back({"the average player earns three stars on at most a third of the levels from 40 on",
                          share(three, late) <= 1.0 / 3,
                          Percent(share(three, late)) + " of the levels: " + Levels(three)});
    }
    if (auto late = Career(all, "new", 40); !late.empty()) {
        // As the lower middle is used, half the shifts lost is enough: stars 0, 0, 1, 2 give a
        // typical 0.
        auto lost = levelsWhere(late, [](const Summary& s) { return s.typicalStars == 0; });
        double angry = 0;
        for (const auto* s : late) angry += s->lost;
        // The mean of the levels' means: two levels with 0.5 and 1.7 lost customers a shift give
        // 1.1, which meets the point.
        angry /= double(late.size());
        checks.push_back({"the new player loses at least half of the levels from 40 on", share(lost, late) >= 0.5,
                          Percent(share(lost, late)) + " of the levels"});
        checks.push_back({"the new player meets angry customers from level 40 on", angry >= 1,
                          Fixed(angry, 1) + " angry customers a shift"});
    }
    // Only a complete set of 60 levels is summed, since a partial run would fall short merely for
    // lack of levels.
    if (auto avg = Career(all, "average"); avg.size() == 60) {
        double world = 0;
        for (const auto* s : avg) world += s->stars;
        checks.push_back({"the average player has the stars for the second world by the end of the first",
                          world >= GlobalVariables::kStarsForWorld2,
                          Fixed(world, 0) + " of " + std::to_string(GlobalVariables::kStarsForWorld2)});
        // The second world is not played but assumed to yield as much as the first: a mean of 2.1
        // stars a level makes 126 for one world and 252 for two.
        checks.push_back({"the average player has the stars for the third world by the end of the second",
                          2 * world >= GlobalVariables::kStarsForWorld3,
                          Fixed(2 * world, 0) + " of " + std::to_string(GlobalVariables::kStarsForWorld3)});
    }
    double longest = 0;
    // Each row already holds its longest shift, so this is the longest career shift of any
    // profile. The time attack is left out.
    for (const auto& s : all)
        if (s.mode == 1) longest = std::max(longest, s.seconds);
    if (longest > 0) checks.push_back({"a shift lasts at most 120 s", longest <= 120, Fixed(longest, 1) + " s"});
    if (auto avg = Career(all, "average"); !avg.empty()) {
        // Starts at a share of 1, so a level is named only if its share lies below that. Levels
        // with score 0 are passed over to avoid dividing by it. Mean meal points of 60 in a mean
        // score of 150 give 0.4 and miss the point.
        double least = 1;
        int at = 0;
        for (const auto* s : avg)
            if (s->score > 0 && s->mealPoints / s->score < least) least = s->mealPoints / s->score, at = s->level;
        checks.push_back({"meal points are at least half of the average player's score", least >= 0.5,
                          "least " + Percent(least) + (at ? " (level " + std::to_string(at) + ")" : "")});
    }
    return checks;
}

// The column names and the values below are matched by position alone, so both must change
// together. Profile names are written unquoted and must not contain a comma. Rows of every mode
// are included.
std::string Csv(const std::vector<Summary>& all) {
    std::ostringstream out;
    out << "profile,mode,level,goal,runs,win_rate,stars,three_star_rate,score_over_goal,min_score_over_goal,"
           "served,lost,wrong_taps,meal_points,tip_points,score,seconds\n";
    for (const auto& s : all)
        out << s.profile << ',' << s.mode << ',' << s.level << ',' << s.goal << ',' << s.runs << ',' << Fixed(s.winRate)
            << ',' << Fixed(s.stars) << ',' << Fixed(s.threeStarRate) << ',' << Fixed(s.scoreOverGoal) << ','
            << Fixed(s.minScoreOverGoal) << ',' << Fixed(s.served, 1) << ',' << Fixed(s.lost, 1) << ','
            << Fixed(s.wrongTaps, 1) << ',' << Fixed(s.mealPoints, 1) << ',' << Fixed(s.tipPoints, 1) << ','
            << Fixed(s.score, 1) << ',' << Fixed(s.seconds, 1) << '\n';
    return out.str();
}

std::string Markdown(const std::vector<Summary>& all, const std::vector<Check>& checks, const std::string& how) {
    std::ostringstream out;
    out << "# The level curve, played by the simulated player\n\n" << how << "\n\n";
    out << "## The points of the curve\n\n| Point | Met | Measured |\n|---|---|---|\n";
    for (const auto& c : checks)
        out << "| " << c.point << " | "
            << (!c.judged  ? "not judged"
                    : c.ok ? "yes"
                           : "**no**")
            << " | " << c.figure << " |\n";
    out << "\n![The level curve](level_curve.png)\n";

    // Collects the profiles in order of first appearance, which sets the order of the report's
    // sections.
    std::vector<std::string> profiles;
    for (const auto& s : all)
        if (std::find(profiles.begin(), profiles.end(), s.profile) == profiles.end()) profiles.push_back(s.profile);
    for (const auto& p : profiles) {
        out << "\n## " << p << "\n\n"
            << "| Level | Goal | Won | Stars | 3 stars | Score / goal (lowest) | Served | Lost | Wrong taps | Meal | "
               "Tips |\n"
            << "|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (const auto& s : all) {
            if (s.profile != p) continue;
            if (s.mode != 1) continue;
            out << "| " << s.level << " | " << s.goal << " | " << Percent(s.winRate) << " | " << Fixed(s.stars, 1)
                << " | " << Percent(s.threeStarRate) << " | " << Fixed(s.scoreOverGoal) << " ("
                << Fixed(s.minScoreOverGoal) << ") | " << Fixed(s.served, 1) << " | " << Fixed(s.lost, 1) << " | "
                << Fixed(s.wrongTaps, 1) << " | " << Fixed(s.mealPoints, 0) << " | " << Fixed(s.tipPoints, 0) << " |\n";
        }
        // Time attack rows have no level to show in the table, so they follow it as a sentence;
        // the leading line break ends the table.
        for (const auto& s : all)
            if (s.profile == p && s.mode == 2)
                out << "\nTime attack (" << s.runs << " shifts): " << Fixed(s.served, 1) << " orders served, "
                    << Fixed(s.wrongTaps, 1) << " wrong taps, " << Fixed(s.score, 0)
                    << " points, the clock lasting up to " << Fixed(s.seconds, 0) << " s.\n";
    }
    return out.str();
}

}  // namespace sim
