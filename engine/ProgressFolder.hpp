#pragma once

#include <string>

// The progress folder (the store, the log, the lock and the bundle cache):
// made ready before anything is written there. A missing folder is created
// with its missing parents; the folder itself is private to the player
// (0700), as are the files the game keeps in it (0600).
namespace ProgressFolder {

// Creates the folder when it is missing and checks that it can be written.
// False with one line saying why: a path that is not a folder, a folder that
// cannot be created or written.
bool Prepare(const std::string& dir, std::string& why);

// $XDG_DATA_HOME/burger-kitchen, else ~/.local/share/burger-kitchen. A
// relative XDG_DATA_HOME is ignored, as the XDG rule says; without HOME the
// home folder is the account's.
std::string Default();

}  // namespace ProgressFolder
