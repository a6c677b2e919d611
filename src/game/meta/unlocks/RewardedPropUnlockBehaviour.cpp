/*
 * Clicking the lock's button plays a video, and the result decides whether the prop is unlocked.
 * Without counting, one watched video is enough; with counting, watched videos add to a number
 * kept through PlayerPropController until it reaches Data()->RewardedCount(). Prepare settles
 * which button _setup.rewardedButton refers to, so it has to run before a click or a result is
 * handled.
 */
#include "game/meta/unlocks/RewardedPropUnlockBehaviour.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/props/ItemController.h"
#include "game/props/PlayerPropController.h"
#include "game/ui/RewardedButtonBehaviour.h"

void RewardedPropUnlockBehaviour::Prepare() {
    if (Data()->GetUnlockType() != UnlockType::Rewarded) return;
    if (GameController::RewardedCountEnabled()) {
        // From here on rewardedButton refers to the countable button, so the click and result
        // handlers need no second case.
        _setup.rewardedButton = _setup.countableRewardedButton;
        SetButton(_setup.rewardedButton->RewardedButton());
        ShowProgress(PlayerPropController::Instance()->GetProp(Data()->ID()).CurrentRewardedCount);
    }
    _setup.rewardedButton->GetObject().SetActive(true);
}

void RewardedPropUnlockBehaviour::TryLock() {
    SetButtonAction([this] { OnRewardedButtonClick(); });
    ToggleLock(true);
}

bool RewardedPropUnlockBehaviour::UnlockItem() {
    if (!ItemController::Instance()->UnlockItem(Data()->ID(), UnlockType::Unlocked)) return false;
    // The lock is disposed of only once the item controller has accepted the unlock; a refusal
    // leaves it in place.
    Dispose();
    return true;
}

void RewardedPropUnlockBehaviour::OnRewardedButtonClick() {
    if (!UnlockAllowed()) return;
    const std::string reason = GameConfig::ConsumableItemsEnabled() ? "consumableItem" : "";
    _setup.rewardedButton->Watch(
        this, [this](bool watched) { OnAdResulted(watched); }, reason);
}

void RewardedPropUnlockBehaviour::OnAdResulted(bool watched) {
    if (!watched) return;
    if (!GameController::RewardedCountEnabled() || CountVideo()) {
        UnlockItem();
    } else {
        _setup.rewardedButton->ToggleRewardedButton(true);
    }
}

bool RewardedPropUnlockBehaviour::CountVideo() {
    InventoryItem entry = PlayerPropController::Instance()->GetProp(Data()->ID());
    entry.IncreaseRewardedCount();
    // With 3 videos required and 2 counted, this one makes 3 and is the last. The reset must
    // follow this test and precede the store, so that the count starts afresh.
    const bool wasLast = entry.CurrentRewardedCount >= Data()->RewardedCount();
    if (wasLast) entry.ResetRewardedCount();
    PlayerPropController::Instance()->SetCurrentRewardedCount(Data()->ID(), entry.CurrentRewardedCount);
    ShowProgress(entry.CurrentRewardedCount);
    return wasLast;
}

void RewardedPropUnlockBehaviour::ShowProgress(int watched) {
    _setup.countableRewardedText->SetText(fmt::format("{}/{}", watched, Data()->RewardedCount()));
}
