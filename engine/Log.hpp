#pragma once

#include <string>
#include <string_view>
#include <vector>

// The engine's log: every line goes to standard error, to the log file in the
// data folder once one is opened, and to an in-memory tail the driver reads.
namespace Log {
void Line(std::string_view text);
void OpenFile(const std::string& path);
void CloseFile();
void SetEcho(bool toStderr);
// Lines written since the last call.
std::vector<std::string> TakeRecent();
}  // namespace Log

// Game code writes diagnostics through this, as the game's authors did.
inline void Debug(std::string_view text) { Log::Line(text); }
