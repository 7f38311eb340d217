#pragma once

// The simulated player in the rush: plays shifts on the rush's model as a
// person of a given skill would (reading orders, tapping at their pace,
// choosing whom to serve, watching the grill now and then), and plays the
// rush from level 1 as a campaign: retrying lost levels, taking the easier
// shift when offered, buying the cheapest upgrade it can after each shift,
// with the menus' time between shifts.

#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/RushShift.hpp"

namespace sim {

struct RushProfile {
    std::string name;
    double readSeconds = 0;  // to read an order the first time
    double tapSeconds = 0;  // between taps
    double wrongRate = 0;  // share of taps on a wrong button
    bool leastPatientFirst = false;  // else the one being served, then the first seated
    bool cookAhead = false;  // starts patties before a plate needs them
    double grillLookSeconds = 0;  // how often they look at the grill while busy elsewhere
};

const std::vector<RushProfile>& RushProfiles();
const RushProfile* FindRushProfile(const std::string& name);

// One shift played to its end; the same seed gives the same shift.
RushShift::Result PlayRushShift(const RushTable& table, const RushShift::Setup& setup, const RushProfile& player,
                                uint64_t seed);

// The same shift played on the kitchen scene (the shipped table), pressing the
// buttons a player would; upgrades holds each upgrade's level, in the table's
// order. error says why a shift could not be played (the result is empty then).
RushShift::Result PlayRushShiftInKitchen(const RushShift::Setup& setup, const std::vector<int>& upgrades,
                                         const RushProfile& player, uint64_t seed, std::string* error = nullptr);

struct CampaignOptions {
    bool upgrades = true;  // buys the cheapest affordable upgrade after each shift
    bool easier = true;  // takes the easier shift when a level offers it
    int toLevel = 30;
    double menuSeconds = 25;  // of menus around each shift
    int mostShifts = 150;
    bool inKitchen = false;  // each shift on the kitchen scene, not on the model alone
};

struct CampaignShift {
    int level = 0;
    bool firstTry = false;
    RushShift::Result result;
    double minutes = 0;  // of play, menus included, once this shift is over
    int coins = 0;  // the balance after it (and after any purchase)
    std::string bought;  // the upgrade bought after it, if any
    int price = 0;
};

struct Campaign {
    std::string profile;
    uint64_t seed = 0;
    CampaignOptions options;
    std::vector<CampaignShift> shifts;
    // Minutes of play when level n was first won (index n), 0 when never.
    std::vector<double> wonAt;
    bool usedEasier = false;
    std::string error;  // a shift that could not be played ends the campaign
    int boughtLevels = 0;
};

Campaign PlayCampaign(const RushTable& table, const RushProfile& player, const CampaignOptions& options, uint64_t seed);

}  // namespace sim
