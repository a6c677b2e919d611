/*
 * Turns an owner's press into a flash, a bob of the cap and two notices, one at the start and one
 * when the motion completes. A flag spans the time between them and blocks overlapping presses.
 * The imitation press shares the animations but touches neither flag nor notices. In a tutorial
 * level, the announced step also drives the button's saturation and a pulsing scale, both
 * independent of the press animation.
 */
#include "game/trading/BaseButtonBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/flow/InterstitialController.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TutorialCharacters.h"
#include "game/ui/tutorials/TutorialBase.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

// With three colours a share of 0.75 gives place 1.5, halfway between the second and the third. At
// share 1 the index is already the last, and the min keeps its neighbour inside the list. The
// gradient needs at least one colour, because the size is reduced by one unsigned.
Color Sample(const std::vector<Color>& gradient, float share) {
    const size_t last = gradient.size() - 1;
    const float place = Clamp01(share) * static_cast<float>(last);
    const auto index = static_cast<size_t>(place);
    return Lerp(gradient[index], gradient[std::min(index + 1, last)], place - static_cast<float>(index));
}

}  // namespace

void BaseButtonBehaviour::Awake() {
    // Height and scale at rest are taken once, before any animation, because the bob and the pulse
    // both return to them.
    _defaultY = _setup.cap->GetTransform().LocalPosition().y;
    _cachedButtonSize = GetTransform().LocalScale();
    // The level that is being built is not yet the current one.
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        if (!IsTutorialButton()) return;
        // Grey is the starting state, which lasts until a step asks for this button.
        ChangeMeshColor(false);
        TutorialBase::CurrentTutorial().Subscribe(this, &BaseButtonBehaviour::OnTutorialChanged);
    });
}

Vec3 BaseButtonBehaviour::GetCenterPos() const {
    return _setup.center->Position();
}

void BaseButtonBehaviour::Press(CharacterBehaviour& pressedCharacter) {
    // A press by anyone else, or during a running press, is dropped and not queued.
    if (_owner != &pressedCharacter || _pressing) return;
    if (IsTutorialButton()) ScaleButton(false);
    OnPressed(pressedCharacter);
}

void BaseButtonBehaviour::OnPressed(CharacterBehaviour& character) {
    // Raised before the Pressed event, so a listener that presses this button again is turned
    // away.
    _pressing = true;
    DoClickColor();
    if (dynamic_cast<PlayerBehaviour*>(&character)) {
        if (_setup.showInterstitialOnPress)
            GameController::Instance()->GetInterstitialController().TryGameInterstitial();
        ZorbVibrationController::StartMediumHaptic();
        // Nothing in this class switches the input back on, so whoever handles the press has to do
        // that.
        PlayerController::ToggleInput(false);
    }
    Pressed.Raise(*this);
    DoClickAnimation([this, presser = Ref<CharacterBehaviour>(character)] {
        // Lowered before OnPressDone, so that an override may start the next press at once.
        _pressing = false;
        OnPressDone(*presser);
        if (IsTutorialButton() && IsAskedForBy(TutorialType::Accept)) ChangeMeshColor(false);
    });
}

void BaseButtonBehaviour::ButtonPressAnimation(Action callback) {
    DoClickColor();
    DoClickAnimation(std::move(callback));
}

void BaseButtonBehaviour::DoClickColor() {
    // Ends a flash that is still running, or two tweens would set the cap's colour in turn.
    Tweens::Kill(_setup.cap);
    // Spans both halves of the bob, 0.08 + 0.12 = 0.2 seconds by default, so the gradient ends as
    // the cap comes to rest.
    Tweens::Value(_setup.cap, 0.0f, 1.0f, _setup.pressDuration + _setup.releaseDuration, [this](float share) {
        _setup.cap->SetColor(Sample(_setup.pressGradient, share));
    }).SetEase(Ease::Linear);
}

void BaseButtonBehaviour::DoClickAnimation(Action callback) {
    if (GameConfig::CuteHandEnabled()) _setup.hitParticle->Play();
    Transform& cap = _setup.cap->GetTransform();
    const TweenSequence click = Tweens::Sequence(cap)
                                    .Append(Tweens::LocalMoveY(cap, _setup.pressedY, _setup.pressDuration))
                                    .Append(Tweens::LocalMoveY(cap, _defaultY, _setup.releaseDuration));
    if (callback) click.OnComplete(this, std::move(callback));
}

void BaseButtonBehaviour::Toggle(bool activate) {
    // Switches off the parts that can be seen or hit, while the object itself stays active.
    for (const auto& renderer : GetObject().GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(activate);
    GetObject().Get<Collider>()->SetEnabled(activate);
}

// Worked out afresh on each call, since the owner can be replaced and the current level can
// change.
bool BaseButtonBehaviour::IsTutorialButton() const {
    return InGameController::Instance()->IsTutorialLevel() && _owner.As<TutorialPlayerBehaviour>() &&
           GameConfig::TutorialSequenceEnabled();
}

void BaseButtonBehaviour::OnTutorialChanged(TutorialType tutorial) {
    // Checked again because the subscription dates from a tutorial level, which need not be the
    // current one by now.
    if (!InGameController::Instance()->IsTutorialLevel()) return;
    ChangeMeshColor(IsAskedForBy(tutorial));
    ScaleButton(IsAskedForBy(tutorial));
}

void BaseButtonBehaviour::ChangeMeshColor(bool colored) {
    // Works on saturation rather than on the tint, which DoClickColor sets separately.
    _setup.cap->EditMaterial().saturation = colored ? 1 : 0;
}

void BaseButtonBehaviour::ScaleButton(bool scale) {
    _scaleTweener.Kill();
    // The pulse may have been stopped midway, so the size is restored even when no new one
    // follows.
    GetTransform().SetLocalScale(_cachedButtonSize);
    if (!scale) return;
    // A cached size of (2, 2, 2) swells to 2.4 on every axis, or to 2.6 on z alone. Each way takes
    // 0.2 seconds, and the pulse repeats until the next call kills it.
    const Vec3 swell = GameConfig::CuteButtonsEnabled() ? Vec3(1.2f) : Vec3(1, 1, 1.3f);
    _scaleTweener = Tweens::Scale(GetTransform(), _cachedButtonSize * swell, 0.2f)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}
