/*
 * Moves the hand with tweens and coroutines, and shows its state through flags. A carry follows
 * the pick path, takes the prop, follows the place path, waits for the release and then reports
 * the placement to the referee. A sweep follows one path while callbacks attach the props and let
 * them go at its end. _tweening makes carries wait for one another and for sweeps, and _wayHome is
 * stopped before the hand itself gets another move. Initialize comes first, since it picks the
 * look and records the resting positions.
 */
#include "game/trading/HandBehaviour.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Animator.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/meta/AudioController.h"
#include "game/trading/BaseButtonBehaviour.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TableBehaviour.h"
#include "game/trading/TradingController.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr float kThrowHalfWidth = 0.8f;
constexpr float kThrowHeight = 2.8f;
constexpr float kThrowSpacing = 0.5f;  ///< Sideways, from one throw to the next.
constexpr int kMostRedraws = 10;
constexpr float kHapticInterval = 0.05f;

}  // namespace

void HandBehaviour::Initialize() {
    GameController::DoAfterInitialized(this, [this] { ChooseLook(); });
}

void HandBehaviour::ChooseLook() {
    // Set before the lines below, because ChosenLook depends on it. The hand's rest is kept in
    // local space and the rig's in world space, so the hand can go home while the rig is still
    // moving.
    _isCute = GameConfig::CuteHandEnabled();
    _setup.defaultHand.object->SetActive(!_isCute);
    _setup.cuteHand.object->SetActive(_isCute);
    _defaultPos = ChosenLook().hand->LocalPosition();
    _parentHandDefaultPos = GetTransform().Position();
}

void HandBehaviour::ReturnToDefaultPos() {
    _wayHome.Kill();
    _wayHome = Tweens::LocalMove(ChosenLook().hand, _defaultPos, 0.5f);
}

void HandBehaviour::ReturnToDefaultCuteHandPos() {
    Tweens::Move(GetTransform(), _parentHandDefaultPos, 1.5f);
}

void HandBehaviour::PlaceProp(OpponentBehaviour& opponent, PropBehaviour& prop) {
    StartRoutine(Throw(opponent, prop));
}

void HandBehaviour::PlaceProp(OpponentBehaviour& opponent, PropBehaviour& prop, float duration) {
    StartRoutine(Deal(opponent, prop, duration));
}

Routine HandBehaviour::Throw(Ref<OpponentBehaviour> opponent, Ref<PropBehaviour> prop) {
    while (_tweening) co_await Wait::Frame();
    // Overwrites the last point of the stored path, so the path must not be empty, and the new end
    // stays until the next random throw.
    if (GameConfig::RivalRandomLocPropThrow()) _setup.paths.place.back() = GetRandomPositionForPlacePath();
    co_await Carry(prop, GameConfig::FastItemThrow() ? 0.3f : 1.0f);
    AudioController::Play(AudioOwner::ItemPutDownOnTable);
    ReturnToDefaultPos();
    LetGo(*opponent, *prop);
}

Routine HandBehaviour::Deal(Ref<OpponentBehaviour> opponent, Ref<PropBehaviour> prop, float duration) {
    while (_tweening) co_await Wait::Frame();
    co_await Carry(prop, duration);
    LetGo(*opponent, *prop);
}

Routine HandBehaviour::Carry(Ref<PropBehaviour> prop, float duration) {
    const Look& look = ChosenLook();
    _tweening = true;
    // Cleared before the trip, or the release of an earlier carry would end the wait below at
    // once.
    _released = false;
    _wayHome.Kill();

    const Tween fetch = Tweens::Path(look.hand, _setup.paths.pick, duration);
    co_await fetch;
    prop->GetTransform().SetParent(look.grabPoint).SetLocalPosition(Vec3(0)).SetRotation(kNoRotation);
    const Tween bring = Tweens::Path(look.hand, _setup.paths.place, duration);
    co_await bring;

    // The cute pair counts as released on arrival. The plain hand waits here until its animation
    // event sets the flag.
    _released = _isCute;
    if (!_isCute) look.animators.front()->SetTrigger("Release");
    co_await Wait::Until(this, &HandBehaviour::Released);
}

void HandBehaviour::LetGo(OpponentBehaviour& opponent, PropBehaviour& prop) {
    // From here a throw or deal that is waiting may start.
    _tweening = false;
    prop.GetTransform().SetParent(TableBehaviour::TableTransform());
    // Physics takes over now, so the prop must already have left the hand.
    prop.ToggleKinematic(false);
    TradingController::Instance()->PlaceProp(opponent, prop);
}

Vec3 HandBehaviour::GetRandomPositionForPlacePath() {
    const float depth = _isCute ? Random::Range(0.75f, 1.2f) : Random::Range(1.1f, 1.6f);
    float x = Random::Range(-kThrowHalfWidth, kThrowHalfWidth);
    // Draws again while the new x is within 0.5 of the last one. After a throw at 0.1, a draw of
    // 0.4 is 0.3 away and is repeated, while 0.7 is 0.6 away and stays. After ten redraws the
    // latest draw is used even if it is close.
    for (int redraw = 0; redraw < kMostRedraws && std::abs(x - _lastRandomPos.x) <= kThrowSpacing; ++redraw) {
        x = Random::Range(-kThrowHalfWidth, kThrowHalfWidth);
    }
    return _lastRandomPos = {x, kThrowHeight, depth};
}

