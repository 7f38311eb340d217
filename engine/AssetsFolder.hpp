#pragma once

#include <string>

// Where the running game finds its data (scenes, tables, pictures, sounds, the
// desktop host's settings). In this order: the folder named on the command
// line, the one named by $BURGER_ASSETS, the data folder installed beside the
// program (share/burger next to its bin/), and, only for a program
// still in the build folder it was built in, that build's source tree. A
// folder that is named but holds no data is a mistake, never passed over.
namespace AssetsFolder {

inline constexpr const char* kEnvironment = "BURGER_ASSETS";
// The file every data folder has: the list of scenes the game starts with.
inline constexpr const char* kMarker = "scenes/build.txt";

struct Places {
    std::string commandLine;  // --assets, or empty
    std::string environment;  // $BURGER_ASSETS, or empty
    std::string program;  // the running program's file
    std::string installed;  // the installed data folder, relative to the program's folder
    std::string buildFolder;  // where the program was built; empty leaves the source tree out
    std::string sourceTree;  // that build's assets/
};

struct Choice {
    std::string dir;  // empty when there is none
    std::string how;  // which place it is, for the log
    std::string error;  // one line when dir is empty
    bool named = false;  // the error is about a folder the player named
};

bool Holds(const std::string& dir);
Choice Choose(const Places& places);
// The running program's file (from /proc/self/exe), or "" when unknown.
std::string RunningProgram();

}  // namespace AssetsFolder
