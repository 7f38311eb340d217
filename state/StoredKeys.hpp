#pragma once

// Every key of the stored progress, spelled exactly as the store holds it:
// a player's saved file depends on these texts (blanks and misspellings too).
namespace StoredKey {
inline constexpr const char* Coins = "coins";
inline constexpr const char* TutorialPassed = "tutorialPassed";
inline constexpr const char* NumberOfWorldUnlocked = "numberOfWorldUnlocked";
inline constexpr const char* NumberOfLvl = "numberOfLvl";
inline constexpr const char* NumberOfUnlockedIngredients = "numberOfUnlockedIngredients";
inline constexpr const char* NumberOfUnlockedSideFoods = "numberOfUnlockedSideFoods";
// Each of the three ends in one blank.
inline constexpr const char* MaxLevelWorld1 = "maxLevelWorld1 ";
inline constexpr const char* MaxLevelWorld2 = "maxLevelWorld2 ";
inline constexpr const char* MaxLevelWorld3 = "maxLevelWorld3 ";
inline constexpr const char* AllLevels = "AllLevels";
inline constexpr const char* ChefTimer = "ChefTimer";
inline constexpr const char* VremeQuit = "VremeQuit";
// The moment of "VremeQuit" in seconds of UTC, with the "VremeQuit" text it
// was written with: the rest's elapsed time then survives a change of zone or
// of summer time.
inline constexpr const char* VremeQuitUtc = "VremeQuitUtc";
inline constexpr const char* ChefPlayed = "ChefPlayed";
inline constexpr const char* BoostHints = "BoostHints";
inline constexpr const char* BoostMagnet = "BoostMagnet";
inline constexpr const char* BoostHappines = "BoostHappines";
// Coins paid for boosts of a shift that has not started yet: stored in the
// same save as the payment, so whatever ends the game before the shift starts,
// the next start gives them back.
inline constexpr const char* BoostsPaidUnplayed = "BoostsPaidUnplayed";
inline constexpr const char* PowerUpFreezeTime = "PowerUpFreezeTime";
inline constexpr const char* PowerUpAddTime = "PowerUpAddTime";
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicOn = "MusicOn";
inline constexpr const char* AppStartedNumber = "appStartedNumber";
inline constexpr const char* AlreadyRated = "alreadyRated";
inline constexpr const char* LevelReward = "LevelReward";
inline constexpr const char* PrivacyAgreed = "Agree to the privacy policy";
// The latest calendar day the daily figures have counted (a day number).
inline constexpr const char* LastDayCounted = "Last day counted";
// The UTC minute (since 0001-01-01) at which that day began locally.
inline constexpr const char* LastDayCountedUtc = "Last day counted UTC";
// The daily orders: the day of the set, and its three orders as
// "id:progress:flags" joined by ";" (flags: d done, r rerolled, c collected).
inline constexpr const char* DailyOrdersDay = "Daily orders day";
inline constexpr const char* DailyOrders = "Daily orders";
// The weekly card: its first day, the days of it on which every daily order was
// done (a bit per day), and whether it has paid.
inline constexpr const char* WeeklyCardStart = "Weekly card start";
inline constexpr const char* WeeklyCardDays = "Weekly card days";
inline constexpr const char* WeeklyCardPaid = "Weekly card paid";
// Lifetime tallies the achievements read ("Tally served", ...), and the
// achievements earned and those collected, their ids joined by ";".
inline constexpr const char* TallyPrefix = "Tally ";
inline constexpr const char* AchievementsDone = "Achievements done";
inline constexpr const char* AchievementsCollected = "Achievements collected";
// The career wins with three stars in a row so far, and the last day played.
inline constexpr const char* ThreeStarRun = "Three-star run";
inline constexpr const char* LastDayPlayed = "Last day played";
// The time attack's best per world ("Time attack best 1") and the bests of its
// last seven days ("Time attack week 1": "day:score" joined by ";").
inline constexpr const char* TimeAttackBestPrefix = "Time attack best ";
inline constexpr const char* TimeAttackWeekPrefix = "Time attack week ";
// "zh" or "en": the language the player reads.
inline constexpr const char* Language = "Language";
// The rush: the highest level opened, each level's best stars and lost tries
// since its last win (texts of 30 numbers joined by commas), the best combo
// ever and the patties burnt in all; each upgrade's level as "rush" and the
// upgrade's name ("rushGrill", "rushTray", "rushStools", "rushTipjar", "rushSauce").
inline constexpr const char* RushMaxLevel = "rushMaxLevel";
inline constexpr const char* RushStars = "rushStars";
inline constexpr const char* RushLostTries = "rushLostTries";
inline constexpr const char* RushBestCombo = "rushBestCombo";
inline constexpr const char* RushBurntPatties = "rushBurntPatties";
inline constexpr const char* RushUpgradePrefix = "rush";
}  // namespace StoredKey
