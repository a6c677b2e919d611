/*
 * Keeps the text of a coin counter in step with the stored amount and moves the counter's
 * container about. Start shows the amount and subscribes to two events: a change of the stat runs
 * a count, and a lack of funds runs a shake. The slides to the left and right are asked for from
 * outside, and both go through Slide, which remembers the side last taken.
 */
#include "game/ui/hud/CurrencyElement.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/data/StatKeys.h"
#include "game/flow/GameController.h"
#include "game/foundation/KiloFormatter.h"
#include "game/stats/StatMap.h"
#include "sdk/runtime/CoroutineController.h"

void CurrencyElement::Start() {
    Show(_currentCoin = PlayerData::CurrencyAmount());
    PlayerData::Stats().At(StatKeys::kCurrencyAmount).Changed.Subscribe(this, &CurrencyElement::UpdateCoin);
    GameController::InsufficientFundOccured().Subscribe(this, &CurrencyElement::ShakeElement);
}

void CurrencyElement::UpdateCoin() {
    constexpr float kCountSeconds = 1;
    Tweens::Value(*this, _currentCoin, PlayerData::CurrencyAmount(), kCountSeconds, [this](int coins) { Show(coins); });
    // Until the second is over, _currentCoin stays the number that the count began from. It then
    // takes the amount stored at that moment.
    CoroutineController::DoAfterGivenTime(this, kCountSeconds, [this] { _currentCoin = PlayerData::CurrencyAmount(); });
}

void CurrencyElement::ShakeElement() {
    Transform& frame = *_setup.coinContainer;
    // Ends tweens still running on the frame, so that an earlier shake does not go on turning it
    // during this one.
    Tweens::Complete(frame);
    frame.SetLocalEulerAngles({0, 0, 5});
    // Three loops of 0.1 seconds leave the frame tilted, so the callback has to set it upright.
    Tweens::LocalRotate(frame, {0, 0, -5}, 0.1f).SetLoops(3).OnComplete(frame, [&frame] {
        frame.SetLocalRotation(kNoRotation);
    });
}

void CurrencyElement::TweenLeftCoinView() {
    Slide(CoinBarPos::CoinBarLeft, -300, Ease::OutBack, _setup.tweenLeftParent);
}

void CurrencyElement::TweenRightCoinView() {
    Slide(CoinBarPos::CoinBarRight, 300, Ease::InBack, _setup.tweenRightParent);
}

void CurrencyElement::Show(int coins) {
    _setup.currencyText->SetText(KiloFormatter::KiloFormat(coins));
}

void CurrencyElement::Slide(CoinBarPos side, float distance, Ease ease, Ref<Transform> restingPlace) {
    // The exchange stores the new side and yields the old one, so asking twice for the same side
    // moves nothing. The first call moves the frame, as _coinBarPos starts as None.
    if (std::exchange(_coinBarPos, side) == side) return;
    Transform& frame = *_setup.coinContainer;
    const auto settle = [&frame, restingPlace] { frame.SetPosition(restingPlace->Position()); };
    // The slide covers a fixed distance from wherever the frame is, for example from x 100 to
    // -200. The exact place comes from settle, which reads restingPlace 0.1 seconds after the
    // slide.
    Tweens::LocalMoveX(frame, frame.LocalPosition().x + distance, 0.75f)
        .SetEase(ease)
        .OnUpdate(frame, [&frame] { frame.SetLocalPosition(glm::round(frame.LocalPosition())); })
        .OnComplete(frame, [&frame, settle] { CoroutineController::DoAfterGivenTime(frame, 0.1f, settle); });
}
