#pragma once

#include <optional>
#include <string_view>

// What the player does that the daily orders and the achievements count. The
// kitchen reports each through Progress; the tables name them by these texts.
enum class Feat {
    Served,  // an order served (career customers, time-attack tickets)
    TipsByHand,  // a tip tapped on the counter (not one Tip Master collects)
    CareerWins,  // a career level won
    ThreeStarWins,  // a career level won with three stars
    ThreeStarStreak,  // career levels won with three stars in a row (the longest run)
    TimeAttackRuns,  // a time attack played to its end
    TimeAttackScore,  // the score of one time attack (the best one)
    Championships,  // a championship judged
    ChampionshipFirsts,  // a championship won
    DaysPlayed,  // a day on which the game was played
    Stars,  // career stars held in all (read from the ledger)
    Worlds,  // worlds opened (read from the progress)
    RushCombo,  // the longest combo of one rush shift (the best one)
    RushCleanShifts,  // rush shifts won without a burnt patty
};

// How a feat's progress grows: Sum adds what each report brings; Best keeps the
// largest single report; Held reads the game's own state.
enum class FeatMeasure { Sum, Best, Held };

struct FeatInfo {
    Feat feat;
    std::string_view name;  // as the tables spell it
    FeatMeasure measure;
};

inline constexpr FeatInfo kFeats[] = {
    {Feat::Served, "served", FeatMeasure::Sum},
    {Feat::TipsByHand, "tipsByHand", FeatMeasure::Sum},
    {Feat::CareerWins, "careerWins", FeatMeasure::Sum},
    {Feat::ThreeStarWins, "threeStarWins", FeatMeasure::Sum},
    {Feat::ThreeStarStreak, "threeStarStreak", FeatMeasure::Best},
    {Feat::TimeAttackRuns, "timeAttackRuns", FeatMeasure::Sum},
    {Feat::TimeAttackScore, "timeAttackScore", FeatMeasure::Best},
    {Feat::Championships, "championships", FeatMeasure::Sum},
    {Feat::ChampionshipFirsts, "championshipFirsts", FeatMeasure::Sum},
    {Feat::DaysPlayed, "daysPlayed", FeatMeasure::Sum},
    {Feat::Stars, "stars", FeatMeasure::Held},
    {Feat::Worlds, "worlds", FeatMeasure::Held},
    {Feat::RushCombo, "rushCombo", FeatMeasure::Best},
    {Feat::RushCleanShifts, "rushCleanShifts", FeatMeasure::Sum},
};

inline const FeatInfo& InfoOf(Feat f) {
    for (const auto& i : kFeats)
        if (i.feat == f) return i;
    return kFeats[0];
}

inline std::optional<Feat> FeatNamed(std::string_view name) {
    for (const auto& i : kFeats)
        if (i.name == name) return i.feat;
    return std::nullopt;
}
