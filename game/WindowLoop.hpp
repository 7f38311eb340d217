#pragma once

#include <chrono>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Translator.hpp"

class HostActivity;

// The window's title, and the title of the game's message boxes.
inline constexpr const char* kGameTitle = N_("汉堡大师");  // plain UTF-8: SDL takes char, not char8_t

// The application's loop in a window: creates the engine on the given host,
// loads build scene 0 and runs 60 frames a second until the game quits or
// the window closes. Mouse and touch taps, the back key (Escape, Android
// back), F11 or Alt+Enter for full screen, and sound through SDL_mixer
// (silent with one log line when there is no sound device). With withDriver
// the scripted driver's commands are read from standard input on a thread
// and run on the main thread between frames, one reply line each on standard
// output; the end of standard input ends the game. The log's "first frame
// drawn" line counts from started (the program's start).
int RunWindow(const EngineOptions& options, HostActivity& host, bool withDriver,
              std::chrono::steady_clock::time_point started);

// Starts decoding the first scene's pictures on a worker thread, for the
// next RunWindow to draw its first frame with ("" lets go of them).
void DecodeAhead(const std::string& assetsDir);
