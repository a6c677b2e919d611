/*
 * Runs the multiplier gauge as a small state machine. Enable takes the panel's coins, builds the
 * zones and starts the sweep. Pressing multiply asks for a rewarded ad, and once that connects the
 * arrow freezes until the result: a watched ad closes the gauge with the multiplier under the
 * arrow, an unwatched one resumes the sweep. Declining closes it with a multiplier of 1. Closing
 * records the coins as owed and then has the panel claim them, after a count-up if they were
 * multiplied.
 */
#include "game/meta/levelend/MultiplyElement.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/foundation/KiloFormatter.h"
#include "game/foundation/SaturatingMath.h"
#include "game/meta/levelend/GameOverPanel.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "sdk/analytics/ZorbFacebookController.h"
#include "sdk/analytics/ZorbFirebaseController.h"
#include "sdk/analytics/ZorbGMAppsFlyerController.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"MultiplyElement", DebugLevels::Debug};

// Firebase hears of each level raised here, the other two only of milestones: level 4 sends one
// event, level 5 sends all three.
void RaisePlayerLevel() {
    PlayerData::SetPlayerLevel(SaturatingAdd(PlayerData::PlayerLevel(), 1));
    const int level = PlayerData::PlayerLevel();
    ZorbFirebaseController::SendLevelReachedEvent(level);
    if (!MultiplyElement::IsLevelReachEventAvailableToBeRaised(level)) return;
    ZorbGMAppsFlyerController::Instance()->SendLevelReachedEvent(level);
    ZorbFacebookController::SendLevelReachedEvent(level);
}

}  // namespace

bool MultiplyElement::IsLevelReachEventAvailableToBeRaised(int currentLevel) {
    // The binary search needs this list in ascending order; a milestone added out of place could
    // be missed.
    constexpr int kMilestones[] = {1, 2, 3, 5, 10, 35, 50, 65};
    return std::ranges::binary_search(kMilestones, currentLevel);
}

void MultiplyElement::OnAttached() {
    _setup.multiplyButton->Clicked.Subscribe(this, &MultiplyElement::MultiplyButtonPressed);
    _setup.noThanksButton->Clicked.Subscribe(this, &MultiplyElement::NoThanks);
}

void MultiplyElement::LateUpdate() {
    // With no zone under the arrow the multiplier is 0, and the floor of 1 then shows the plain
    // coins.
    const float offer = _points * std::max(MultiplierUnderArrow(), 1.0f);
    _setup.offerText->SetText(KiloFormatter::KiloFormat(TruncateToInt(offer)));
}

void MultiplyElement::Enable(GameOverPanel& victoryPanel) {
    _victoryPanel = victoryPanel;
    _noThanks = false;
    SetMoney(victoryPanel.GetEarnedMoney());
    SetMaxRewardMultiplier();
    StartSweep();

    _setup.inputBlocker->SetActive(false);
    _setup.multiplyButton->GetObject().SetActive(true);
    _setup.rewardedButton->ToggleRewardedButton(true);
    _setup.noThanksButton->SetInteractable(true);
    _setup.noThanksButton->GetObject().SetActive(false);
    _setup.gauge->GetObject().SetActive(true);
    _setup.background->SetActive(true);
    CoroutineController::DoAfterGivenTime(this, 1, [this] {
        // Close hides this button, so a gauge that was closed during the delay must not bring it
        // back.
        if (_phase != Phase::Closed) _setup.noThanksButton->GetObject().SetActive(true);
    });
}

void MultiplyElement::MultiplyButtonPressed() {
    if (_phase != Phase::Sweeping) return;
    kLog.Debug("Multiply Button Pressed, Starting Rewarded Ad");
    _setup.rewardedButton->StartRewarded([this](bool connected) {
        // Without a connection the phase is still Sweeping, so the arrow keeps moving and another
        // press is accepted.
        if (!connected) return;
        _setup.rewardedButton->AdResulted.SubscribeOnce(this, &MultiplyElement::OnAdResulted);
        Stop();
    });
}

void MultiplyElement::NoThanks() {
    if (_phase != Phase::Sweeping) return;
    RaisePlayerLevel();
    // Must be set before Close, because a multiplier of 1 goes straight on to
    // OnClaimButtonClicked, which reads it.
    _noThanks = true;
    Close(1);
}

