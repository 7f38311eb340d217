#pragma once

#include <string>
#include <string_view>
#include <vector>

// The engine's log: every line goes to the log file in the data folder once
// one is opened and to an in-memory tail the driver reads. Standard error
// shows warnings and errors only, unless asked for everything (SetVerbose:
// BURGER_VERBOSE=1 or --verbose). Lines may be written from any thread.
namespace Log {
void Line(std::string_view text);
// A warning or an error: shown on standard error as well.
void Warning(std::string_view text);
void OpenFile(const std::string& path);
void CloseFile();
// Standard error off entirely (tests), or back on.
void SetEcho(bool toStderr);
// Every line on standard error, not only warnings and errors.
void SetVerbose(bool everything);
// Lines written since the last call.
std::vector<std::string> TakeRecent();
}  // namespace Log

// Game code writes diagnostics through this, as the game's authors did.
inline void Debug(std::string_view text) { Log::Line(text); }
