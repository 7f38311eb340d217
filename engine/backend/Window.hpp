#pragma once

#include <string>

#include "engine/Engine.hpp"

// The desktop front end: a resizable window showing the 1920 x 1080
// reference screen letterboxed, mouse and touch taps, the back key (Escape,
// Android back), F11 or Alt+Enter for full screen, and sound through
// SDL_mixer (silent with one log line when there is no sound device).

// True when a window can be opened (a display is there); leaves SDL's video
// started for RunWindow.
bool DisplayAvailable();

// Creates the engine, loads build scene 0 and runs the window at 60 frames
// a second until the game quits or the window closes. With withDriver the
// scripted driver's commands are read from standard input on a thread and
// run on the main thread between frames, one reply line each on standard
// output; the end of standard input ends the game.
int RunWindow(const EngineOptions& options, bool withDriver);

// Draws the current frame of Engine::Current() with the software renderer
// on an off-screen 1920 x 1080 surface and writes it as a PNG. Returns ""
// or the reason it failed.
std::string ScreenshotHeadless(const std::string& path);