void MultiplyElement::SetMaxRewardMultiplier() {
    constexpr float kZoneWidth = 104;
    const int maxRewardMultiplier = GameConfig::MultiplyMaxRewardMultiplier();
    if (_setup.maxRewardText) _setup.maxRewardText->SetText(fmt::format("x{}", maxRewardMultiplier));

    _bonusAreas.clear();
    // Five zones of 104 are centred on zero: they run from -260 to 260, and the middle one, with
    // the configured multiplier, from -52 to 52. The default sweep limits match these ends, so
    // changing the width or the number of zones means changing those too.
    float start = -2.5f * kZoneWidth;
    for (const int multiplier : {2, 3, maxRewardMultiplier, 4, 2}) {
        _bonusAreas.push_back(
            {.BonusAreaStart = start, .BonusAreaEnd = start + kZoneWidth, .RewardAmount = multiplier});
        start += kZoneWidth;
    }
}

void MultiplyElement::StartSweep() {
    _phase = Phase::Sweeping;
    RectTransform& arrow = *_setup.gauge;
    const auto place = [&arrow](float x) { arrow.SetAnchoredPosition({std::round(x), arrow.AnchoredPosition().y}); };
    // An endless tween may still run from an earlier Enable, and two of them would both move the
    // arrow.
    Tweens::Kill(arrow);
    place(_setup.arrowTargetStart);
    Tweens::Value(arrow, _setup.arrowTargetStart, _setup.arrowTargetEnd, 0.5f, place)
        .SetEase(_setup.easeType)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void MultiplyElement::Stop() {
    _phase = Phase::AwaitingVideo;
    Tweens::Kill(*_setup.gauge);
    _setup.noThanksButton->SetInteractable(false);
}

void MultiplyElement::OnAdResulted(bool watched) {
    kLog.Debug("OnAdResulted watched:" + ToText(watched));
    _setup.noThanksButton->SetInteractable(!watched);
    if (!watched) return StartSweep();
    RaisePlayerLevel();
    // The arrow has stood still since Stop killed its tween, so this reads the zone that the
    // player stopped on.
    Close(MultiplierUnderArrow());
}

float MultiplyElement::MultiplierUnderArrow() const {
    for (const BonusArea& area : _bonusAreas) {
        if (area.IsArrowInArea(_setup.gauge->AnchoredPosition().x)) return static_cast<float>(area.RewardAmount);
    }
    return 0;
}

void MultiplyElement::Close(float multiplier) {
    _phase = Phase::Closed;
    Tweens::Kill(*_setup.gauge);
    _setup.multiplyButton->GetObject().SetActive(false);
    _setup.noThanksButton->GetObject().SetActive(false);
    _setup.rewardedButton->ToggleRewardedButton(false);
    _setup.gauge->GetObject().SetActive(false);
    _setup.background->SetActive(false);
    Closed.Raise();

    _points *= multiplier;
    // A multiplier of 0, from an arrow outside the zones, counts as not multiplied, so the panel's
    // own coins are owed instead of nothing. With 500 coins, x3 makes 1500 owed, while 0 or 1
    // leaves 500.
    const bool multiplied = multiplier > 1;
    // The level was raised in this frame, which saves it; the coins land later, and are owed until then.
    PlayerData::SetUnpaidLevelCoins(TruncateToInt(multiplied ? _points : _victoryPanel->GetEarnedMoney()));
    _setup.inputBlocker->SetActive(true);
    Log::Info("Multiplier is :" + ToText(multiplier));
    if (!multiplied) return OnClaimButtonClicked();
    // The claim pays the panel's stored score, which holds the multiplied amount only once this
    // count has finished.
    _victoryPanel->UpdateScore(TruncateToInt(_points), [this] {
        CoroutineController::DoAfterGivenTime(this, 0.5f, [this] { OnClaimButtonClicked(); });
    });
}

void MultiplyElement::OnClaimButtonClicked() {
    if (_noThanks) return _victoryPanel->OnRegularClaimButtonClicked();
    _setup.inputBlocker->SetActive(false);
    _victoryPanel->MultiplyButtonClick();
}
