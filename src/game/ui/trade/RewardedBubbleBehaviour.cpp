/*
 * Offers the next pack of props in a drifting bubble, in return for a watched ad. A click starts
 * the ad, and a watched one registers a popup for the pack and hides the bubble. Accepting the
 * popup hands over the items and records the claim, from which GetNextPropPack works out the
 * following offer. Signals that the level is ending also hide the bubble.
 */
#include "game/ui/trade/RewardedBubbleBehaviour.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/data/DefaultPopupPriorities.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/flow/LevelBehaviour.h"
#include "game/flow/PopupPriorityController.h"
#include "game/meta/ItemPackPopupParams.h"
#include "game/props/ItemController.h"
#include "game/props/PackProgression.h"
#include "game/props/ResourcesController.h"
#include "game/trading/CharacterBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TableButtons.h"
#include "game/trading/TradingController.h"
#include "game/ui/RewardedButtonBehaviour.h"

const PropPack* RewardedBubbleBehaviour::GetNextPropPack() {
    return PackProgression::NextPack(ResourcesController::Instance()->GetConsecutiveProgressionPacks(),
                                     PlayerData::ClaimedPacksConsecutiveProgress());
}

void RewardedBubbleBehaviour::Awake() {
    _setup.bubble->Clicked.Subscribe(this, &RewardedBubbleBehaviour::OnButtonClick);
    LevelBehaviour::Completed().Subscribe(this, [this] { ToggleBubble(false); });
    LevelBehaviour::LevelEndStarted().Subscribe(this, [this] { ToggleBubble(false); });
}

void RewardedBubbleBehaviour::OnEnable() {
    FollowTable();
    // Moved to the first travel point before it shows, so it doesn't appear where an earlier drift
    // stopped. The list must not be empty, as front() needs an element.
    Transform& bubble = _setup.bubble->GetTransform().SetPosition(_setup.travelPoints.front());
    ToggleBubble(true, 0.5f);
    // The loop has no end of its own; OnDisable kills it.
    Tweens::Path(bubble, _setup.travelPoints, _setup.travelDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void RewardedBubbleBehaviour::OnDisable() {
    Tweens::Kill(_setup.bubble->GetTransform());
}

// The bubble outlives the levels, and each trading level has a referee of its own.
void RewardedBubbleBehaviour::FollowTable() {
    // While a referee is held its handlers are in place, so enabling again doesn't subscribe
    // twice. If none exists yet, the next OnEnable tries again.
    if (_referee) return;
    _referee = TradingController::InstanceIfAny();
    if (!_referee) return;
    _referee->LevelWillEnd.Subscribe(this, [this] { ToggleBubble(false); });
    PlayerController::Instance()->PlayerButtonPressed.Subscribe(this, &RewardedBubbleBehaviour::OnPlayerButtonPress);
}

void RewardedBubbleBehaviour::OnPlayerButtonPress(BaseButtonBehaviour& button) {
    // The call's outcome isn't read here: hiding the bubble relies on the LevelWillEnd
    // subscription made in FollowTable.
    if (dynamic_cast<ApproveButtonBehaviour*>(&button)) _referee->CheckIfLevelWillEnd(button.GetOwner());
}

void RewardedBubbleBehaviour::ToggleBubble(bool toggle, float delay) {
    Transform& bubble = _setup.bubble->GetTransform();
    // A request to show becomes a hide when no pack is left.
    const bool shown = toggle && GetNextPropPack();
    bubble.GetObject().SetActive(shown);
    if (!shown) return;

    // The delay passes at scale zero, so the bubble is active but unseen until it grows to 1.2 and
    // settles at 1.
    bubble.SetLocalScale(0);
    Tweens::Sequence(bubble)
        .AppendInterval(delay)
        .Append(Tweens::Scale(bubble, 1.2f, 0.3f))
        .Append(Tweens::Scale(bubble, 1.0f, 0.15f));
}

void RewardedBubbleBehaviour::OnButtonClick() {
    _setup.rewardedButton->StartRewarded([this](bool connected) {
        if (!connected) return ToggleBubble(true);
        // Clears a handler left by an earlier click, so one watched ad doesn't open the popup
        // twice.
        _setup.rewardedButton->AdResulted.UnsubscribeAll(this);
        _setup.rewardedButton->AdResulted.SubscribeOnce(this, &RewardedBubbleBehaviour::OnAdResulted);
    });
}

void RewardedBubbleBehaviour::OnAdResulted(bool watched) {
    if (!watched) return;
    OpenPopup();
    ToggleBubble(false);
}

void RewardedBubbleBehaviour::OpenPopup() {
    const PropPack* pack = GetNextPropPack();
    if (!pack) return;
    const auto params = std::make_shared<BubbleItemPackPopupParams>(*pack);
    // The callback grants the very pack that was offered, without asking for the next one again.
    // It holds a pointer, not a copy, so the pack must outlive the popup.
    params->SetCloseCallback(this, [pack](bool accepted) { OnPopupClosed(*pack, accepted); });
    PopupPriorityController::Instance()->Register(
        params, DefaultPopupPriorities::GetPriority(GameContentTypes::kBubbleItemPackPopup));
}

void RewardedBubbleBehaviour::OnPopupClosed(const PropPack& pack, bool accepted) {
    // A declined pack is not recorded as claimed, so it stays next in line.
    if (!accepted) return;
    ItemController::Instance()->AddPackItems(pack);
    PlayerData::ClaimedPacksConsecutiveProgress().Add(pack.ID().ToString());
}
