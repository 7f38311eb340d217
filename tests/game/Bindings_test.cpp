// What the scenes, the animations' key frames and the driver reach by name:
// every named field reads the live value, and every operation a scene's
// control or an animation's key frame calls is bound with the argument the
// file gives it (the names game code calls by text are checked in
// NamesByText_test). Checked against the game's own scenes and animations.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeMessage.hpp"
#include "characters/AnimEvents.hpp"
#include "characters/CharacterChanger.hpp"
#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/ClassDb.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/TipsCollect.hpp"
#include "kitchen/WorldPictures.hpp"
#include "menus/DailyRewards.hpp"
#include "menus/FPS_Counter.hpp"
#include "menus/Menu.hpp"
#include "menus/MenuFixture.hpp"
#include "menus/MenuManager.hpp"
#include "menus/PowerFitter.hpp"
#include "menus/Rate.hpp"
#include "menus/SetSortingLayer.hpp"
#include "menus/SoundManager.hpp"
#include "menus/SplashScene.hpp"
#include "state/GlobalVariables.hpp"

namespace fs = std::filesystem;

namespace {

// A row with a null scene runs once, in the first scene the test loads (Splash), and is left out
// of the check that row scenes are among the loaded ones.
constexpr const char* kAnyScene = nullptr;  // on a persistent object, or class-level

// One check on one bound field. poke does the write and hands back the text expected from it, so
// the new value and its expected form cannot drift apart; CheckField then calls the binding's get
// and compares. Class-level rows ignore the component they are handed, instance rows cast it to
// their own type.
struct FieldRow {
    const char* scene;  // where the live component is (kAnyScene: checked in the first scene)
    const char* type;
    const char* field;
    // Must equal the shared flag of the binding itself: true for a class-level field, which is
    // read without a component, false for one read from a live component.
    bool shared;
    // Writes a fresh value into the live variable (c: the live component, null
    // for class-level fields) and returns the text get must now give.
    std::function<std::string(Component* c)> poke;
};

// V is deduced from both the pointer and the value, so the two types must agree exactly: a string
// field needs std::string("X1") because a bare literal would deduce as const char*, and a float
// needs 3.25f. The address is taken when the row is built and written to later, so the variable
// has to outlive the table.
template <class V> FieldRow Static(const char* type, const char* field, V* variable, V value, std::string text) {
    // Captured by copy, because the lambda is stored in the table and runs long after this
    // function's parameters are gone.
    return {kAnyScene, type, field, true, [=](Component*) {
                *variable = value;
                // The text is written out by hand in the row, not formatted from the value, so the
                // row also pins the format get uses: true must read "true" and not "1".
                return text;
            }};
}

// A field of the component itself. As in Static, V comes from both the member pointer and the
// value, so the literals in the rows must have the field's exact type.
template <class T, class V>
FieldRow Member(const char* scene, const char* type, const char* field, V T::*member, V value, std::string text) {
    // Stores a member pointer instead of an address, since the component exists only once its
    // scene is loaded and may be a different object in each run of the test.
    return {scene, type, field, false, [=](Component* c) {
                // The cast is unchecked. It holds because CheckField passes a component whose
                // class is the one the row's type text names, so that text and T must mean the
                // same class; nothing at compile time ties them together.
                static_cast<T*>(c)->*member = value;
                return text;
            }};
}

// A field of a plain object the component holds, bound under the component's name.
template <class T, class H, class V>
FieldRow Member(const char* scene, const char* type, const char* field, H T::*holder, V H::*member, V value,
                std::string text) {
    // Two steps: holder picks the plain object inside the component, member picks the field in it.
    // The row for LevelTimer's counterTime writes 59 to countdown.left, yet the binding is looked
    // up as LevelTimer.counterTime, so field names the binding and not the C++ member.
    return {scene, type, field, false, [=](Component* c) {
                (static_cast<T*>(c)->*holder).*member = value;
                return text;
            }};
}

// An object reference pointed at the scene object at path.
template <class T>
FieldRow Ref(const char* scene, const char* type, const char* field, ObjectRef T::*member, std::string path) {
    // Only the path is kept in the row. The object is looked up when poke runs, because the table
    // is built before the scene that holds it is loaded.
    return {scene, type, field, false, [=](Component* c) -> std::string {
                // The path must exist in the row's own scene, and must name an object other than
                // the one the field already points at, or CheckField stops the row as unable to
                // fail.
                GameObject* o = Engine::Current().FindObject(path);
                // Nothing has been written at this point, so get still gives the old text, which
                // cannot equal this one. The comparison in CheckField then fails and its message
                // shows the path that was not found.
                if (!o) return "<no object " + path + ">";
                static_cast<T*>(c)->*member = ObjectRef(o);
                // The expected text is the path the found object reports for itself, so a
                // reference field must read as its object's path.
                return o->Path();
            }};
}

// Built once, on the first call, which comes from a test body after SetUp has made the engine. The
// ShiftState::Current() addresses in the rows are therefore taken at that moment and reused for
// the rest of the run.
const std::vector<FieldRow>& FieldRows() {
    using GV = GlobalVariables;
    using LG = LevelGenerator;
    // Two rules for adding or changing a row. Its value must differ from what the field reads when
    // the row runs, so a changed default can force a new value here: firstOrder writes false and
    // so needs the field to read true after GamePlay loads. And rows of one scene run in table
    // order without a reset between them, so a poked value is still there for the rows that
    // follow.
    static const std::vector<FieldRow> rows = {
        // Shared game state and the star ledger.
        Static("GlobalVariables", "numberOfStart", &GV::numberOfStart, 41, "41"),
        Static("GlobalVariables", "applicationID", &GV::applicationID, std::string("com.example.other"), "com.example.other"),
        Static("GlobalVariables", "coins", &GV::coins, 4321, "4321"),
        Static("GlobalVariables", "tutorialPassed", &GV::tutorialPassed, true, "true"),
        Static("GlobalVariables", "numberOfWorldSelected", &GV::numberOfWorldSelected, 0, "0"),
        Static("GlobalVariables", "numberOfWorldUnlocked", &GV::numberOfWorldUnlocked, 3, "3"),
        Static("GlobalVariables", "numberOfLvl", &GV::numberOfLvl, 9, "9"),
        Static("GlobalVariables", "numberOfUnlockedIngredients", &GV::numberOfUnlockedIngredients, 11, "11"),
        Static("GlobalVariables", "numberOfUnlockedSideFoods", &GV::numberOfUnlockedSideFoods, 3, "3"),
        Static("GlobalVariables", "currentStars", &GV::currentStars, 151, "151"),
        Static("GlobalVariables", "currentStarsWorld1", &GV::currentStarsWorld1, 101, "101"),
        Static("GlobalVariables", "currentStarsWorld2", &GV::currentStarsWorld2, 42, "42"),
        Static("GlobalVariables", "currentStarsWorld3", &GV::currentStarsWorld3, 8, "8"),
        Static("GlobalVariables", "SceneToLoad", &GV::SceneToLoad, 3, "3"),
        Static("GlobalVariables", "currentLevel", &GV::currentLevel, 37, "37"),
        Static("GlobalVariables", "GameplayMode", &GV::GameplayMode, 2, "2"),
        Static("GlobalVariables", "maxLevelWorld1", &GV::maxLevelWorld1, 17, "17"),
        Static("GlobalVariables", "maxLevelWorld2", &GV::maxLevelWorld2, 18, "18"),
        Static("GlobalVariables", "maxLevelWorld3", &GV::maxLevelWorld3, 19, "19"),
        Member(kAnyScene, "GlobalVariables", "world1Stars", &GV::world1Stars, std::vector<std::string>{"3", "0", "-1"}, "3 0 -1"),
        Member(kAnyScene, "GlobalVariables", "world2Stars", &GV::world2Stars, std::vector<std::string>{"2", "-1"}, "2 -1"),
        Member(kAnyScene, "GlobalVariables", "world3Stars", &GV::world3Stars, std::vector<std::string>{"1", "1", "0"}, "1 1 0"),
        Member(kAnyScene, "GlobalVariables", "allLevels", &GV::allLevels, std::vector<std::string>{"0!-1", "0!-1", "0!-1"}, "0!-1 0!-1 0!-1"),

        // Shift-wide shared fields.
        Static("LevelGenerator", "gameActive", &ShiftState::Current().gameActive, true, "true"),
        Static("LevelGenerator", "gameStarted", &ShiftState::Current().gameStarted, true, "true"),
        Static("LevelGenerator", "customerActive", &ShiftState::Current().counters[0].customerActive, true, "true"),
        Static("LevelGenerator", "hintsPowerActive", &ShiftState::Current().hintsPowerActive, true, "true"),
        Static("LevelGenerator", "tipsMasterPowerActive", &ShiftState::Current().tipsMasterPowerActive, true, "true"),
        Static("LevelGenerator", "happyTimePowerActive", &ShiftState::Current().happyTimePowerActive, true, "true"),
        // The freeze is a hold of the shift; the field sets and reads it.
        FieldRow{kAnyScene, "LevelGenerator", "timeFreezeActive", true,
                 [](Component*) -> std::string {
                     // Goes through the setter, so the row is spelled out instead of using Static,
                     // which can only assign through a pointer.
                     ShiftState::Current().SetTimeFreezeActive(true);
                     return "true";
                 }},
        Static("LevelGenerator", "winGame", &ShiftState::Current().winGame, true, "true"),
        Static("LevelGenerator", "currentCharacter", &ShiftState::Current().counters[0].currentCharacter, 6, "6"),
        Static("LevelGenerator", "lastCharacter", &ShiftState::Current().lastCharacter, 4, "4"),
        Static("LevelGenerator", "score", &ShiftState::Current().score, 1250, "1250"),
        Static("LevelGenerator", "tipsEarningsFinal", &ShiftState::Current().tipsEarningsFinal, 75, "75"),
        Static("LevelGenerator", "mealEarningFinal", &ShiftState::Current().mealEarningFinal, 1175, "1175"),
        Static("LevelGenerator", "numberOfTips", &ShiftState::Current().numberOfTips, 3, "3"),
        Static("LevelGenerator", "isMadCustomer", &ShiftState::Current().counters[0].isMadCustomer, true, "true"),
        Static("LevelGenerator", "tutorial", &ShiftState::Current().tutorial, true, "true"),
        Static("LevelGenerator", "tipsTutorial", &ShiftState::Current().tipsTutorial, false, "false"),
        Static("LevelGenerator", "timeUp", &ShiftState::Current().timeUp, true, "true"),

        // Per-shift order state, prices, pictures and scene references of the controller.
        Member("GamePlay", "LevelGenerator", "maxNumberOfCharachters", &LG::orders, &OrderBook::maxNumberOfCharachters, 7, "7"),
        Member("GamePlay", "LevelGenerator", "maxNumberOfIngredientsPerOrder", &LG::orders, &OrderBook::maxNumberOfIngredientsPerOrder, 9, "9"),
        Member("GamePlay", "LevelGenerator", "maxNumberOfSideFoodOrders", &LG::orders, &OrderBook::maxNumberOfSideFoodOrders, 3, "3"),
        Member("GamePlay", "LevelGenerator", "firstOrder", &LG::orders, &OrderBook::firstOrder, false, "false"),
        Member("GamePlay", "LevelGenerator", "numberofMainMealOrders", &LG::orders, &OrderBook::numberofMainMealOrders, 1, "1"),
        Member("GamePlay", "LevelGenerator", "lastNumberofMainMealOrders", &LG::orders, &OrderBook::lastNumberofMainMealOrders, 0, "0"),
        Member("GamePlay", "LevelGenerator", "numberOfIngredientsForMainMeal", &LG::orders, &OrderBook::numberOfIngredientsForMainMeal, 8, "8"),
        Member("GamePlay", "LevelGenerator", "ingredientsList", &LG::orders, &OrderBook::ingredientsList, std::vector<int>{1, 5, 3, 2}, "1 5 3 2"),
        Member("GamePlay", "LevelGenerator", "lastIngredient", &LG::orders, &OrderBook::lastIngredient, 12, "12"),
        Member("GamePlay", "LevelGenerator", "numberOfSideFoodOrders", &LG::orders, &OrderBook::numberOfSideFoodOrders, 2, "2"),
        Member("GamePlay", "LevelGenerator", "allPosiblleSideFoodOrders", &LG::orders, &OrderBook::allPosiblleSideFoodOrders, std::vector<int>{1, 4}, "1 4"),
        Member("GamePlay", "LevelGenerator", "sideFoodOrders", &LG::orders, &OrderBook::sideFoodOrders, std::vector<int>{3}, "3"),
        Member("GamePlay", "LevelGenerator", "sideFoodOrdersBackUp", &LG::orders, &OrderBook::sideFoodOrdersBackUp, std::vector<int>{3, 2}, "3 2"),
        Member("GamePlay", "LevelGenerator", "mainFoodFoodChecked", &LG::orders, &OrderBook::mainFoodFoodChecked, true, "true"),
        Member("GamePlay", "LevelGenerator", "sideFoodChecked", &LG::orders, &OrderBook::sideFoodChecked, true, "true"),
        Member("GamePlay", "LevelGenerator", "currentIndexOfIngredient", &LG::orders, &OrderBook::currentIndexOfIngredient, 4, "4"),
        Member("GamePlay", "LevelGenerator", "currentSideOrder", &LG::orders, &OrderBook::currentSideOrder, 2, "2"),
        Member("GamePlay", "LevelGenerator", "mealPrice", &LG::orders, &OrderBook::mealPrice, 6, "6"),
        Member("GamePlay", "LevelGenerator", "character1RandomCurrent", &LG::character1RandomCurrent, 2, "2"),
        Member("GamePlay", "LevelGenerator", "character2RandomCurrent", &LG::character2RandomCurrent, 5, "5"),
        Member("GamePlay", "LevelGenerator", "character3RandomCurrent", &LG::character3RandomCurrent, 8, "8"),
        Member("GamePlay", "LevelGenerator", "character4RandomCurrent", &LG::character4RandomCurrent, 11, "11"),
        Member("GamePlay", "LevelGenerator", "character5RandomCurrent", &LG::character5RandomCurrent, 14, "14"),
        Member("GamePlay", "LevelGenerator", "character6RandomCurrent", &LG::character6RandomCurrent, 17, "17"),
        Member("GamePlay", "LevelGenerator", "character7RandomCurrent", &LG::character7RandomCurrent, 20, "20"),
        Member("GamePlay", "LevelGenerator", "character1RandomLast", &LG::character1RandomLast, 1, "1"),
        Member("GamePlay", "LevelGenerator", "character2RandomLast", &LG::character2RandomLast, 4, "4"),
        Member("GamePlay", "LevelGenerator", "character3RandomLast", &LG::character3RandomLast, 7, "7"),
        Member("GamePlay", "LevelGenerator", "character4RandomLast", &LG::character4RandomLast, 10, "10"),
        Member("GamePlay", "LevelGenerator", "character5RandomLast", &LG::character5RandomLast, 13, "13"),
        Member("GamePlay", "LevelGenerator", "character6RandomLast", &LG::character6RandomLast, 16, "16"),
        Member("GamePlay", "LevelGenerator", "character7RandomLast", &LG::character7RandomLast, 19, "19"),
        Member("GamePlay", "LevelGenerator", "girlNames", &LG::girlNames, std::vector<std::string>{"Ana", "Mila"}, "Ana Mila"),
        Member("GamePlay", "LevelGenerator", "boyNames", &LG::boyNames, std::vector<std::string>{"Marko"}, "Marko"),
        Member("GamePlay", "LevelGenerator", "hintPowerPrice", &LG::hintPowerPrice, 1001, "1001"),
        Member("GamePlay", "LevelGenerator", "tipsMasterPowerPrice", &LG::tipsMasterPowerPrice, 1501, "1501"),
        Member("GamePlay", "LevelGenerator", "happyTimePowerPrice", &LG::happyTimePowerPrice, 801, "801"),
        Member("GamePlay", "LevelGenerator", "tipsPositions", &LG::tipsPositions, std::vector<Vec3>{{1, 2, 0}, {-3.5f, 4, 0}}, "1 2 0; -3.5 4 0"),
        Member("GamePlay", "WorldPictures", "kitchen", &WorldPictures::kitchen, std::vector<Sprite>{{"world1/shelf"}, {"world1/slot"}}, "world1/shelf world1/slot"),
        Member("GamePlay", "WorldPictures", "world", &WorldPictures::world, 2, "2"),
        Member("GamePlay", "WorldPictures", "ingredients", &WorldPictures::ingredients, std::vector<Sprite>{{"world1/ingredient_egg"}}, "world1/ingredient_egg"),
        Member("GamePlay", "WorldPictures", "ingredientsOnTable", &WorldPictures::ingredientsOnTable, std::vector<Sprite>{{"world1/ingredient_egg_table"}}, "world1/ingredient_egg_table"),
        Member("GamePlay", "WorldPictures", "sideFoods", &WorldPictures::sideFoods, std::vector<Sprite>{{"world1/side_soda"}}, "world1/side_soda"),
        Member("GamePlay", "LevelGenerator", "IngredientsSprites", &LG::IngredientsSprites, std::vector<Sprite>{{"world2/ingredient_egg"}}, "world2/ingredient_egg"),
        Member("GamePlay", "LevelGenerator", "SideFoodSprites", &LG::SideFoodSprites, std::vector<Sprite>{{"world3/side_soda"}}, "world3/side_soda"),
        Member("GamePlay", "WorldPictures", "unlocked", &WorldPictures::unlocked, std::vector<Sprite>{{"world2/unlock_egg"}}, "world2/unlock_egg"),
        Member("GamePlay", "LevelGenerator", "empty", &LG::empty, Sprite{"ui/lock"}, "ui/lock"),
        Member("GamePlay", "LevelGenerator", "CorrectSprite", &LG::CorrectSprite, Sprite{"ui/star_empty"}, "ui/star_empty"),
        Member("GamePlay", "LevelGenerator", "IncorectSprite", &LG::IncorectSprite, Sprite{"ui/star_full"}, "ui/star_full"),
        Ref("GamePlay", "LevelGenerator", "hintHolder", &LG::hintHolder, "SideFoodsHolder"),
        Ref("GamePlay", "LevelGenerator", "DeliveryHolder", &LG::DeliveryHolder, "MainMealOrder"),
        Ref("GamePlay", "LevelGenerator", "CharacterChangerObject", &LG::CharacterChangerObject, "LevelTimer"),
        Member("GamePlay", "TipsCollect", "tipsAmount", &TipsCollect::tipsAmount, 26, "26"),

        // Clocks.
        Member("GamePlay", "LevelTimer", "counterTime", &LevelTimer::countdown, &Countdown::left, 59.0f, "59"),
        Member("GamePlay", "LevelTimer", "counterTimeStart", &LevelTimer::countdown, &Countdown::length, 117.0f, "117"),
        Member("GamePlay", "LevelTimer", "minutes", &LevelTimer::minutes, 3, "3"),
        Member("GamePlay", "LevelTimer", "seconds", &LevelTimer::seconds, 7, "7"),
        Member("GamePlay", "LevelTimer", "isPause", &LevelTimer::isPause, true, "true"),
        Member("GamePlay", "LevelTimer", "MyGreen", &LevelTimer::MyGreen, Color{0.5f, 0.25f, 1, 1}, "0.5 0.25 1 1"),
        Member("GamePlay", "LevelTimer", "Add2GreenMain", &LevelTimer::Add2GreenMain, Color{0, 0.5f, 0, 1}, "0 0.5 0 1"),
        Member("GamePlay", "LevelTimer", "Add2GreenOutline", &LevelTimer::Add2GreenOutline, Color{0, 0, 0.5f, 1}, "0 0 0.5 1"),
        Member("GamePlay", "LevelTimer", "Remove2RedMain", &LevelTimer::Remove2RedMain, Color{0.25f, 0, 0, 1}, "0.25 0 0 1"),
        Member("GamePlay", "LevelTimer", "PowerMain", &LevelTimer::PowerMain, Color{1, 1, 1, 0.5f}, "1 1 1 0.5"),
        Member("GamePlay", "LevelTimer", "PowerOutline", &LevelTimer::PowerOutline, Color{0.125f, 0, 0, 1}, "0.125 0 0 1"),
        Member("GamePlay", "CustomerTimer", "counterTime", &CustomerTimer::countdown, &Countdown::left, 3.0f, "3"),
        Member("GamePlay", "CustomerTimer", "counterTimeStart", &CustomerTimer::countdown, &Countdown::length, 13.0f, "13"),
        Member("GamePlay", "CustomerTimer", "counter", &CustomerTimer::counter, 2, "2"),
        Ref("GamePlay", "CustomerTimer", "figure", &CustomerTimer::figure, "CharacterHolder"),
        Member("GamePlay", "CustomerTimer", "MyGreen", &CustomerTimer::MyGreen, Color{0, 1, 0, 1}, "0 1 0 1"),

        // Customer figure and animation hooks.
        {"GamePlay", "CharacterChanger", "ListOfCharacters", false, [](Component* c) {
             auto* cc = static_cast<CharacterChanger*>(c);
             // The next line indexes element 0, which is undefined on an empty vector, so an empty
             // list first gets one default look.
             if (cc->ListOfCharacters.empty()) cc->ListOfCharacters.resize(1);
             // One changed picture is enough: the field's text covers the list, so the text before
             // and after must differ as long as the first look did not already use this picture.
             cc->ListOfCharacters[0].mouthHappy = Sprite{"customers/look20/mouthSad"};
             // The expected text comes from the formatter run on the changed list, not from a
             // literal. The row shows that get sees the live list; it does not pin the format
             // itself.
             return CharacterChanger::FormatLooks(cc->ListOfCharacters);
         }},
        {"GamePlay", "CharacterChanger", "CharacterReferences", false, [](Component* c) {
             auto* cc = static_cast<CharacterChanger*>(c);
             // A single slot is changed. The object only has to exist in GamePlay and differ from
             // the slot's present one; that LevelTimer is no nose does not matter to the check.
             cc->CharacterReferences.nose = ObjectRef(Engine::Current().FindObject("LevelTimer"));
             return CharacterChanger::FormatSlots(cc->CharacterReferences);
         }},
        Static("AnimEvents", "startShowned", &AnimEvents::startShowned, true, "true"),

        // Menus.
        Static("MenuManager", "popupType", &MenuManager::popupType, 10, "10"),
        Ref("MainScene", "MenuManager", "currentMenu", &MenuManager::currentMenu, "Canvas/PopUps"),
        Member("MainScene", "MenuManager", "canEscape", &MenuManager::canEscape, false, "false"),
        Member("MainScene", "MenuManager", "disabledObjects", &MenuManager::disabledObjects,
               std::vector<ObjectRef>{ObjectRef("Canvas/Menus"), ObjectRef("Canvas/PopUps")}, "Canvas/Menus Canvas/PopUps"),
        Ref("MainScene", "MenuManager", "Levels", &MenuManager::Levels, "Canvas/Menus"),
        Ref("MainScene", "MenuManager", "CoinsWorld", &MenuManager::CoinsWorld, "CoinHomeText"),
        Ref("MainScene", "MenuManager", "CoinsLevel", &MenuManager::CoinsLevel, "CoinHomeText"),
        Ref("MainScene", "MenuManager", "CoinsShop", &MenuManager::CoinsShop, "CoinHomeText"),
        {"MainScene", "Menu", "IsOpen", false, [](Component* c) {
             auto* m = static_cast<Menu*>(c);
             // Written as the opposite of the present state, since the first live Menu may be open
             // or closed. A fixed value would match the current one in one of the two cases and
             // trip the check that the row can fail.
             bool v = !m->IsOpen();
             // The state is read and set through calls, not a public member, which is why Member
             // cannot express this row.
             m->SetIsOpen(v);
             return std::string(v ? "true" : "false");
         }},
        Static("DailyRewards", "DailyRewardAmount", &DailyRewards::DailyRewardAmount, std::vector<int>{0, 5, 10}, "0 5 10"),
        Static("DailyRewards", "LevelReward", &DailyRewards::LevelReward, 4, "4"),
        Member("MainScene", "DailyRewards", "rewardCompleted", &DailyRewards::rewardCompleted, false, "false"),
        Member("MainScene", "DailyRewards", "lastPlayDate", &DailyRewards::lastPlayDate, std::string("3/14/2026 9:00:00 AM"), "3/14/2026 9:00:00 AM"),
        Member("MainScene", "DailyRewards", "timeQuitString", &DailyRewards::timeQuitString, std::string("3/15/2026 8:00:00 PM"), "3/15/2026 8:00:00 PM"),
        Member("MainScene", "DailyRewards", "enterDay", &DailyRewards::enterDay, std::string("15"), "15"),
        Member("MainScene", "DailyRewards", "enterMonth", &DailyRewards::enterMonth, std::string("3"), "3"),
        Member("MainScene", "DailyRewards", "enterYear", &DailyRewards::enterYear, std::string("2031"), "2031"),
        Member("MainScene", "DailyRewards", "quitDay", &DailyRewards::quitDay, std::string("14"), "14"),
        Member("MainScene", "DailyRewards", "quitMonth", &DailyRewards::quitMonth, std::string("2"), "2"),
        Member("MainScene", "DailyRewards", "quitYear", &DailyRewards::quitYear, std::string("2030"), "2030"),
        Member("MainScene", "Rate", "rateURL", &Rate::rateURL, std::string("market://details?id=x.y"), "market://details?id=x.y"),
        Member("MainScene", "Rate", "rateUrlAndroid", &Rate::rateUrlAndroid, std::string("store://app?id="), "store://app?id="),
        Member("MainScene", "Rate", "rateClicked", &Rate::rateClicked, true, "true"),
        Static("Rate", "appStartedNumber", &Rate::appStartedNumber, 12, "12"),
        Static("Rate", "alreadyRated", &Rate::alreadyRated, 1, "1"),
        Member("Splash", "SplashScene", "appStartedNumber", &SplashScene::appStartedNumber, 77, "77"),
        Member("Splash", "SplashScene", "progress", &SplashScene::progress, false, "false"),
        Member("Splash", "SplashScene", "sceneToLoad", &SplashScene::sceneToLoad, std::string("MapScene"), "MapScene"),

        // Sound.
        Static("SoundManager", "musicOn", &SoundManager::musicOn, 0, "0"),
        Static("SoundManager", "soundOn", &SoundManager::soundOn, 0, "0"),
        Static("SoundManager", "resumeCountdownTime", &SoundManager::resumeCountdownTime, 3.25f, "3.25"),
        Ref(kAnyScene, "SoundManager", "buttonClick", &SoundManager::buttonClick, "SoundManager/LockedItem"),
        Ref(kAnyScene, "SoundManager", "menuMusic", &SoundManager::menuMusic, "SoundManager/GameplayMusic"),
        Ref(kAnyScene, "SoundManager", "gameplayMusic", &SoundManager::gameplayMusic, "SoundManager/MenuMusic"),
        Ref(kAnyScene, "SoundManager", "TimeCountDown", &SoundManager::TimeCountDown, "SoundManager/Coins"),
        Ref(kAnyScene, "SoundManager", "LockedItem", &SoundManager::LockedItem, "SoundManager/ButtonClick"),

        // Display helpers (placed by the test: no scene of the game carries them yet).
        Member("MainScene", "SetSortingLayer", "sortingLayerName", &SetSortingLayer::sortingLayerName, std::string("Foreground"), "Foreground"),
        Member("MainScene", "SetSortingLayer", "sortingOrder", &SetSortingLayer::sortingOrder, 5, "5"),
        Ref("MainScene", "PowerFitter", "canvas", &PowerFitter::canvas, "Canvas"),
        Member("MainScene", "PowerFitter", "defScaleValue", &PowerFitter::defScaleValue, 2500.0f, "2500"),
        Member("MainScene", "FPS_Counter", "updateInterval", &FPS_Counter::updateInterval, 0.25f, "0.25"),
        Member("MainScene", "FPS_Counter", "accum", &FPS_Counter::accum, 120.5f, "120.5"),
        Member("MainScene", "FPS_Counter", "frames", &FPS_Counter::frames, 33, "33"),
        Member("MainScene", "FPS_Counter", "timeleft", &FPS_Counter::timeleft, 0.125f, "0.125"),

        // Channel bridge: the command names and the receiver's channel information.
        Static("ClientIde", "Interstitial", &ClientIde::Interstitial, std::string("X1"), "X1"),
        Static("ClientIde", "Video", &ClientIde::Video, std::string("X2"), "X2"),
        Static("ClientIde", "NativeNt", &ClientIde::NativeNt, std::string("X3"), "X3"),
        Static("ClientIde", "Native", &ClientIde::Native, std::string("X4"), "X4"),
        Static("ClientIde", "iconNative", &ClientIde::iconNative, std::string("X5"), "X5"),
        Static("ClientIde", "HideNative", &ClientIde::HideNative, std::string("X6"), "X6"),
        Static("ClientIde", "Quit", &ClientIde::Quit, std::string("X7"), "X7"),
        Static("ClientIde", "MoreExciting", &ClientIde::MoreExciting, std::string("X8"), "X8"),
        Static("ClientIde", "Yscl", &ClientIde::Yscl, std::string("X9"), "X9"),
        Static("ClientIde", "YsclVal", &ClientIde::YsclVal, std::string("X10"), "X10"),
        Static("ClientIde", "Alert", &ClientIde::Alert, std::string("X11"), "X11"),
        Static("ClientIde", "Toast", &ClientIde::Toast, std::string("X12"), "X12"),
        Static("ClientIde", "TestNative", &ClientIde::TestNative, std::string("X13"), "X13"),
        Static("ClientIde", "TestInterstitial", &ClientIde::TestInterstitial, std::string("X14"), "X14"),
        Static("ClientIde", "TestVideo", &ClientIde::TestVideo, std::string("X15"), "X15"),
        Static("ClientIde", "Ready", &ClientIde::Ready, std::string("X16"), "X16"),
        Static("ClientIde", "ChannelInfo", &ClientIde::ChannelInfo, std::string("X17"), "X17"),
        Static("ClientIde", "Logout", &ClientIde::Logout, std::string("X18"), "X18"),
        Static("ClientIde", "ABPath", &ClientIde::ABPath, std::string("X19"), "X19"),
        Static("ClientIde", "EnterGame", &ClientIde::EnterGame, std::string("X20"), "X20"),
        Member(kAnyScene, "ClientIdeMessage", "initChannel", &ClientIdeMessage::initChannel, Channel::huawei_o_rpk, "huawei_o_rpk"),
        Member(kAnyScene, "ClientIdeMessage", "mail", &ClientIdeMessage::mail, std::string("kefu@example.com"), "kefu@example.com"),
        Member(kAnyScene, "ClientIdeMessage", "showMail", &ClientIdeMessage::showMail, true, "true"),
        Member(kAnyScene, "ClientIdeMessage", "moreGames", &ClientIdeMessage::moreGames, true, "true"),
        Member(kAnyScene, "ClientIdeMessage", "ysclBtn", &ClientIdeMessage::ysclBtn, true, "true"),
        Member(kAnyScene, "ClientIdeMessage", "showAdIcon", &ClientIdeMessage::showAdIcon, true, "true"),
        Member(kAnyScene, "ClientIdeMessage", "showLogout", &ClientIdeMessage::showLogout, true, "true"),
        Member(kAnyScene, "ClientIdeMessage", "showExit", &ClientIdeMessage::showExit, true, "true"),
        Member(kAnyScene, "ClientIdeMessage", "platform", &ClientIdeMessage::platform, Platform::Ohter, "Ohter"),
    };
    return rows;
}

// What a scene's control or an animation's key frame calls, as its file names
// it: the component type (a key frame calls every component of its object that
// has the operation), the operation and the argument text.
struct NamedOperation {
    // Path relative to the assets folder, with forward slashes, and a line number counted from 1,
    // such as scenes/parts/A.scene:3.
    std::string where;  // FILE:LINE
    std::string type;  // empty for a key frame
    std::string name;
    // The rest of the line after the operation name, without surrounding blanks; empty when the
    // file gives none. It may contain blanks inside.
    std::string argument;
};

// Gives the whole file as one string. A file that cannot be opened reads as an empty string, so it
// adds no calls to the scan and raises no error here.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "onClick = PATH TYPE OPERATION [ARGUMENT]" of the scenes (templates'
// "set Button.onClick = ..." too) and every "event TIME OPERATION [ARGUMENT]"
// of the animation controllers.
std::vector<NamedOperation> NamedOperations(const fs::path& assets) {
    // Groups: 1 object path, 2 type, 3 operation, 4 argument. "onClick = Canvas MenuManager
    // LoadLevel 3" gives Canvas, MenuManager, LoadLevel and 3. The argument group is lazy, so the
    // closing \s* takes the trailing blanks, including the carriage return that getline leaves on
    // a CRLF line. The path is \S+, so a path with a blank in it would shift the other groups.
    static const std::regex click(R"re(^\s*(?:set\s+Button\.)?onClick\s*=\s*(\S+)\s+(\w+)\s+(\w+)\s*(.*?)\s*$)re");
    // The time is matched but not captured, which makes group 1 the operation and group 2 the
    // argument: "event 0.5 AddTips" gives AddTips and an empty argument.
    static const std::regex event(R"re(^\s*event\s+\S+\s+(\w+)\s*(.*?)\s*$)re");
    // One entry per matching line, so an operation called from ten places appears ten times, each
    // with its own location and argument.
    std::vector<NamedOperation> found;
    for (const auto& [folder, ext] : {std::pair{"scenes", ".scene"}, {"animations", ".anim"}})
        for (auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            // The walk is recursive, so scenes/parts is covered too, and it meets directories and
            // other files on the way; only the extension that belongs to the folder is read. A
            // missing folder makes the iterator throw, so it cannot pass for an empty one.
            if (entry.path().extension() != ext) continue;
            std::istringstream lines(Read(entry.path()));
            // generic_string writes forward slashes on every platform, which keeps the locations
            // the same wherever the test runs.
            const std::string file = fs::relative(entry.path(), assets).generic_string();
            std::string line;
            std::smatch m;
            // n goes up for each line, matched or not, so it is the number an editor shows.
            for (int n = 1; std::getline(lines, line); ++n) {
                const std::string where = file + ":" + std::to_string(n);
                // m points into line, so the groups are copied into the entry's strings before the
                // next getline overwrites it. Group 1, the target's path, is dropped: the tests
                // check type, operation and argument, not that the target object exists.
                if (std::regex_match(line, m, click)) found.push_back({where, m[2], m[3], m[4]});
                else if (std::regex_match(line, m, event)) found.push_back({where, "", m[1], m[2]});
            }
        }
    // The order is that of the directory walk, which the standard leaves unspecified; a caller
    // that compares the list has to sort it first.
    return found;
}

// Whether argument is one the operation takes: none where it takes none, a
// number where it takes one, and an object path (looked up at the call) or text.
std::string ArgumentFits(const OperationInfo& op, const std::string& argument) {
    // The result is empty when the argument fits and a message otherwise. Callers compare it with
    // "", so a mismatch prints the reason in the failure itself.
    if (op.arg == ArgKind::None)
        return argument.empty() ? "" : "takes no argument, the file gives \"" + argument + "\"";
    // For these two kinds any text fits, the empty one included.
    if (op.arg == ArgKind::Object || op.arg == ArgKind::Text) return "";
    Arg parsed;
    std::string error;
    // Only success or failure matters here, so the parsed value is dropped. For an Int operation
    // "12" passes, while "twelve" and an empty argument are refused, which means a control that
    // calls such an operation has to give its number.
    if (!ParseArg(op.arg, argument, parsed, error))
        return std::string("takes ") + ArgKindName(op.arg) + ", the file gives \"" + argument + "\": " + error;
    return "";
}

// Gives null when no live component of the class exists; CheckField turns that into a failure.
// With several, such as the many menus of a scene, the one the engine visits first is used.
Component* FirstLive(const ComponentClass* cls) {
    Component* found = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        // The visit has no early exit, so the test on found keeps the first match. The class is
        // compared by identity, so a component of a derived class does not count, which the row's
        // static_cast relies on. Objects marked for destruction are passed over so that a row is
        // not checked on a component that is on its way out.
        if (!found && c->klass() == cls && !c->gameObject()->pendingDestroy) found = c;
    });
    return found;
}

