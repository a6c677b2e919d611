/*
 * Turns the values of both sides into a needle position and derives the trade result from that
 * position. The calculation is shared, while the arc and linear styles supply the resting place
 * and the movement.
 */
#include "game/ui/trade/TradeIndicatorElement.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kSwingDuration = 0.5f;

}  // namespace

void TradeIndicatorElement::Enable() {
    GetObject().SetActive(true);
}

void TradeIndicatorElement::Disable() {
    GetObject().SetActive(false);
}

void TradeIndicatorElement::UpdateVisuals(int totalPlayerValue, int totalOpponentValue) {
    const MeterScale& scale = _setup.scale;
    // Nothing for nothing is an even trade too.
    const float ratio = totalPlayerValue == totalOpponentValue
                            ? 1
                            : static_cast<float>(totalPlayerValue) / static_cast<float>(totalOpponentValue);
    // Giving more lowers the needle. On a scale from -60 to 60 resting at 0, 15 against 10 is a
    // ratio of 1.5 and gives -60, while 5 against 10 gives 60. A positive value against 0 divides
    // to infinity, which the clamp turns into worst.
    _position = std::clamp(RestPosition() + (ratio - 1) * (scale.worst - scale.best), scale.worst, scale.best);
    MoveNeedle(_position);
}

TradeResult TradeIndicatorElement::GetTradeResult() const {
    // A position exactly on a mark belongs to the better zone.
    if (_position < _setup.scale.bad) return TradeResult::Bad;
    return _position < _setup.scale.neutral ? TradeResult::Neutral : TradeResult::Good;
}

void ArcTradeIndicator::MoveNeedle(float position) {
    // Ends the previous swing, so two tweens don't pull at one needle.
    Tweens::Kill(_setup.needle);
    Tweens::LocalRotate(_setup.needle, Vec3(0, 0, position), kSwingDuration, RotateMode::Beyond360)
        .SetEase(Ease::OutBounce);
}

void LinearTradeIndicator::MoveNeedle(float position) {
    Tweens::Kill(_setup.needle);
    Tweens::LocalMoveY(_setup.needle, position, kSwingDuration).SetEase(Ease::OutBounce);
}
