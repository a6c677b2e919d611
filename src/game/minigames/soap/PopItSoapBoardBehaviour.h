#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Animator;
class PopItSoapPotBehaviour;

/// They come in this order, with `Empty` for the pauses between them.
enum class SoapStatu { Filling, Rotate, Extract, Show, Empty };

/// Takes the soap through its stages. It starts upside down, with the mould open to the pot, and carries the mould, the
/// fill marker and the soap.
class PopItSoapBoardBehaviour : public Component {
public:
    struct Setup {
        Ref<PopItSoapPotBehaviour> soapPot;
        Ref<Transform> potEnd;       ///< Its rotation is the pot's while it pours.
        Ref<Transform> potFinish;    ///< Where the pot leaves for.
        Ref<Transform> fillEnd;      ///< Where the marker is when the mould is full.
        Ref<Transform> showcaseEnd;  ///< The pose in which the soap is shown.
        Ref<GameObject> mould;       ///< With a renderer, a body, a mesh collider and the clip that peels it off.
        Ref<GameObject> wax;         ///< The finished soap.
        Ref<GameObject> increaser;   ///< The fill marker.
        // Seconds.
        float holdTime = 3;  ///< Of pouring, in all.
        float potTime = 0.3f;
        float rotateTime = 0.5f;  ///< For each of the turn's three moves.
        float showcaseTime = 0.7f;
        float showcaseRotateTime = 0.6f;  ///< For a sixth of a turn.
        float animationSpeed = 1;         ///< Of the peeling, while dragging.
    };

    explicit PopItSoapBoardBehaviour(Setup setup) : _setup(std::move(setup)) {}

    SoapStatu Stage() const { return _stage; }
    /// 0..1.
    float FillLevel() const;

    /// With the stage that begins, and the one that is over.
    Event<SoapStatu, SoapStatu> StageChanged;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { Release(); }
    void OnPointerDown();
    void OnDragging();
    void Release();
    void SetStage(SoapStatu stage);
    Transform& Pot() const;

    Tween TiltPot(Quat rotation);
    void BeginFilling();
    Routine Pour();
    void StopPouring();
    Routine FinishFilling();
    Routine TurnOver();
    Routine WatchExtraction();
    void DropMould();
    void Showcase();

    Setup _setup;
    Ref<Animator> _peeling;
    Quat _potStartRotation = kNoRotation;
    SoapStatu _stage = SoapStatu::Filling;
    RoutineHandle _pouring;
    Tween _potTween;
    Tween _fillTween;
    bool _extractionStarted = false;
};
