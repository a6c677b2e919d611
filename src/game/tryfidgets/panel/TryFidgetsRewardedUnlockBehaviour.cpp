/*
 * Opens a toy's lock after one watched video, or after a set number when counting is on.
 * InitializeLockInternal picks the button before TryLock gives it its action; a click then leads
 * through Watch to OnAdResulted. Counted progress lives in the player's data, so each video
 * rewrites the toy's record there.
 */
#include "game/tryfidgets/panel/TryFidgetsRewardedUnlockBehaviour.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/ui/RewardedButtonBehaviour.h"

void TryFidgetsRewardedUnlockBehaviour::InitializeLockInternal() {
    if (Data().GetUnlockType() != UnlockType::Rewarded) return;
    InitButtons();
    LockIfWaitingFor(UnlockType::Rewarded);
}

void TryFidgetsRewardedUnlockBehaviour::InitButtons() {
    if (GameController::RewardedCountEnabled()) {
        // From here on the countable button stands in for the plain one, so the other methods need
        // not tell them apart.
        _setup.rewardedButton = _setup.countableRewardedButton;
        SetButton(_setup.rewardedButton->RewardedButton());
        ShowProgress(Progress());
    }
    _setup.rewardedButton->GetObject().SetActive(true);
}

void TryFidgetsRewardedUnlockBehaviour::TryLock() {
    SetButtonAction([this] { OnRewardedButtonClick(); });
    ToggleLock(true);
}

void TryFidgetsRewardedUnlockBehaviour::OnRewardedButtonClick() {
    const auto onResult = [this](bool watched) { OnAdResulted(watched); };
    _setup.rewardedButton->Watch(this, onResult, "TryFidgetRewardedUnlock");
}

void TryFidgetsRewardedUnlockBehaviour::OnAdResulted(bool watched) {
    // The order matters: IsWatchedAdEnough changes the saved record, so it runs just for a watched
    // video while counting is on.
    if (watched && (!GameController::RewardedCountEnabled() || IsWatchedAdEnough())) TryOpen();
}

bool TryFidgetsRewardedUnlockBehaviour::IsWatchedAdEnough() {
    TryFidgetObjectData progress = Progress();
    // Progress gives a copy, so the stored record is taken out while the two still match, and the
    // raised count is added back below. If 3 are needed, reaching 2 saves the record again, and
    // reaching 3 leaves it out.
    PlayerData::TryFidgetRewardedWatchedObjects().Remove(progress);
    progress.IncreaseRewardedCount();
    ShowProgress(progress);
    if (progress.CurrentRewardedCount >= Data().RewardedCount()) return true;

    PlayerData::TryFidgetRewardedWatchedObjects().Add(progress);
    _setup.rewardedButton->ToggleRewardedButton(true);
    return false;
}

TryFidgetObjectData TryFidgetsRewardedUnlockBehaviour::Progress() const {
    auto& records = PlayerData::TryFidgetRewardedWatchedObjects();
    const TryFidgetObjectData fresh{.ID = Data().ID().ToString()};
    const int index = records.FindIndex([&](const TryFidgetObjectData& record) { return record.ID == fresh.ID; });
    if (index >= 0) return records[index];
    records.Add(fresh);
    return fresh;
}

void TryFidgetsRewardedUnlockBehaviour::ShowProgress(const TryFidgetObjectData& progress) {
    _setup.countableRewardedText->SetText(fmt::format("{}/{}", progress.CurrentRewardedCount, Data().RewardedCount()));
}
