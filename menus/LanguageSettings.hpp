#pragma once

#include "engine/Component.hpp"
#include "engine/Image.hpp"
#include "engine/Refs.hpp"

// The settings pop-up's language row, 中文 and English: a tap shows every
// text in that language at once and stores the choice. The button of the
// language shown wears chosenSprite, the other otherSprite.
class LanguageSettings : public Component {
public:
    ObjectRef chineseButton, englishButton;
    Sprite chosenSprite, otherSprite;

    void Start() override;
    void Update() override;
    void UseChinese();
    void UseEnglish();

private:
    void ShowChosen();
    uint64_t shownEpoch_ = 0;
};
