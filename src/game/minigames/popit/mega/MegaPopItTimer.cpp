/*
 * Counts down with one linear tween from 1 to 0 that drives both the fill and the digits. At the
 * end it calls the action, then hides itself.
 */
#include "game/minigames/popit/mega/MegaPopItTimer.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"

void MegaPopItTimer::StartTimer(Owner owner, Action onTimeOut) {
    const int duration = std::max(GameConfig::MegaPopItGivenTime().Value(), 0);
    ResetTimer();
    ShowSeconds(duration);
    const auto show = [this, duration](float shareLeft) {
        _setup.fill->SetFillAmount(shareLeft);
        // Rounded up: of 30 seconds, a share of 0.99 leaves 29.7 and shows 30, so 0 appears only
        // at the end.
        ShowSeconds(CeilToInt(shareLeft * duration));
    };
    _countdown = Tweens::Value(this, 1.0f, 0.0f, static_cast<float>(duration), show).SetEase(Ease::Linear);
    _countdown.OnComplete(owner, [this, onTimeOut = std::move(onTimeOut)] {
        onTimeOut();
        Dispose();
    });
}

void MegaPopItTimer::ResetTimer() {
    GetObject().SetActive(true);
    _countdown.Kill();
    _setup.fill->SetFillAmount(1);
}

void MegaPopItTimer::Dispose() {
    _countdown.Kill();
    GetObject().SetActive(false);
}

void MegaPopItTimer::ShowSeconds(int seconds) {
    // The tween reports far more often than the number changes; only a new number sets the text
    // and bounces.
    if (std::exchange(_secondsShown, seconds) == seconds) return;
    _setup.timerText->SetText(ToText(seconds));
    Transform& digits = _setup.timerText->GetTransform().SetLocalScale(1.3f);
    Tweens::Scale(digits, 1.0f, 0.3f).SetEase(Ease::OutBack);
}
