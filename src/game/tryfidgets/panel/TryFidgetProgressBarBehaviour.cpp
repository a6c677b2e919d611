/*
 * Adds up the shares that the toys report and moves the bar towards the sum. When the bar itself
 * reaches 1, listening stops and the claim popup opens; the claim event then empties the bar and
 * starts over. The toy subscriptions hang on _filling, so ending it freezes the progress between
 * full and claimed.
 */
#include "game/tryfidgets/panel/TryFidgetProgressBarBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameContentTypes.h"
#include "game/tryfidgets/panel/TryFidgetClaimPopup.h"
#include "game/tryfidgets/toys/SpinnerBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetsScaleObjectGameController.h"
#include "sdk/navigation/Nav.h"

Event<>& TryFidgetProgressBarBehaviour::FigdetProgressFull() {
    struct Full : Event<> {};
    return Slot<Full>();
}

void TryFidgetProgressBarBehaviour::OnEnable() {
    TryFidgetClaimPopup::OnCoinsClaimed().Subscribe(this, &TryFidgetProgressBarBehaviour::ResetFill);
    ResetFill();
}

void TryFidgetProgressBarBehaviour::OnDisable() {
    StopFilling();
    TryFidgetClaimPopup::OnCoinsClaimed().UnsubscribeAll(this);
}

void TryFidgetProgressBarBehaviour::ResetFill() {
    // Ends the old subscriptions first, or each share would count double after a second reset.
    StopFilling();
    for (Event<float>* source : {&TryFidgetPopItPlayerBehaviour::Popped(), &SpinnerBehaviour::Spinned(),
                                 &TryFidgetsScaleObjectGameController::Scaled()}) {
        source->Subscribe(_filling, [this](float share) { FillProgressBar(share); });
    }
    _fillAmount = 0;
    ProgressBar().SetFillAmount(0);
    ShowPercent();
}

void TryFidgetProgressBarBehaviour::FillProgressBar(float share) {
    // The sum, not the bar, is the base: with 0.3 summed and the bar still at 0.25, a share of 0.1
    // aims at 0.4, not 0.35.
    _fillAmount += share;
    _progressTween.Kill();
    // A toy that reports as often as the tween lasts would never let it complete, so every update checks.
    _progressTween = UiTweens::Fill(ProgressBar(), _fillAmount, 0.1f).SetEase(Ease::Linear).OnUpdate(this, [this] {
        ShowPercent();
        CheckFillAmount();
    });
}

void TryFidgetProgressBarBehaviour::CheckFillAmount() {
    if (ProgressBar().FillAmount() < 1) return;
    // Stops first, so that no later update or share can open a second popup.
    StopFilling();
    FigdetProgressFull().Raise();
    Nav::Popup().Register(GameContentTypes::kTryFidgetClaimPopup, NavigationType::Stack);
}

void TryFidgetProgressBarBehaviour::StopFilling() {
    _filling.End();
    _progressTween.Kill();
}

void TryFidgetProgressBarBehaviour::ShowPercent() {
    // Truncated, so 0.995 shows 99 % and 100 % means full.
    _setup.percentText->SetText(ToText(TruncateToInt(ProgressBar().FillAmount() * 100)) + " %");
}
