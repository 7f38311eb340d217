/*
 * Walks the player through two questions and a result screen, and replaces the store in between.
 * Ask, AskAgain and StartOverNow each hide the previous object and show the next. StartOverNow
 * makes the change and remembers in restart_ whether it worked; CloseResult reads that flag to
 * decide if the game restarts. The back key goes through the same methods as the buttons.
 */
#include "menus/StartOver.hpp"

#include <filesystem>
#include <vector>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "engine/WindowPlace.hpp"
#include "state/StoredKeys.hpp"

namespace {
// What a fresh start keeps: the player's settings, not their progress.
const std::vector<std::string> kSettings = {
    StoredKey::PrivacyAgreed, StoredKey::SoundOn,          StoredKey::MusicOn,       StoredKey::AppStartedNumber,
    StoredKey::AlreadyRated,  WindowPlaces::kWidthKey,     WindowPlaces::kHeightKey, WindowPlaces::kXKey,
    WindowPlaces::kYKey,      WindowPlaces::kFullscreenKey};

// Looks at the whole hierarchy, so a question under a hidden parent counts as not shown, as does a
// missing object.
bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

std::string StartOver::DoneText(const std::string& backup) {
    // The path is split for the text: "saves/old.txt" puts "old.txt" in the first placeholder and
    // "saves" in the second.
    const std::filesystem::path file(backup);
    return Languages::Fill(N_("新的进度已经开始，按确定从头玩起。原来的进度另存为\n{}\n（在进度文件夹 {} 中）"),
                           {file.filename().string(), file.parent_path().string()});
}

std::string StartOver::FailedText(const std::string& why) {
    return Languages::Fill(N_("现在无法重新开始，你的进度没有改动。\n({})"), {why});
}

void StartOver::Ask() {
    SetActive(SecondQuestion.get(), false);
    SetActive(FirstQuestion.get(), true);
}

void StartOver::AskAgain() {
    SetActive(FirstQuestion.get(), false);
    SetActive(SecondQuestion.get(), true);
}

void StartOver::Cancel() {
    SetActive(FirstQuestion.get(), false);
    SetActive(SecondQuestion.get(), false);
}

void StartOver::StartOverNow() {
    if (!Shown(SecondQuestion.get())) return;  // only the second yes starts over
    // Hiding the question before the work also makes a repeated press fail the check above, so one
    // confirmation replaces the store once.
    Cancel();
    std::string backup, why;
    restart_ = Store::Current().StartOver(kSettings, backup, why);
    if (!restart_) Log::Warning("cannot start over: " + why);
    SetLabel(ResultText.get(), restart_ ? DoneText(backup) : FailedText(why));
    SetActive(Result.get(), true);
}

void StartOver::CloseResult() {
    SetActive(Result.get(), false);
    // The restart waits for this moment so that the backup's name stays readable until the player
    // closes it; after a failure the game just goes on.
    if (restart_) Engine::Current().RequestRestart();
    restart_ = false;
}

bool StartOver::covering() const {
    return Shown(FirstQuestion.get()) || Shown(SecondQuestion.get()) || Shown(Result.get());
}

// A visible result must go through CloseResult, because merely hiding it would drop the pending
// restart. With a question up, back means no.
void StartOver::closeFromBackKey() {
    if (Shown(Result.get())) CloseResult();
    else Cancel();
}

BURGER_COMPONENT(StartOver) {
    b.Field("FirstQuestion", &StartOver::FirstQuestion);
    b.Field("SecondQuestion", &StartOver::SecondQuestion);
    b.Field("Result", &StartOver::Result);
    b.Field("ResultText", &StartOver::ResultText);
    b.Operation("Ask", &StartOver::Ask);
    b.Operation("AskAgain", &StartOver::AskAgain);
    b.Operation("StartOverNow", &StartOver::StartOverNow);
    b.Operation("Cancel", &StartOver::Cancel);
    b.Operation("CloseResult", &StartOver::CloseResult);
}