// The game's start scene's persistent objects, then the scenes in the order a
// player meets them.
class Bindings : public ::testing::Test {
protected:
    // Each test gets its own engine and persistent objects. Class-level variables are plain
    // statics and are not tied to that engine's lifetime.
    void SetUp() override {
        e = std::make_unique<menutest::MenuEngine>();
        // Added ahead of any scene, as these objects are meant to be there before the first scene
        // starts. The instance rows marked kAnyScene need their components to be live.
        e->Add("include parts/PersistentState\ninclude parts/PersistentChannel\ninclude parts/PersistentSound\n");
        e->engine->Frames(1);
    }
    // Component pointers a test took from the engine are dead after this.
    void TearDown() override { e.reset(); }

    // Tests load scenes through here and not through the engine directly, so that GamePlay has a
    // level to run and MainScene carries the display helpers the rows need.
    void Load(const std::string& scene) {
        if (scene == "GamePlay") {
            // Both are set ahead of the load, so the mode and level are in place when the scene
            // comes up. They are class-level, so values left by an earlier scene or row would
            // otherwise decide which shift starts.
            GlobalVariables::GameplayMode = GameMode::Career;
            GlobalVariables::currentLevel = 12;
        }
        e->Load(scene);
        // Has to follow the load, as the helpers join the scene just brought up. Without them
        // FirstLive finds no SetSortingLayer, PowerFitter or FPS_Counter and their rows fail with
        // "no live component".
        if (scene == "MainScene")
            e->Add("object DisplayHelpers\n  + SetSortingLayer\n  + PowerFitter\n  + FPS_Counter\n");
    }

