#pragma once

// The championship's rest still to run, in seconds. counterTime() is the
// cool-down clock's class-level counterTime; the quit-time save and the advert
// reward reach it only through this accessor, so the value can move into the
// clock's own class without touching them.
//
// It starts at 0, "no rest running", not at the length of a rest: a process
// that never saw a championship must not store two hours of rest at quit, or
// an install that never played would find the mode locked after its first
// quit.
namespace ChampionshipCooldown {
constexpr float kRestSeconds = 7200;  // the rest after each championship
float& counterTime();

// What the quit-time save stores: counterTime while a rest runs in this
// process; otherwise what the stored rest ("ChefTimer" as of "VremeQuit") has
// left now, which covers a championship that ended after the clock last read
// the store and a rest carried over from an earlier run. Never below 0.
float RestStillToRun();
}  // namespace ChampionshipCooldown
