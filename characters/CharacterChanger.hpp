#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// Dresses the jointed customer figure on "CharacterHolder" as one customer look.
class CharacterChanger : public Component {
public:
    // One look's pictures, in this field order.
    struct CharacterStruct {
        Sprite head, body, upperArm, lowerArm, neck, fist1, fist2, leg, eyeOutlineNormal, eyeWhiteNormal, eyeOutlineMad,
            eyeWhiteMad, eyeLidOpen, eyeLidClosed, mouthSad, mouthNormal, mouthMad, mouthHappy, eyeBall, eyeBag,
            eyeBrown, nose, whiteCircle, downAccessory, upAccessory;
    };
    // The figure's image slots, in this field order (objects carrying an Image).
    struct CharacterSprites {
        ObjectRef head, body, neck, upperArmLeft, upperArmRight, lowerArmLeft, lowerArmRight, handLeft, handLeft2,
            handRight, handRight2, legRight, legLeft, EyeRightWhiteNormal, EyeBallRightNormal, EyeRightOutlineNormal,
            EyeClosedRight1Normal, EyeClosedRight2Normal, EyeRightWhiteMad, EyeBallRightMad, EyeRightOutlineMad,
            EyeBrowRightMad, EyeBagRightMad, EyeLeftWhiteNormal, EyeBallLeftNormal, EyeLeftOutlineNormal,
            EyeClosedLeft1Normal, EyeClosedLeft2Normal, EyeLeftWhiteMad, EyeBallLeftMad, EyeLeftOutlineMad,
            EyeBrowLeftMad, EyeBagLeftMad, mouthSad, mouthNormal, mouthMad, mouthHappy, nose, shadowBig,
            shadowSmallLeft, shadowSmallRight, downAccessory, upAccessory;
    };
    static constexpr int spritesPerLook = 25;
    static constexpr int imageSlots = 43;
    // 7 customer types wear 3 looks each.
    static constexpr int numberOfLooks = 21;

    std::vector<CharacterStruct> ListOfCharacters;
    CharacterSprites CharacterReferences;

    void ChangeCharacter(int number);

    // Field names in order, as the scene and the picture names use them.
    static const std::vector<std::string>& StructFieldNames();
    static const std::vector<std::string>& SlotFieldNames();
    // Scene text forms: looks separated by ";", each 25 sprite names in
    // field order; the slots are 43 object paths in slot order.
    static std::string ParseLooks(std::vector<CharacterStruct>& looks, std::string_view text);
    static std::string FormatLooks(const std::vector<CharacterStruct>& looks);
    static std::string ParseSlots(CharacterSprites& slots, std::string_view text);
    static std::string FormatSlots(const CharacterSprites& slots);
};