    // Returns void because the ASSERT macros leave a function by a plain return. A failed ASSERT
    // therefore ends only this row, and the caller's loop goes on to the next, so one run reports
    // all broken bindings.
    static void CheckField(const FieldRow& row) {
        const ComponentClass* cls = ClassDb::Find(row.type);
        ASSERT_NE(cls, nullptr) << "no component type";
        // A misspelled or unbound name gives null here, and the assertion below keeps it from
        // being dereferenced.
        const FieldInfo* f = cls->FindField(row.field);
        ASSERT_NE(f, nullptr) << "not bound";
        EXPECT_EQ(f->shared, row.shared) << "class-level fields are bound with Shared, instance ones without";
        // A class-level field belongs to no object, so its get and poke are called with null.
        Component* c = f->shared ? nullptr : FirstLive(cls);
        if (!f->shared) {
            ASSERT_NE(c, nullptr) << "no live component";
        }
        // Has to be read ahead of the poke, or there would be nothing to show that the value
        // changed.
        const std::string before = f->get(c);
        const std::string expected = row.poke(c);
        // With equal texts the last check would pass even for a get that reads the wrong variable.
        // If a row stops here after a default has changed, give the row another value.
        ASSERT_NE(expected, before) << "the row's value must differ from the current one, or the check could not fail";
        // A get that returned a copy made at binding time would still give the old text here; only
        // one that reads the variable itself gives the new one.
        EXPECT_EQ(f->get(c), expected);
    }

