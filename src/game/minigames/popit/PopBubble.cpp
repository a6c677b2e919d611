/*
 * Gives a pop its sound, haptic and blend shape animation. Press starts Collapse, which tweens the
 * weight to pressed; Fill cancels that and tweens it back. Both go through TweenWeight, so one
 * tween at a time owns the weight.
 */
#include "game/minigames/popit/PopBubble.h"

#include "engine/tween/Tweens.h"
#include "engine/visuals/AudioSource.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/minigames/popit/PopItController.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr float kFullWeight = 0;
constexpr float kPressedWeight = 100;

}  // namespace

void PopBubble::Awake() {
    _renderer = GetObject().GetInChildren<MeshRenderer>();
    _audioSource = GetObject().GetInParents<AudioSource>();
}

void PopBubble::Press() {
    // One-shots overlap, so that a swipe ripples rather than stutters.
    if (_audioSource && PlayerData::Sound() && GameConfig::SoundEnabled()) {
        _audioSource->PlayOneShot(PopItController::Instance()->GetAudio());
    }
    // The handle is kept for Fill. Without a renderer there is no collapse, yet the pop still
    // counts as clicked.
    if (_renderer) _collapse = StartRoutine(Collapse());
    ZorbVibrationController::StartHeavyHaptic();
    IsClicked = true;
    CanClick = false;
}

Routine PopBubble::Collapse() {
    ShowHighlight(false);
    ShowPoof(true);
    co_await Wait::Frame();
    TweenWeight(kPressedWeight, kPressSeconds).SetEase(Ease::OutCubic).OnComplete(this, [this] { ShowPoof(false); });
}

Tween PopBubble::Fill() {
    // Stops a collapse still waiting out its first frame, which would otherwise press the pop
    // again after this. The poof is hidden here because the collapse may not get to do it.
    _collapse.Stop();
    ShowPoof(false);
    return TweenWeight(kFullWeight, kFillSeconds).SetEase(Ease::OutBack);
}

Tween PopBubble::TweenWeight(float weight, float seconds) {
    _weightTween.Kill();
    // Starting from the present weight avoids a jump: filled at 60, it runs from 60 to 0.
    const float present = _renderer ? _renderer->BlendShapeWeight() : weight;
    return _weightTween = Tweens::Value(this, present, weight, seconds, [this](float value) {
               if (_renderer) _renderer->SetBlendShapeWeight(value);
           });
}

void PopBubble::ShowHighlight(bool shown) {
    if (_setup.highlight) _setup.highlight->SetActive(shown);
}

void PopBubble::ShowPoof(bool shown) {
    if (_setup.poof) _setup.poof->SetActive(shown);
}
