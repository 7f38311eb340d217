#pragma once

#include <optional>

#include "engine/Translator.hpp"

// Which language the game shows. The first start takes the desktop's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and stores it as "Language"; later
// starts show the stored one, and the player changes it in the settings.
// --lang sets it for one run without storing it.
namespace LanguageChoice {
// --lang's language for this run, if given (reset by tests).
inline std::optional<Language> forThisRun;
// At start, and again once a busy store has been read: the run's language,
// else the stored one, else the desktop's (then stored). Nothing is read or
// written while the store is busy.
void Apply();
// The player's choice: shown at once and stored.
void Choose(Language language);
}  // namespace LanguageChoice