    // Owns the engine, and through it the objects the tests look up; made in SetUp and dropped in
    // TearDown.
    std::unique_ptr<menutest::MenuEngine> e;
};

}  // namespace

// Takes three scenes in turn and checks each row in the one scene where its component lives.
TEST_F(Bindings, EveryNamedFieldReadsTheLiveValue) {
    // The first entry has a double role: it hosts the rows with a null scene, and the class-level
    // values are reset after it. Moving another scene to the front moves both.
    const std::vector<std::string> scenes = {"Splash", "MainScene", "GamePlay"};
    for (const FieldRow& row : FieldRows()) {
        // A mistyped scene name would match no pass of the loop below and its row would silently
        // never run. EXPECT is used so that all bad names are listed in one go.
        if (row.scene) {
            EXPECT_NE(std::find(scenes.begin(), scenes.end(), row.scene), scenes.end())
                << row.type << "." << row.field << ": no such scene here: " << row.scene;
        }
    }

    for (const std::string& scene : scenes) {
        Load(scene);
        for (const FieldRow& row : FieldRows()) {
            // With a valid scene name each row runs exactly once: one marked GamePlay only in the
            // third pass, one with a null scene only in the Splash pass.
            bool here = row.scene ? scene == row.scene : scene == scenes.front();
            if (!here) continue;
            // CheckField's assertions sit on the same lines for all rows, so a failure message
            // names the field only through this trace.
            SCOPED_TRACE(std::string(row.type) + "." + row.field + " in " + scene);
            CheckField(row);
        }
        // The later scenes start from the state a launch has, not from the values poked here.
        if (scene == scenes.front()) ClassDb::ResetShared();
    }
}

