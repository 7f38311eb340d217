/*
 * Keeps the two language buttons in step with the translator. A tap plays the click, hands the
 * choice to LanguageChoice and redraws at once; Update compares the translator's epoch with the
 * last one drawn and redraws only when they differ.
 */
#include "menus/LanguageSettings.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Translator.hpp"
#include "menus/SoundManager.hpp"
#include "state/LanguageChoice.hpp"

void LanguageSettings::Start() { ShowChosen(); }

// The language may change elsewhere too (the driver, a --lang run).
void LanguageSettings::Update() {
    if (Engine::Current().translator().epoch() != shownEpoch_) ShowChosen();
}

void LanguageSettings::ShowChosen() {
    const Translator& translator = Engine::Current().translator();
    // Noted on each redraw, whoever asked for it, so Update stays idle until the epoch moves
    // again.
    shownEpoch_ = translator.epoch();
    const bool english = translator.language() == Language::English;
    // English is the only language tested for: with any other, the Chinese button wears
    // chosenSprite.
    SetSprite(chineseButton.get(), english ? otherSprite : chosenSprite);
    SetSprite(englishButton.get(), english ? chosenSprite : otherSprite);
}

void LanguageSettings::UseChinese() {
    SoundManager::Do(&SoundManager::Play_ButtonClick);
    LanguageChoice::Choose(Language::Chinese);
    ShowChosen();
}

void LanguageSettings::UseEnglish() {
    SoundManager::Do(&SoundManager::Play_ButtonClick);
    LanguageChoice::Choose(Language::English);
    ShowChosen();
}

BURGER_COMPONENT(LanguageSettings) {
    b.Field("chineseButton", &LanguageSettings::chineseButton);
    b.Field("englishButton", &LanguageSettings::englishButton);
    b.Field("chosenSprite", &LanguageSettings::chosenSprite);
    b.Field("otherSprite", &LanguageSettings::otherSprite);
    b.Operation("UseChinese", &LanguageSettings::UseChinese);
    b.Operation("UseEnglish", &LanguageSettings::UseEnglish);
}
