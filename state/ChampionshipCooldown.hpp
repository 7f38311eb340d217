#pragma once

// The championship's rest, shared by the cool-down clock in the main menu
// (Timer), the championship's end, the quit-time save, the pause-time save of
// the daily rewards and the advert reward.
//
// The store keeps the rest as a pair: "ChefTimer" seconds left as of the
// moment "VremeQuit" (local time), with the same moment in UTC beside it
// ("VremeQuitUtc"). Whoever writes one writes all (StoreRest), so that they
// always describe one moment and no served time is counted twice. The time
// since then counts as it really passed: never below nothing (a clock set
// back, a zone further west), so a rest never grows.
namespace ChampionshipCooldown {
constexpr float kRestSeconds = 7200;  // the rest after each championship

// The cool-down clock's class-level counterTime: seconds left while the clock
// counts in the main menu. It starts at 0, "no rest running", not at the
// length of a rest: a process that never saw a championship must not store
// two hours of rest at quit.
float& counterTime();
// True while a Timer in the loaded scene counts counterTime down; otherwise
// counterTime may be stale (the menu was left) and the store is the truth.
bool& counting();
// When the counting clock last took time off counterTime (WallClock::RealSeconds);
// 0 while no clock counts.
double& lastCounted();

// The rest running now: counterTime while the clock counts (less a stop or a
// sleep since its last tick that the tick has not taken off yet); otherwise
// what the stored pair has left now. Never below 0 nor above a whole rest (a device
// clock set back cannot lock the mode for longer than one rest).
float RestStillToRun();
// The rest the stored pair leaves at the current moment, or 0 without one.
float StoredRestNow();
// Writes "ChefTimer" = rest and "VremeQuit" = now together (no save).
void StoreRest(float rest);
}  // namespace ChampionshipCooldown