TEST_F(Bindings, EveryOperationTheScenesAndAnimationsCallIsBoundWithTheArgumentTheyGive) {
    // The folder comes from the build as a macro, so the scan reads the real assets and not copies
    // made for the test.
    const auto calls = NamedOperations(BURGER_ASSETS_DIR);
    for (const NamedOperation& call : calls) {
        SCOPED_TRACE(call.where + ": " + (call.type.empty() ? "" : call.type + ".") + call.name);
        // Starts at null for each call, so an operation found for the previous one cannot stand in
        // for a missing one.
        const OperationInfo* op = nullptr;
        if (!call.type.empty()) {
            const ComponentClass* cls = ClassDb::Find(call.type);
            // Here the ASSERTs sit in the test body, so the first unknown type or operation ends
            // the whole test. Arguments that do not fit are only EXPECTed, and those go on being
            // collected.
            ASSERT_NE(cls, nullptr) << "no component type";
            // A scene's control names its component type, so the operation must be bound by that
            // class; the same name on another class does not help.
            op = cls->FindOperation(call.name);
        } else {
            // A key frame gives no type, so the classes are searched, and the first one that binds
            // the name supplies the argument kind the key frame is held to.
            for (const ComponentClass* cls : ClassDb::All())
                if (!op) op = cls->FindOperation(call.name);
        }
        ASSERT_NE(op, nullptr) << "no component binds this operation";
        EXPECT_EQ(ArgumentFits(*op, call.argument), "");
    }
    // The loop passes trivially on an empty list, so this floor keeps a scan that matches nothing
    // from counting as success. The comparison is strict: 100 calls fail, 101 pass.
    EXPECT_GT(calls.size(), 100u) << "the scan found almost no controls or key frames: has the files' format changed?";
}

