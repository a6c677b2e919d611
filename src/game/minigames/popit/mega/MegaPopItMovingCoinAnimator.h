#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

/// Sends the mega level's coins flying. They belong to the in-game panel, so they land even after the level is over.
class MegaPopItMovingCoinAnimator : public Component {
public:
    struct Setup {
        Template coin;          ///< With a MegaPopItMovingCoin on its root.
        Ref<Transform> target;  ///< The counter's coin.
        Ref<Transform> coinParent;
    };

    explicit MegaPopItMovingCoinAnimator(Setup setup) : _setup(std::move(setup)) {}

    void CreateCoin(const Transform& pop);
    void PunchScaleEffect();

private:
    Setup _setup;
    Tween _punch;
};
