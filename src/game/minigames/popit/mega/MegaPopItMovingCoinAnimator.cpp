/*
 * Starts a coin at the screen position of the pressed pop and makes the counter's coin bounce when
 * it lands.
 */
#include "game/minigames/popit/mega/MegaPopItMovingCoinAnimator.h"

#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "game/minigames/popit/mega/MegaPopItMovingCoin.h"

void MegaPopItMovingCoinAnimator::CreateCoin(const Transform& pop) {
    const Vec3 onScreen(Vec2(Camera::Main()->WorldToScreenPoint(pop.Position())), 0);
    const auto coin = Scene::Instantiate("Coin", _setup.coin, {.parent = _setup.coinParent, .position = onScreen})
                          .Get<MegaPopItMovingCoin>();
    coin->Landed.Subscribe(this, &MegaPopItMovingCoinAnimator::PunchScaleEffect);
    coin->Move(_setup.target->Position());
}

void MegaPopItMovingCoinAnimator::PunchScaleEffect() {
    constexpr float kEachWay = 0.03f;
    _punch.Kill();
    _punch = Tweens::Scale(_setup.target, 1.2f, kEachWay).OnComplete(this, [this] {
        // Storing the way back in _punch lets the next coin stop either half; its own bounce then
        // ends at scale 1 again.
        _punch = Tweens::Scale(_setup.target, 1.0f, kEachWay);
    });
}
