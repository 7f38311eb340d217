/*
 * Sets the language of the engine's translator: Apply goes through its sources in order and
 * returns at the first that gives one, while Choose replaces them with the player's pick.
 */
#include "state/LanguageChoice.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/StoredKeys.hpp"

void LanguageChoice::Apply() {
    Translator& translator = Engine::Current().translator();
    if (forThisRun) {
        translator.Use(*forThisRun);
        return;
    }
    Store& store = Store::Current();
    if (store.busy()) {
        translator.Use(Languages::FromEnvironment());
        return;
    }
    const std::string stored = store.GetString(StoredKey::Language);
    if (auto language = Languages::Parse(stored)) {
        translator.Use(*language);
        return;
    }
    if (!stored.empty()) Log::Line("stored language \"" + stored + "\" is none of zh, en: the desktop's is taken");
    const Language desktop = Languages::FromEnvironment();
    translator.Use(desktop);
    store.SetString(StoredKey::Language, Languages::Code(desktop));
    store.Save();
}

void LanguageChoice::Choose(Language language) {
    // Apply prefers the run's language to the stored one, so keeping it would let the next Apply
    // undo the player's choice.
    forThisRun.reset();
    Engine::Current().translator().Use(language);
    Store& store = Store::Current();
    store.SetString(StoredKey::Language, Languages::Code(language));
    store.Save();
}
