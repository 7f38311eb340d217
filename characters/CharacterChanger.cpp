/*
 * Puts the pictures of one customer look onto the image slots of the jointed figure, and converts
 * both the looks and the slots to and from their scene text. Two tables of member pointers drive
 * everything: kLookFields fixes the order of the pictures in the text, and kWear fixes the order
 * of the slots and says which picture each one wears. The scene text is parsed through the field
 * functions at the end, which fill ListOfCharacters and CharacterReferences; ChangeCharacter then
 * reads both. The order of the tables is therefore part of the scene format.
 */
#include "characters/CharacterChanger.hpp"

#include <array>

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"

namespace {
using Look = CharacterChanger::CharacterStruct;
using Slots = CharacterChanger::CharacterSprites;

// Position i here is the i-th name of a look in the scene text, so the order has to agree with
// StructFieldNames. An entry too many does not compile, but one too few would leave a null member
// pointer at the end, which ParseLooks and FormatLooks would then follow.
constexpr std::array<Sprite Look::*, CharacterChanger::spritesPerLook> kLookFields = {
    &Look::head,          &Look::body,        &Look::upperArm,    &Look::lowerArm,         &Look::neck,
    &Look::fist1,         &Look::fist2,       &Look::leg,         &Look::eyeOutlineNormal, &Look::eyeWhiteNormal,
    &Look::eyeOutlineMad, &Look::eyeWhiteMad, &Look::eyeLidOpen,  &Look::eyeLidClosed,     &Look::mouthSad,
    &Look::mouthNormal,   &Look::mouthMad,    &Look::mouthHappy,  &Look::eyeBall,          &Look::eyeBag,
    &Look::eyeBrown,      &Look::nose,        &Look::whiteCircle, &Look::downAccessory,    &Look::upAccessory};

// Each image slot with the picture of the look it wears; left and right
// share one picture, the eyeball serves both eyes and all shadows take the circle.
struct SlotWear {
    // Both members are pointers to fields, not to objects, so one constant table serves every
    // figure and every look.
    ObjectRef Slots::*slot;
    Sprite Look::*sprite;
};
// The 43 slots draw on 25 pictures, so several rows name the same one: eyeBall appears four times,
// for the left and right eye in the normal and the mad face. The row order is also the order of
// the paths in ParseSlots and FormatSlots and has to agree with SlotFieldNames; swapping two rows
// would send existing scene paths to the wrong slots.
constexpr std::array<SlotWear, CharacterChanger::imageSlots> kWear = {{
    {&Slots::head, &Look::head},
    {&Slots::body, &Look::body},
    {&Slots::neck, &Look::neck},
    {&Slots::upperArmLeft, &Look::upperArm},
    {&Slots::upperArmRight, &Look::upperArm},
    {&Slots::lowerArmLeft, &Look::lowerArm},
    {&Slots::lowerArmRight, &Look::lowerArm},
    {&Slots::handLeft, &Look::fist1},
    {&Slots::handLeft2, &Look::fist2},
    {&Slots::handRight, &Look::fist1},
    {&Slots::handRight2, &Look::fist2},
    {&Slots::legRight, &Look::leg},
    {&Slots::legLeft, &Look::leg},
    {&Slots::EyeRightWhiteNormal, &Look::eyeWhiteNormal},
    {&Slots::EyeBallRightNormal, &Look::eyeBall},
    {&Slots::EyeRightOutlineNormal, &Look::eyeOutlineNormal},
    {&Slots::EyeClosedRight1Normal, &Look::eyeLidOpen},
    {&Slots::EyeClosedRight2Normal, &Look::eyeLidClosed},
    {&Slots::EyeRightWhiteMad, &Look::eyeWhiteMad},
    {&Slots::EyeBallRightMad, &Look::eyeBall},
    {&Slots::EyeRightOutlineMad, &Look::eyeOutlineMad},
    {&Slots::EyeBrowRightMad, &Look::eyeBrown},
    {&Slots::EyeBagRightMad, &Look::eyeBag},
    {&Slots::EyeLeftWhiteNormal, &Look::eyeWhiteNormal},
    {&Slots::EyeBallLeftNormal, &Look::eyeBall},
    {&Slots::EyeLeftOutlineNormal, &Look::eyeOutlineNormal},
    {&Slots::EyeClosedLeft1Normal, &Look::eyeLidOpen},
    {&Slots::EyeClosedLeft2Normal, &Look::eyeLidClosed},
    {&Slots::EyeLeftWhiteMad, &Look::eyeWhiteMad},
    {&Slots::EyeBallLeftMad, &Look::eyeBall},
    {&Slots::EyeLeftOutlineMad, &Look::eyeOutlineMad},
    {&Slots::EyeBrowLeftMad, &Look::eyeBrown},
    {&Slots::EyeBagLeftMad, &Look::eyeBag},
    {&Slots::mouthSad, &Look::mouthSad},
    {&Slots::mouthNormal, &Look::mouthNormal},
    {&Slots::mouthMad, &Look::mouthMad},
    {&Slots::mouthHappy, &Look::mouthHappy},
    {&Slots::nose, &Look::nose},
    {&Slots::shadowBig, &Look::whiteCircle},
    {&Slots::shadowSmallLeft, &Look::whiteCircle},
    {&Slots::shadowSmallRight, &Look::whiteCircle},
    {&Slots::downAccessory, &Look::downAccessory},
    {&Slots::upAccessory, &Look::upAccessory},
}};

// Strips spaces and tabs only; a line break stays. The result is a view into the caller's text, so
// it must not outlive that text, and a blank input gives an empty view.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}
}  // namespace