void HandBehaviour::SweepProps(const PropList& props, bool sweepForAccept) {
    _pickableProps = props;
    _sweeping = _tweening = true;
    SetSweepPose(true, sweepForAccept);
    StartRoutine(HapticRoutine());

    const bool fast = GameConfig::FastHandAnimation();
    // The props stick to the hand 0.2 s into a fast sweep of 1.7 s, or 0.5 s into a slow one of 2
    // s. This must come before the path ends, since the release there handles just the props
    // already picked.
    Tweens::DelayedCall(this, fast ? 0.2f : 0.5f, [this] { PullProps(); });

    // On a refusal the hand itself follows the path, so its homeward tween has to stop. After a
    // deal the rig moves instead, and the hand may go on settling within it.
    if (!sweepForAccept) _wayHome.Kill();
    const Ref<Transform> mover = sweepForAccept ? GetTransform() : *ChosenLook().hand;
    Tweens::Path(mover, SweepPath(), fast ? 1.7f : 2.0f).OnComplete(this, [this, sweepForAccept] {
        _sweeping = _tweening = false;
        SetSweepPose(false, sweepForAccept);
        ReleaseAllPickedProps();
        if (!sweepForAccept) {
            ReturnToDefaultPos();
        } else if (_isCute) {
            ReturnToDefaultCuteHandPos();
        }
    });
}

const std::vector<Vec3>& HandBehaviour::SweepPath() const {
    if (!GameConfig::TableTurnEnabled()) return _setup.paths.longSweep;
    return _isCute ? _setup.paths.cuteHandSweep : _setup.paths.sweep;
}

void HandBehaviour::SetSweepPose(bool sweeping, bool sweepForAccept) {
    if (_isCute && !sweepForAccept) return;
    for (const auto& animator : ChosenLook().animators) animator->SetBool(_isCute ? "IsSweeping" : "Sweep", sweeping);
}

Routine HandBehaviour::HapticRoutine() {
    // The flag is tested once per pair of pulses, so a pair that has begun is finished even if the
    // sweep ends in between.
    while (_sweeping) {
        ZorbVibrationController::StartSoftHaptic();
        co_await Wait::Seconds(kHapticInterval);
        ZorbVibrationController::StartMediumHaptic();
        co_await Wait::Seconds(kHapticInterval);
    }
}

Ref<Transform> HandBehaviour::GetClosestStickPoint(Vec3 position) const {
    // Needs at least one stick point, as an empty range has no minimum.
    return std::ranges::min(ChosenLook().stickPoints, {},
                            [position](const auto& point) { return glm::distance(point->Position(), position); });
}

void HandBehaviour::PullProps() {
    for (const auto& prop : std::exchange(_pickableProps, {})) {
        prop->StickTo(*GetClosestStickPoint(prop->GetTransform().Position()));
        _pickedProps.push_back(prop);
    }
}

void HandBehaviour::ReleaseAllPickedProps() {
    for (const auto& prop : std::exchange(_pickedProps, {})) {
        // Moved out to the rig's parent, so that the props do not follow the hand or the rig home.
        prop->GetTransform().SetParent(GetTransform().Parent());
        prop->PutAway(_setup.propGatherPoint);
    }
}

void HandBehaviour::PressButton(Ref<BaseButtonBehaviour> button, Action pressAction) {
    // Without a button the action is dropped, not run.
    if (!button) return;
    const Ref<Transform> hand = ChosenLook().hand;
    const Vec3 onto = button->GetCenterPos();
    const Vec3 above = onto + kUp;
    _wayHome.Kill();

    const TweenSequence press = Tweens::Sequence(hand);
    if (GameConfig::FastHandAnimation()) {
        press.Append(Tweens::Move(hand, above, 0.1f));
        // The approach of 0.1 s, three taps of 0.2 s and the pause of 0.01 s make 0.71 s, against
        // 1.2 s for the slow press. The taps move the button and sound the click, but pressAction
        // runs once, after the last.
        for (int tap = 0; tap < 3; ++tap) {
            press.Append(Tweens::Move(hand, onto, 0.1f))
                .AppendCallback(button, [button] { button->ButtonPressAnimation(); })
                .Append(Tweens::Move(hand, above, 0.1f))
                .AppendCallback(this, [] { AudioController::Play(AudioOwner::TableButtonClick); });
        }
        press.AppendInterval(0.01f);
    } else {
        press.Append(Tweens::Move(hand, above, 0.5f))
            .Append(Tweens::Move(hand, onto, 0.2f))
            .Append(Tweens::Move(hand, above, 0.5f));
    }
    press.OnComplete(this, std::move(pressAction));
}

void DefaultHandAnimationEventBehaviour::ReleaseAnimationEvent() const {
    // Sets the flag that Carry waits for, without which the plain hand never lets go of its prop.
    GetObject().GetInParents<HandBehaviour>()->ReleaseAnimationEvent();
}
