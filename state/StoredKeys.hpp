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
inline constexpr const char* ChefPlayed = "ChefPlayed";
inline constexpr const char* BoostHints = "BoostHints";
inline constexpr const char* BoostMagnet = "BoostMagnet";
inline constexpr const char* BoostHappines = "BoostHappines";
inline constexpr const char* PowerUpFreezeTime = "PowerUpFreezeTime";
inline constexpr const char* PowerUpAddTime = "PowerUpAddTime";
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicOn = "MusicOn";
inline constexpr const char* AppStartedNumber = "appStartedNumber";
inline constexpr const char* AlreadyRated = "alreadyRated";
inline constexpr const char* LevelReward = "LevelReward";
inline constexpr const char* PrivacyAgreed = "Agree to the privacy policy";
}  // namespace StoredKey
