/*
 * Waits for the level to end, then plays the sound and sparkles and makes the board leap, spin and
 * land with a squash, once only.
 */
#include "scenes/popit/BoardCheer.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/AudioSource.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/LevelBehaviour.h"

void BoardCheer::Awake() {
    LevelBehaviour::LevelEndStarted().SubscribeOnce(this, [this] { StartRoutine(Cheer()); });
}

Routine BoardCheer::Cheer() {
    // The board's last dip has to be over first, as it aims at a fixed rotation.
    co_await Wait::Seconds(0.8f);
    if (PlayerData::Sound() && GameConfig::SoundEnabled()) _setup.audio->Play();
    _setup.sparkles->Play();

    constexpr float kLeapSeconds = 0.9f;
    Transform& stand = GetTransform();
    // Up and down take half the time each, so the leap ends together with the spin.
    Tweens::LocalMoveY(stand, stand.LocalPosition().y + 1.3f, kLeapSeconds / 2).SetLoops(2, LoopType::Yoyo);
    co_await Tweens::LocalRotate(stand, Vec3(0, 0, 360), kLeapSeconds, RotateMode::Beyond360).SetEase(Ease::InOutCubic);
    // Starts only after the awaited spin, so the squash falls on the landing.
    Tweens::PunchScale(stand, 0.5f, {.strength = {0.07f, -0.2f, 0.07f}, .vibrato = 6, .elasticity = 0.6f});
}
