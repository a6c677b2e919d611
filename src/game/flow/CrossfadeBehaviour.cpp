/*
 * Keeps one cover in a Slot and tints its graphic: BeginTransition activates it and fades to
 * openColor, EndTransition fades back to closeColor and deactivates it. A later duplicate destroys
 * itself in Awake.
 */
#include "game/flow/CrossfadeBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace {

struct TheCrossfade {
    Ref<CrossfadeBehaviour> instance;
};

}  // namespace

Ref<CrossfadeBehaviour> CrossfadeBehaviour::Instance() {
    return Slot<TheCrossfade>().instance;
}

void CrossfadeBehaviour::Awake() {
    if (!_triggered) GetObject().SetActive(false);
    if (Instance()) return GetObject().Destroy();
    Slot<TheCrossfade>().instance = this;
}

void CrossfadeBehaviour::BeginTransition(Action transitionActiveCallback) {
    Log::Info("Begin TRANSITION");
    Tweens::Complete(Cover());
    const Ref<Graphic> dimming = _setup.uiBlackenImage;
    Cover().SetColor(dimming && dimming->GetObject().IsActiveSelf() ? dimming->GetColor() : _setup.closeColor);
    // Set before the activation, which may run Awake; Awake would hide a cover that isn't
    // triggered.
    _triggered = true;
    GetObject().SetActive(true);
    FadeTo(_setup.openColor, _setup.crossfadeIn, std::move(transitionActiveCallback));
}

void CrossfadeBehaviour::EndTransition(Action callback) {
    Log::Info("End TRANSITION");
    Tweens::Complete(Cover());
    // A cover at half opacity fades out in half the time: 0.3 * 0.5 = 0.15 seconds.
    FadeTo(_setup.closeColor, _setup.crossfadeOut * Cover().Alpha(), [this, callback = std::move(callback)] {
        // Hidden before the callback, which may begin a new transition and show the cover again.
        GetObject().SetActive(false);
        if (callback) callback();
    });
}

Graphic& CrossfadeBehaviour::Cover() const {
    return *GetObject().Get<Graphic>();
}

void CrossfadeBehaviour::FadeTo(Color color, float seconds, Action onComplete) {
    UiTweens::Tint(Cover(), color, seconds).SetEase(Ease::Linear).SetUnscaled().OnComplete(this, std::move(onComplete));
}