// Built on the first call and kept for the whole run, so callers may hold on to the reference. The
// order repeats kLookFields, and a change to one needs the same change to the other.
const std::vector<std::string>& CharacterChanger::StructFieldNames() {
    static const std::vector<std::string> names = {
        "head",          "body",        "upperArm",    "lowerArm",         "neck",
        "fist1",         "fist2",       "leg",         "eyeOutlineNormal", "eyeWhiteNormal",
        "eyeOutlineMad", "eyeWhiteMad", "eyeLidOpen",  "eyeLidClosed",     "mouthSad",
        "mouthNormal",   "mouthMad",    "mouthHappy",  "eyeBall",          "eyeBag",
        "eyeBrown",      "nose",        "whiteCircle", "downAccessory",    "upAccessory"};
    return names;
}

// The order repeats kWear, whose rows pair these slots with their pictures.
const std::vector<std::string>& CharacterChanger::SlotFieldNames() {
    static const std::vector<std::string> names = {"head",
                                                   "body",
                                                   "neck",
                                                   "upperArmLeft",
                                                   "upperArmRight",
                                                   "lowerArmLeft",
                                                   "lowerArmRight",
                                                   "handLeft",
                                                   "handLeft2",
                                                   "handRight",
                                                   "handRight2",
                                                   "legRight",
                                                   "legLeft",
                                                   "EyeRightWhiteNormal",
                                                   "EyeBallRightNormal",
                                                   "EyeRightOutlineNormal",
                                                   "EyeClosedRight1Normal",
                                                   "EyeClosedRight2Normal",
                                                   "EyeRightWhiteMad",
                                                   "EyeBallRightMad",
                                                   "EyeRightOutlineMad",
                                                   "EyeBrowRightMad",
                                                   "EyeBagRightMad",
                                                   "EyeLeftWhiteNormal",
                                                   "EyeBallLeftNormal",
                                                   "EyeLeftOutlineNormal",
                                                   "EyeClosedLeft1Normal",
                                                   "EyeClosedLeft2Normal",
                                                   "EyeLeftWhiteMad",
                                                   "EyeBallLeftMad",
                                                   "EyeLeftOutlineMad",
                                                   "EyeBrowLeftMad",
                                                   "EyeBagLeftMad",
                                                   "mouthSad",
                                                   "mouthNormal",
                                                   "mouthMad",
                                                   "mouthHappy",
                                                   "nose",
                                                   "shadowBig",
                                                   "shadowSmallLeft",
                                                   "shadowSmallRight",
                                                   "downAccessory",
                                                   "upAccessory"};
    return names;
}

// Returns an empty string on success and otherwise a message naming the first bad look. The looks
// are collected in a local list and handed over only at the end, so a failed parse leaves the
// caller's list as it was.
std::string CharacterChanger::ParseLooks(std::vector<CharacterStruct>& looks, std::string_view text) {
    std::vector<CharacterStruct> parsed;
    size_t index = 0;
    while (true) {
        // Without a further semicolon end is npos, and substr then takes all the remaining text as
        // the last look.
        size_t end = text.find(';');
        auto part = Trim(text.substr(0, end));
        // Only a blank last part is skipped. Empty text thus gives no looks and a closing
        // semicolon is allowed, but a blank part before a semicolon is an error: with one valid
        // look followed by ";;" the message says that look 1 has 0 pictures.
        if (!part.empty() || end != std::string_view::npos) {
            auto names = codec::SplitBlanks(part);
            if (names.size() != kLookFields.size())
                return "look " + std::to_string(index) + " has " + std::to_string(names.size()) + " pictures, " +
                    std::to_string(kLookFields.size()) + " expected";
            CharacterStruct look;
            for (size_t i = 0; i < kLookFields.size(); ++i) look.*kLookFields[i] = Sprite{std::string(names[i])};
            parsed.push_back(std::move(look));
            // Counts from zero, like the number given to ChangeCharacter, so a message points at
            // the same look.
            ++index;
        }
        if (end == std::string_view::npos) break;
        // Drops the part just read together with its semicolon.
        text.remove_prefix(end + 1);
    }
    looks = std::move(parsed);
    return {};
}

