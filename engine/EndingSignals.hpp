#pragma once

#include <functional>
#include <string>

// The signals that end the game from outside: a terminal closed (SIGHUP),
// Ctrl+C or Ctrl+\ (SIGINT, SIGQUIT), a kill or a session's end (SIGTERM),
// and the user signals and the alarm, whose default is to end the process.
// The handler only passes the signal's number to a thread of the game's own,
// so that the quit-time save runs as game code, never inside a handler.
// Programs the game starts get the system's defaults back when they start.
namespace EndingSignals {
// Installs the handler: call it early in main, before the window front end
// (which then leaves SIGINT and SIGTERM to it).
void Catch();
// Starts the thread that takes them; onSignal runs on it, once per signal
// taken, with the signal's number. Without onSignal a signal taken waits in
// Pending for a loop that looks each frame.
void Listen(std::function<void(int)> onSignal = {});
// The signal taken and not yet handled (0: none); reading it clears it.
int Pending();
// The signal's name as a log line gives it ("SIGHUP").
std::string Name(int signal);
}  // namespace EndingSignals
