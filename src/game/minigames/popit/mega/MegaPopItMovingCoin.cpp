/*
 * Flies a coin in two tweens, a hop aside and a flight to the target, then pays, raises Landed and
 * destroys the coin.
 */
#include "game/minigames/popit/mega/MegaPopItMovingCoin.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/meta/IEconomyController.h"

namespace {

int CoinValue() {
    const int divisor = GameConfig::MegaPopItDividedGivenCoin();
    // A divisor of 0 or less makes coins worth nothing and avoids a division by zero.
    if (divisor <= 0) return 0;
    // The result is whole: 250 divided by 100 pays 2.
    return GameController::Instance()->EconomyController().GetLevelCoinEarn(PlayerData::PlayerLevel()) / divisor;
}

}  // namespace

void MegaPopItMovingCoin::Move(Vec3 target) {
    const Vec3 aside = Normalized(Vec3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0});
    // The value is fixed at the press, so later changes of the player's level do not alter it.
    const auto flyOn = [this, value = CoinValue(), landing = target + aside * _setup.targetOffsetMultiplier] {
        Tweens::Move(GetTransform(), landing, 1).SetEase(Ease::InOutCubic).OnComplete(this, [=, this] { Land(value); });
    };
    Tweens::Move(GetTransform(), GetTransform().Position() + aside * _setup.startOffsetMultiplier, 0.4f)
        .OnComplete(this, flyOn);
}

void MegaPopItMovingCoin::Land(int value) {
    PlayerData::AddCurrency(value);
    Landed.Raise();
    GetObject().Destroy();
}