// Writes the form that ParseLooks reads, without a closing semicolon. Names are not escaped, so a
// blank or a semicolon inside a picture name would not survive the way back.
std::string CharacterChanger::FormatLooks(const std::vector<CharacterStruct>& looks) {
    std::string out;
    for (size_t l = 0; l < looks.size(); ++l) {
        if (l) out += " ; ";
        for (size_t i = 0; i < kLookFields.size(); ++i) {
            if (i) out += ' ';
            out += (looks[l].*kLookFields[i]).name;
        }
    }
    return out;
}

// All or nothing like ParseLooks: with 42 paths it returns "42 image slots, 43 expected" and
// leaves slots untouched.
std::string CharacterChanger::ParseSlots(CharacterSprites& slots, std::string_view text) {
    auto paths = codec::SplitBlanks(text);
    if (paths.size() != kWear.size())
        return std::to_string(paths.size()) + " image slots, " + std::to_string(kWear.size()) + " expected";
    CharacterSprites parsed;
    for (size_t i = 0; i < kWear.size(); ++i) parsed.*(kWear[i].slot) = ObjectRef(std::string(paths[i]));
    // Replaces every reference, including any owner set on the old ones; ParseSlotsField sets the
    // owners again afterwards.
    slots = std::move(parsed);
    return {};
}

std::string CharacterChanger::FormatSlots(const CharacterSprites& slots) {
    std::string out;
    for (size_t i = 0; i < kWear.size(); ++i) {
        if (i) out += ' ';
        out += (slots.*(kWear[i].slot)).path();
    }
    return out;
}

// A number outside the list is logged and replaced by the nearest look, so the figure is still
// dressed: with 21 looks, 25 becomes 20 and -1 becomes 0. Only an empty list leaves the figure as
// it is.
void CharacterChanger::ChangeCharacter(int number) {
    if (ListOfCharacters.empty()) {
        Debug("CharacterChanger: no customer looks on " + gameObject()->name());
        return;
    }
    int last = int(ListOfCharacters.size()) - 1;
    if (number < 0 || number > last) {
        int nearest = number < 0 ? 0 : last;
        Debug("CharacterChanger: look " + std::to_string(number) + " does not exist, wearing look " +
              std::to_string(nearest));
        number = nearest;
    }
    const auto& look = ListOfCharacters[size_t(number)];
    // Goes through all the slots on each change, so no picture assigned from the previous look is
    // left out of the new one.
    for (const auto& wear : kWear) {
        GameObject* slot = (CharacterReferences.*(wear.slot)).get();
        SetSprite(slot, look.*(wear.sprite));
    }
}

namespace {
std::string ParseLooksField(CharacterChanger& c, std::string_view t) {
    return CharacterChanger::ParseLooks(c.ListOfCharacters, t);
}
std::string FormatLooksField(const CharacterChanger& c) { return CharacterChanger::FormatLooks(c.ListOfCharacters); }
// The owners are set even when parsing failed; the slots then still hold their earlier paths, and
// the error is returned after that.
std::string ParseSlotsField(CharacterChanger& c, std::string_view t) {
    auto e = CharacterChanger::ParseSlots(c.CharacterReferences, t);
    // The slots are written relative to the figure, so that each copy of it wears its own look.
    for (const auto& wear : kWear) (c.CharacterReferences.*(wear.slot)).SetOwner(c.gameObject());
    return e;
}
std::string FormatSlotsField(const CharacterChanger& c) { return CharacterChanger::FormatSlots(c.CharacterReferences); }
}  // namespace

// Both fields are bound as custom text, because each packs a whole table into one string; the
// functions above connect the static parsers to the component's own members.
BURGER_COMPONENT(CharacterChanger) {
    b.Custom("ListOfCharacters", ParseLooksField, FormatLooksField);
    b.Custom("CharacterReferences", ParseSlotsField, FormatSlotsField);
    b.Operation("ChangeCharacter", &CharacterChanger::ChangeCharacter);
}