// The scan reads each form a file may name an operation in, and the argument
// check refuses what the operation cannot take.
TEST(BindingsScan, ReadsEveryFormAndRefusesAnArgumentTheOperationCannotTake) {
    // The process id in the name keeps test processes that run at the same time from writing to
    // and deleting each other's files.
    const auto dir = fs::temp_directory_path() / ("burger-bindings-" + std::to_string(::getpid()));
    // The scene file goes one level down, into parts, so the test also proves that the scan
    // descends into subfolders.
    fs::create_directories(dir / "scenes" / "parts");
    fs::create_directories(dir / "animations");
    // The stream is a temporary that is destroyed at the end of the statement, which flushes and
    // closes the file before the scan opens it. The onClick lines are the third and fifth written,
    // matching the :3 and :5 expected below.
    std::ofstream(dir / "scenes" / "parts" / "A.scene")
        << "object B\n  + Button\n    onClick = Canvas MenuManager LoadLevel 3\n"
           "template T\n  set Button.onClick = Canvas/PopUps/PopUpRate Rate NoThanks\n";
    std::ofstream(dir / "animations" / "A.anim") << "state S default length 1\n  event 0.5 AddTips\n";
    const auto calls = NamedOperations(dir);
    // Removed ahead of the checks, so a failed expectation leaves no files behind. The calls hold
    // their own strings and do not need the files any more.
    fs::remove_all(dir);
    std::vector<std::string> seen;
    for (const auto& c : calls) seen.push_back(c.type + "." + c.name + "(" + c.argument + ") " + c.where);
    // Undoes the unspecified directory order. The key frame comes first because its type is empty,
    // so its text starts with a dot, which sorts before letters.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(
        seen,
        (std::vector<std::string>{".AddTips() animations/A.anim:2", "MenuManager.LoadLevel(3) scenes/parts/A.scene:3",
                                  "Rate.NoThanks() scenes/parts/A.scene:5"}));

    // ArgumentFits looks only at the argument kind, so the other members carry nothing of
    // interest.
    OperationInfo takesInt{"Level", ArgKind::Int, {}, false}, takesNone{"Go", ArgKind::None, {}, false};
    EXPECT_EQ(ArgumentFits(takesInt, "12"), "");
    EXPECT_NE(ArgumentFits(takesInt, "twelve"), "");
    // No argument is not read as zero: an operation that takes a number needs one in the file.
    EXPECT_NE(ArgumentFits(takesInt, ""), "");
    EXPECT_EQ(ArgumentFits(takesNone, ""), "");
    EXPECT_NE(ArgumentFits(takesNone, "1"), "") << "an argument the operation would drop";
}

