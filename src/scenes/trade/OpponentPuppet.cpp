/*
 * Turns the events of a trade into the motion of a character. Awake subscribes to them, and the
 * handlers set a mood or glance with its time left, or start a tween. Update then works out the
 * face, neck, body and paws every frame, falling back to blinking and idle swaying once a timer
 * runs out. Gaze turns the neck and gestures turn the head, so neither overwrites the other.
 */
#include "scenes/trade/OpponentPuppet.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TradingController.h"
#include "game/trading/TrickBehaviour.h"

namespace {

// Indexed by the value of Face, so the order must stay that of the enum.
constexpr std::array kFaceModels{"opponent/head_calm", "opponent/head_blink", "opponent/head_happy",
                                 "opponent/head_cross"};
constexpr Vec3 kNod{-14, 0, 0};
constexpr Vec3 kShake{0, 22, 0};
constexpr Vec3 kTilt{0, 0, 14};
constexpr float kBlinkInterval = 3.4f;
constexpr float kBlinkSeconds = 0.12f;

/// The share of the way to a goal that something eased at this rate covers in this frame.
float Easing(float rate) {
    // Makes the motion independent of the frame rate: at rate 9, a frame of 1/60 s covers 1 -
    // e^-0.15, about 14%, and two of them cover as much as one of 1/30 s.
    return 1 - std::exp(-rate * Time::Delta());
}

}  // namespace

void OpponentPuppet::Awake() {
    for (const Face face : {Face::Calm, Face::Blink, Face::Happy, Face::Cross}) {
        _faces[face] = Assets::GetModel(kFaceModels[static_cast<int>(face)]);
    }
    _bodyRest = _setup.body->LocalPosition();

    TradingController& referee = *_setup.referee;
    referee.Opponent()->Decided.Subscribe(this, &OpponentPuppet::OnDecided);
    referee.Opponent()->Said.Subscribe(this, [this](EmojiTypes emoji) {
        if (emoji == EmojiTypes::YouAreBoring || emoji == EmojiTypes::Heey) Feel(Face::Cross, 2.2f);
    });
    referee.PropPlaced.Subscribe(this, [this, &referee](CharacterBehaviour& placer, const PropData&) {
        const bool byPlayer = &placer == referee.Player().Get();
        // Takes the newest prop on the placer's side, which relies on the referee listing a prop
        // before it raises this event.
        const auto& prop = byPlayer ? referee.PropsPlacedByPlayer().back() : referee.PropsPlacedByOpponent().back();
        Watch(Camera::Main()->WorldToScreenPoint(prop->GetTransform().Position()));
    });
    referee.Exchanged.Subscribe(this, [this] { Feel(Face::Happy, 2.2f); });
    referee.TradeRejected.Subscribe(this, [this] { Feel(Face::Cross, 1.5f); });
    referee.TradeGoalReached.Subscribe(this, [this](bool won) {
        Feel(won ? Face::Happy : Face::Cross, 10);
        if (won) Hop();
    });
    TrickBehaviour::TrickStateChanged().Subscribe(this, [this] {
        Feel(Face::Happy, 3);
        Hop();
    });
    PropSliderItemElement::Dragging().Subscribe(this, [this](Guid, Vec2 position) { Watch(position); });
}

void OpponentPuppet::OnDecided(TradeActionType action) {
    if (action == TradeActionType::Approve) {
        Feel(Face::Happy, 1.4f);
        Gesture(kNod, 5);
        Hop();
    } else if (action == TradeActionType::Reject) {
        Feel(Face::Cross, 2.5f);
        Gesture(kShake, 6);
    } else if (action == TradeActionType::Request) {
        Gesture(kTilt, 2);
    }
}

void OpponentPuppet::Feel(Face face, float seconds) {
    // The latest feeling wins outright, even over one with more time left.
    _mood = face;
    _moodSeconds = seconds;
}

void OpponentPuppet::Gesture(Vec3 degrees, int swings) {
    Transform& head = _setup.head->GetTransform();
    // Ends a gesture still under way, so that the new punch does not start from a half-turned
    // head.
    Tweens::Complete(head);
    Tweens::PunchRotation(head, 1, {.strength = degrees, .vibrato = swings, .elasticity = 0.8f})
        .SetEase(Ease::InOutSine);
}

void OpponentPuppet::Hop() {
    // Only one tween may write _hop at a time. The four yoyo loops go up, down, up and down, so
    // the hop ends at height 0 after 0.64 s.
    Tweens::Kill(this);
    Tweens::Value(this, 0.0f, 0.14f, 0.16f, [this](float height) { _hop = height; }).SetLoops(4, LoopType::Yoyo);
}

void OpponentPuppet::Watch(Vec2 screenPosition) {
    // The yaw runs from 25 degrees at the left screen edge through 0 in the middle to -25 at the
    // right.
    _glance = {-7, (kScreenSize.x / 2 - screenPosition.x) / kScreenSize.x * 50, 0};
    _glanceSeconds = 1;
}

void OpponentPuppet::Update() {
    const auto time = static_cast<float>(std::fmod(Time::Now(), 3600));
    UpdateFace(time);
    UpdateGaze(time);
    UpdateBody(time);
}

void OpponentPuppet::UpdateFace(float time) {
    _moodSeconds -= Time::Delta();
    const Face atEase = Repeat(time, kBlinkInterval) < kBlinkSeconds ? Face::Blink : Face::Calm;
    const Face face = _moodSeconds > 0 ? _mood : atEase;
    // Swaps the model only when the face changes. As _shownFace starts at Calm, the head has to be
    // built with the calm model.
    if (std::exchange(_shownFace, face) != face) _setup.head->SetModel(kFaceModels[static_cast<int>(face)]);
}

void OpponentPuppet::UpdateGaze(float time) {
    _glanceSeconds -= Time::Delta();
    const Vec3 daydream{0, 4 * std::sin(time * 0.7f), 3 * std::sin(time * 1.1f)};
    _gaze = Lerp(_gaze, _glanceSeconds > 0 ? _glance : daydream, Easing(9));
    _setup.neck->SetLocalEulerAngles(_gaze);
}

void OpponentPuppet::UpdateBody(float time) {
    const bool tableTurns = Tweens::IsTweening(_setup.table);
    _dodge = Lerp(_dodge, tableTurns ? 1.0f : 0.0f, Easing(12));
    const float breath = 0.015f * std::sin(time * 2.2f);
    // Counted from the rest position every frame, so the offsets do not pile up.
    _setup.body->SetLocalPosition(_bodyRest + Vec3(0, breath + _hop + 0.05f * _dodge, 0.3f * _dodge));
    // Overwrites the local position, so each paw must be a transform that rests at zero and that
    // nothing else moves.
    for (const auto& paw : _setup.paws) paw->SetLocalPosition(Vec3(0, 0.55f, 0.75f) * _dodge);
}
