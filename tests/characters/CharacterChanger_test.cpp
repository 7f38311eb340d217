/*
 * Checks that ChangeCharacter dresses a customer figure in the pictures of one look, and that
 * looks and slots survive the trip through text. Two figures are used: a flat one generated by
 * FigureText, whose slots are direct children of CharacterHolder, and the shipped
 * parts/CustomerFigure, whose slots lie deeper under AnimationHolder. Scene text goes into a
 * TestEngine first, then the component is looked up, a look is chosen and the sprite names are
 * read back from the Image slots. Expected names come from kWears and Picture, so the pairing of
 * slot and picture is stated here a second time, apart from the code under test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "characters/CharacterChanger.hpp"
#include "clocks/ShiftTestScene.hpp"
#include "engine/Animator.hpp"
#include "engine/Image.hpp"

namespace {

// Which picture of a look each image slot wears.
const std::map<std::string, std::string> kWears = {
    {"head", "head"},
    {"body", "body"},
    {"neck", "neck"},
    {"upperArmLeft", "upperArm"},
    {"upperArmRight", "upperArm"},
    {"lowerArmLeft", "lowerArm"},
    {"lowerArmRight", "lowerArm"},
    {"handLeft", "fist1"},
    {"handRight", "fist1"},
    {"handLeft2", "fist2"},
    {"handRight2", "fist2"},
    {"legRight", "leg"},
    {"legLeft", "leg"},
    {"EyeRightWhiteNormal", "eyeWhiteNormal"},
    {"EyeLeftWhiteNormal", "eyeWhiteNormal"},
    {"EyeBallRightNormal", "eyeBall"},
    {"EyeBallRightMad", "eyeBall"},
    {"EyeBallLeftNormal", "eyeBall"},
    {"EyeBallLeftMad", "eyeBall"},
    {"EyeRightOutlineNormal", "eyeOutlineNormal"},
    {"EyeLeftOutlineNormal", "eyeOutlineNormal"},
    {"EyeClosedRight1Normal", "eyeLidOpen"},
    {"EyeClosedLeft1Normal", "eyeLidOpen"},
    {"EyeClosedRight2Normal", "eyeLidClosed"},
    {"EyeClosedLeft2Normal", "eyeLidClosed"},
    {"EyeRightWhiteMad", "eyeWhiteMad"},
    {"EyeLeftWhiteMad", "eyeWhiteMad"},
    {"EyeRightOutlineMad", "eyeOutlineMad"},
    {"EyeLeftOutlineMad", "eyeOutlineMad"},
    {"EyeBrowRightMad", "eyeBrown"},
    {"EyeBrowLeftMad", "eyeBrown"},
    {"EyeBagRightMad", "eyeBag"},
    {"EyeBagLeftMad", "eyeBag"},
    {"mouthSad", "mouthSad"},
    {"mouthNormal", "mouthNormal"},
    {"mouthMad", "mouthMad"},
    {"mouthHappy", "mouthHappy"},
    {"nose", "nose"},
    {"shadowBig", "whiteCircle"},
    {"shadowSmallLeft", "whiteCircle"},
    {"shadowSmallRight", "whiteCircle"},
    {"downAccessory", "downAccessory"},
    {"upAccessory", "upAccessory"},
};

// Builds a sprite name with the look number padded to two digits: look 2 and "head" give
// customers/look02/head. The second argument is a picture name, not a slot name; a slot such as
// handLeft must go through kWears first, which turns it into fist1.
std::string Picture(int look, const std::string& field) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", look);
    return "customers/look" + std::string(buf) + "/" + field;
}

// A figure of 43 plain image slots named after the slot fields, and `looks`
// looks named as the shipped pictures are.
std::string FigureText(int looks) {
    std::string s = "object CharacterHolder\n  + CharacterChanger\n    ListOfCharacters =";
    for (int l = 0; l < looks; ++l) {
        // The separator goes before each look but the first, so no empty look is left at the end
        // of the list.
        if (l) s += " ;";
        // The pictures carry no field labels in the scene text. Their position alone ties them to
        // a field, so they must follow the order of StructFieldNames.
        for (auto& f : CharacterChanger::StructFieldNames()) s += " " + Picture(l, f);
    }
    s += "\n    CharacterReferences =";
    // These paths point to objects that the text declares only further down, and their order must
    // be that of SlotFieldNames.
    for (auto& slot : CharacterChanger::SlotFieldNames()) s += " CharacterHolder/" + slot;
    s += "\n";
    for (auto& slot : CharacterChanger::SlotFieldNames()) s += "  object " + slot + "\n    + Image\n";
    return s;
}

// Fits the flat figure of FigureText only. The shipped figure needs the full way down, as in
// CharacterHolder/AnimationHolder/HeadBG/Head.
Image* Slot(const std::string& slot) { return FindComponent<Image>("CharacterHolder/" + slot); }

// Holds a figure with three looks, so 0 to 2 are the valid numbers and the tests can step outside
// on both sides.
class Dressing : public ::testing::Test {
protected:
    TestEngine t;
    CharacterChanger* figure = nullptr;
    void SetUp() override {
        t.Add(FigureText(3));
        figure = FindComponent<CharacterChanger>("CharacterHolder");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer without checking it again.
        ASSERT_TRUE(figure);
        t.Logs();
    }
};

TEST_F(Dressing, EverySlotWearsItsPictureOfTheLook) {
    // Equal sizes, together with the at() lookup for each slot below, show that table and slot
    // list match in both directions. A slot absent from kWears would make at() throw.
    ASSERT_EQ(CharacterChanger::SlotFieldNames().size(), kWears.size());
    figure->ChangeCharacter(2);
    for (auto& slot : CharacterChanger::SlotFieldNames()) {
        ASSERT_TRUE(Slot(slot)) << slot;
        EXPECT_EQ(Slot(slot)->sprite.name, Picture(2, kWears.at(slot))) << slot;
    }
    // A second change must replace what the first one put on. This slot is a useful probe because
    // its name differs from its picture: upperArmRight wears upperArm.
    figure->ChangeCharacter(1);
    EXPECT_EQ(Slot("upperArmRight")->sprite.name, Picture(1, "upperArm"));
}

TEST_F(Dressing, TheSameLookTwiceChangesNothing) {
    figure->ChangeCharacter(1);
    std::map<std::string, std::string> before;
    for (auto& slot : CharacterChanger::SlotFieldNames()) before[slot] = Slot(slot)->sprite.name;
    figure->ChangeCharacter(1);
    for (auto& slot : CharacterChanger::SlotFieldNames()) EXPECT_EQ(Slot(slot)->sprite.name, before[slot]) << slot;
}

// With looks 0 to 2, -1 ends at 0 and 7 ends at 2. The figure is dressed in both cases and the log
// tells of the substitution.
TEST_F(Dressing, ALookOutsideTheListWearsTheNearestOne) {
    figure->ChangeCharacter(-1);
    EXPECT_TRUE(t.Logged("look -1 does not exist"));
    EXPECT_EQ(Slot("head")->sprite.name, Picture(0, "head"));
    figure->ChangeCharacter(7);
    EXPECT_TRUE(t.Logged("wearing look 2"));
    EXPECT_EQ(Slot("head")->sprite.name, Picture(2, "head"));
}

// The figure's reference to the nose has lost its object, yet the change must go through and still
// dress the head.
TEST_F(Dressing, AMissingSlotIsSkipped) {
    Destroy(Find("CharacterHolder/nose"));
    figure->ChangeCharacter(1);
    EXPECT_EQ(Slot("head")->sprite.name, Picture(1, "head"));
}

// Parsing and formatting have to be exact inverses here, so the text is built with the very
// spacing that FormatLooks writes: one blank between pictures and " ; " between looks. An empty
// string from ParseLooks means success.
TEST(DressingText, LooksReadAndWriteBack) {
    std::vector<CharacterChanger::CharacterStruct> looks;
    std::string text;
    for (int l = 0; l < 2; ++l) {
        if (l) text += " ; ";
        for (size_t i = 0; i < CharacterChanger::StructFieldNames().size(); ++i) {
            if (i) text += ' ';
            text += Picture(l, CharacterChanger::StructFieldNames()[i]);
        }
    }
    EXPECT_EQ(CharacterChanger::ParseLooks(looks, text), "");
    ASSERT_EQ(looks.size(), 2u);
    // Fields from different places in a look are read by name, which would expose a shift by one
    // position even if the text came back unchanged.
    EXPECT_EQ(looks[1].eyeBrown.name, Picture(1, "eyeBrown"));
    EXPECT_EQ(looks[0].upAccessory.name, Picture(0, "upAccessory"));
    EXPECT_EQ(CharacterChanger::FormatLooks(looks), text);
}

TEST(DressingText, ALookWithTheWrongNumberOfPicturesIsRefused) {
    // Starts with one look so that the size check after the refused parse can tell an untouched
    // list from one that was cleared or extended.
    std::vector<CharacterChanger::CharacterStruct> looks(1);
    auto error = CharacterChanger::ParseLooks(looks, "a b c");
    EXPECT_NE(error.find("look 0 has 3 pictures, 25 expected"), std::string::npos) << error;
    EXPECT_EQ(looks.size(), 1u);
    CharacterChanger::CharacterSprites slots;
    error = CharacterChanger::ParseSlots(slots, "A B");
    EXPECT_NE(error.find("2 image slots, 43 expected"), std::string::npos) << error;

    // A scene with such a line fails to load, naming the field.
    std::string sceneError;
    TestEngine t;
    // Two pictures instead of 25 make the whole scene text fail: the returned value is empty and
    // the reason arrives in sceneError.
    EXPECT_TRUE(
        t.engine->AddSceneText("object X\n  + CharacterChanger\n    ListOfCharacters = a b\n", "bad.scene", sceneError)
            .empty());
    EXPECT_NE(sceneError.find("ListOfCharacters"), std::string::npos) << sceneError;
}

TEST(ShippedFigure, TwentyOneLooksOnFortyThreeSlots) {
    TestEngine t;
    t.Add("include parts/CustomerFigure\n");
    auto* figure = FindComponent<CharacterChanger>("CharacterHolder");
    ASSERT_TRUE(figure);
    ASSERT_EQ(figure->ListOfCharacters.size(), size_t(CharacterChanger::numberOfLooks));
    figure->ChangeCharacter(13);
    // The slots come back as one line of paths, split here at white space. Path i belongs to entry
    // i of SlotFieldNames, and the count is asserted before that pairing is used.
    std::istringstream words(CharacterChanger::FormatSlots(figure->CharacterReferences));
    std::vector<std::string> paths{std::istream_iterator<std::string>(words), {}};
    ASSERT_EQ(paths.size(), 43u);
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& slot = CharacterChanger::SlotFieldNames()[i];
        // Each slot is written from the figure's own object, so that copies of it dress apart.
        ASSERT_TRUE(paths[i].starts_with("./AnimationHolder/")) << paths[i];
        // Dropping the two characters "./" leaves a path relative to the figure's own object,
        // where FindIn starts its search. The prefix has been asserted just above, so the cut
        // removes nothing else.
        auto* image = Get<Image>(FindIn(figure->gameObject(), paths[i].substr(2)));
        ASSERT_TRUE(image) << paths[i];
        EXPECT_EQ(image->sprite.name, Picture(13, kWears.at(slot))) << slot;
    }
    // The hooks and the clocks reach the smoke and the state machine by these paths.
    EXPECT_TRUE(FindComponent<Animator>("CharacterHolder/AnimationHolder"));
    auto* particles = FindIn(Find("HeadBG"), "ParticlesHolder");
    ASSERT_TRUE(particles);
    // The order of the children matters as well as their names, because they are fetched by index.
    EXPECT_EQ(ChildOf(particles, 0)->name(), "SmokeParticleRight");
    EXPECT_EQ(ChildOf(particles, 1)->name(), "SmokeParticleLeft");
}

TEST(ShippedFigure, ThreeCountersFromOnePartEachDressTheirOwnFigure) {
    TestEngine t;
    std::string text = "object Counters\n";
    // The include is indented below its counter, so each copy of the part becomes a child of that
    // counter. The copies share their inner names, and only the CounterN prefix tells them apart.
    for (int i = 0; i < 3; ++i) text += "  object Counter" + std::to_string(i) + "\n    include parts/CustomerFigure\n";
    t.Add(text);
    auto figure = [](int i) {
        return FindComponent<CharacterChanger>("Counters/Counter" + std::to_string(i) + "/CharacterHolder");
    };
    auto head = [](int i) {
        return FindComponent<Image>("Counter" + std::to_string(i) + "/CharacterHolder/AnimationHolder/HeadBG/Head");
    };
    const int looks[] = {4, 11, 19};
    // The three figures are dressed before the first check. If their references led to one shared
    // figure, the last look, 19, would show up where 4 is expected.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(figure(i) && head(i)) << i;
        figure(i)->ChangeCharacter(looks[i]);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(head(i)->sprite.name, Picture(looks[i], "head")) << i;
        EXPECT_EQ(
            FindComponent<Image>("Counter" + std::to_string(i) + "/CharacterHolder/AnimationHolder/ArmRight/HandRight2")
                ->sprite.name,
            Picture(looks[i], "fist2"))
            << i;
    }
    // A new customer at the middle counter leaves the other two as they were.
    figure(1)->ChangeCharacter(0);
    EXPECT_EQ(head(0)->sprite.name, Picture(4, "head"));
    EXPECT_EQ(head(1)->sprite.name, Picture(0, "head"));
    EXPECT_EQ(head(2)->sprite.name, Picture(19, "head"));
}

// Changing the look swaps sprites and must leave the Animator alone. No time passes between the
// change and the checks, so the state time has to read the same 0.2 s as before; a restarted state
// would read 0.
TEST(ShippedFigure, ANewLookWhileMadKeepsTheMadState) {
    TestEngine t;
    t.Add("include parts/CustomerFigure\n");
    auto* figure = FindComponent<CharacterChanger>("CharacterHolder");
    auto* states = FindComponent<Animator>("CharacterHolder/AnimationHolder");
    ASSERT_TRUE(figure && states);
    figure->ChangeCharacter(3);
    states->Play("CharacterMad");
    t.engine->Advance(0.2);
    figure->ChangeCharacter(4);
    EXPECT_EQ(states->currentState(), "CharacterMad");
    EXPECT_NEAR(states->stateTime(), 0.2, 1e-3);
    EXPECT_EQ(FindComponent<Image>("HeadBG/Head")->sprite.name, Picture(4, "head"));
    // The mad eyes are shown and the normal ones hidden by the state, so a change of look must not
    // switch either object.
    EXPECT_TRUE(Find("HeadBG/EyesMad")->activeSelf());
    EXPECT_FALSE(Find("HeadBG/EyesNormal")->activeSelf());
}

// Only the departing state is played by hand; the state machine moves on by itself. Counted from
// Play, it is still departing at 1.34 s, arriving at 1.39 s and idle at 1.79 s. The second round
// starts from CharacterIdle, not from CharacterAway.
TEST(ShippedFigure, DepartingCustomersComeBackWithTheArrivalState) {
    TestEngine t;
    t.Add("include parts/CustomerFigure\n");
    auto* states = FindComponent<Animator>("CharacterHolder/AnimationHolder");
    ASSERT_TRUE(states);
    EXPECT_EQ(states->currentState(), "CharacterAway");
    for (const char* departing : {"CharacterHappyDeparting", "CharacterMadDeparting"}) {
        states->Play(departing);
        // Off stage long enough for the next order's look (1.33 s after a serve).
        t.engine->Advance(1.34);
        EXPECT_EQ(states->currentState(), departing);
        t.engine->Advance(0.05);
        EXPECT_EQ(states->currentState(), "CharacterIArriving");
        t.engine->Advance(0.4);
        EXPECT_EQ(states->currentState(), "CharacterIdle");
    }
}

}  // namespace
