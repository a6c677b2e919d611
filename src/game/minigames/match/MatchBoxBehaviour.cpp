/*
 * Plays the collection of a matched pair as one timed sequence: the two meet, the covers open,
 * both sink and are switched off. Swallow is a routine whose end tells the caller that both
 * objects are inactive, which the controller relies on when it looks for toys still in play.
 */
#include "game/minigames/match/MatchBoxBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/minigames/match/SelectibleItemBehaviour.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr float kItemDuration = 0.2f;
constexpr float kCoverDuration = 0.2f;
constexpr float kCoverWidth = 0.35f;

void DisableRenderers(const GameObject& object) {
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(false);
}

// The cover's present x is taken as its closed place, so a call must find it at rest; one made
// halfway would close it at the wrong spot.
void OpenAndClose(Ref<Transform> cover, float shift) {
    const float closed = cover->Position().x;
    Tweens::MoveX(cover, closed + shift, kCoverDuration).OnComplete(cover, [=] {
        Tweens::MoveX(cover, closed, kCoverDuration);
    });
}

// The returned tween is the move alone; the shrinking to 70% of the present size runs beside it
// for the same time.
Tween Sink(Transform& item, Vec3 bottom) {
    Tweens::Scale(item, item.LocalScale() * 0.7f, kItemDuration);
    return Tweens::Move(item, bottom, kItemDuration);
}

}  // namespace

Routine MatchBoxBehaviour::Swallow(Ref<SelectibleItemBehaviour> left, Ref<SelectibleItemBehaviour> right) {
    const Vec3 middle = _setup.middle->Position();
    _setup.particle->Play();
    Tweens::Move(right->GetTransform(), right->FinalPosition(middle - 0.02f * kUp), kItemDuration);
    // Both moves last equally long, so waiting for the left one covers the right one too.
    co_await Tweens::Move(left->GetTransform(), left->FinalPosition(middle), kItemDuration);

    // From here the left toy stands for both. The right object itself stays active until the end.
    DisableRenderers(right->GetObject());
    OpenAndClose(_setup.leftCover, -kCoverWidth);
    OpenAndClose(_setup.rightCover, kCoverWidth);
    ZorbVibrationController::StartHeavyHaptic();
    // The covers need 0.4 s to open and close. The toys sink from 0.1 to 0.3 s of that and are
    // deactivated at about 0.4 s, when the covers meet again.
    co_await Wait::Seconds(0.1f);

    Sink(right->GetTransform(), _setup.bottom->Position());
    co_await Sink(left->GetTransform(), _setup.bottom->Position());
    co_await Wait::Seconds(0.1f);
    left->GetObject().SetActive(false);
    right->GetObject().SetActive(false);
}
