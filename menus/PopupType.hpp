#pragma once

// The values of MenuManager::popupType, the back key's state. The same number
// names different screens in the two scenes, hence two sets. The field stays a
// plain int: scene buttons pass these numbers to ChangePopUpType.
namespace PopupType {
// "MainScene"
inline constexpr int Home = 1;
inline constexpr int Shop = 2;
inline constexpr int OfferWall = 3;
inline constexpr int Settings = 4;
inline constexpr int Interstitial = 5;
inline constexpr int WorldChooser = 6;
inline constexpr int LevelSelector = 7;
inline constexpr int RatePrompt = 9;
inline constexpr int ShopMessage = 10;
// A refused tap's message over whatever screen was in front (ShowRefusalMessage).
inline constexpr int Message = 11;
inline constexpr int DailyOrders = 12;
inline constexpr int Achievements = 13;
inline constexpr int RushShop = 14;

// "GamePlay"
inline constexpr int NoBackAction = 0;  // shift starting, or a result screen shown
inline constexpr int ShiftRunning = 1;
inline constexpr int Paused = 2;
inline constexpr int OpensShop = 3;
inline constexpr int Leaderboard = 4;
inline constexpr int ChampionshipMessage = 5;
// A refused tap's message over the kitchen; a running shift holds meanwhile.
inline constexpr int KitchenMessage = 6;
}  // namespace PopupType