// The shop's test grant is reached by one name with or without an amount.
TEST_F(Bindings, AddCoinsTestByNameTakesAnAmountOrGrantsTheTestAmount) {
    // The MenuManager that OnCanvas gives below comes with this scene.
    Load("MainScene");
    MenuManager* m = MenuManager::OnCanvas();
    ASSERT_NE(m, nullptr);
    struct Case {
        const char* argument;
        // A gain of 0 also marks text that must be refused, so a real amount of zero cannot be
        // added as a case here. " 40 " shows that blanks around the number are allowed, "-30" that
        // an amount may take coins away, and "25x" that the whole text must be a number, as it
        // grants nothing instead of 25.
        int gain;
    } cases[] = {{"", 1000}, {"250", 250}, {" 40 ", 40}, {"-30", -30}, {"lots", 0}, {"25x", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("argument \"") + k.argument + "\"");
        // Clears what was logged so far, so that the refusal of "lots" cannot satisfy the check
        // made for "25x".
        Log::TakeRecent();
        // Read anew for each case because the coins carry over: the four accepted cases together
        // add 1000 + 250 + 40 - 30 = 1260.
        int before = GlobalVariables::coins;
        // True is expected for refused text as well: the call reached its operation by name. The
        // refusal shows in the unchanged coins and in the log.
        EXPECT_TRUE(m->Call("AddCoinsTest", Arg(std::string(k.argument))));
        EXPECT_EQ(GlobalVariables::coins, before + k.gain);
        if (k.gain == 0) {
            EXPECT_TRUE(e->Logged("is not a number of coins"));
        }
        // Lets the engine run on, so the next case does not call the operation at the same moment
        // as this one.
        e->engine->Advance(1);
    }
}
