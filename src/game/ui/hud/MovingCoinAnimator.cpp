/*
 * Runs a flight of coins in steps chained by tween callbacks: Move scatters them from their own
 * origin, Fly sends each on to the target, and Arrive hides it. The index of the coin is handed
 * down the chain and decides in Arrive which stored callback runs. The target must be set before
 * the first coin flies, since Fly dereferences it.
 */
#include "game/ui/hud/MovingCoinAnimator.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "sdk/runtime/ZorbVibrationController.h"

void MovingCoinAnimator::OnAttached() {
    for (const Ref<Transform>& coin : _setup.coins) coin->GetObject().SetActive(false);
}

void MovingCoinAnimator::Move(Action firstCoinCollected, Action lastCoinCollected) {
    constexpr int kScatter = 150;
    _firstCoinCollected = std::move(firstCoinCollected);
    _lastCoinCollected = std::move(lastCoinCollected);
    for (std::size_t index = 0; index < _setup.coins.size(); ++index) {
        Transform& coin = _setup.coins[index]->SetLocalPosition(Vec3(0)).SetLocalScale(1);
        const Vec3 restingPlace{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
        coin.GetObject().SetActive(true);
        // Coin 0 waits 0.05 seconds and coin 3 waits 0.2, so the coins set out one after another
        // and, with equal durations, arrive in the order of their indices.
        Tweens::LocalMove(coin, restingPlace, 0.5f).SetDelay(0.05f * (index + 1)).OnComplete(this, [this, index] {
            Fly(index);
        });
    }
}

void MovingCoinAnimator::SetTargetPosition(Vec3 position) {
    _setup.targetPosition->SetPosition(position);
}

void MovingCoinAnimator::Fly(std::size_t index) {
    // The target's position is read when this coin begins its flight, so a target moved later does
    // not bend the path.
    Tweens::Move(*_setup.coins[index], _setup.targetPosition->Position() + _setup.targetPositionOffset, GetDuration())
        .SetEase(Ease::InSine)
        .SetDelay(0.2f)
        .OnComplete(this, [this, index] { Arrive(index); });
}

void MovingCoinAnimator::Arrive(std::size_t index) {
    Transform& coin = *_setup.coins[index];
    coin.GetObject().SetActive(false);
    Tweens::Kill(coin);
    // Called through copies, since a callback may begin the next flight.
    if (index == 0 && _firstCoinCollected) Action{_firstCoinCollected}();
    // A single coin is both first and last and runs both callbacks, in that order. With no coins
    // neither runs.
    if (index + 1 == _setup.coins.size() && _lastCoinCollected) Action{_lastCoinCollected}();
    ZorbVibrationController::StartSoftHaptic();
}
