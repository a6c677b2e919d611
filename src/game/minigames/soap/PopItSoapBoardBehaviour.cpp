/*
 * Takes the soap board through its stages: hold to fill the mould, turn the board over, drag to
 * peel the mould off, show the wax. The stage decides what a touch does, and the end of a tween or
 * a wait in a routine leads to the next one. Holding and dragging can be interrupted and resumed,
 * while the steps between them run by themselves and ignore touches.
 */
#include "game/minigames/soap/PopItSoapBoardBehaviour.h"

#include "engine/assets/Mesh.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Animator.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/InputController.h"
#include "game/minigames/soap/PopItSoapLevelBehaviour.h"
#include "game/minigames/soap/PopItSoapPotBehaviour.h"
#include "game/ui/tutorials/TutorialController.h"

namespace {

constexpr float kSecondsBetweenDrops = 0.1f;
constexpr float kPotLeaveSeconds = 2;
constexpr float kTurnHeight = 3;
constexpr float kPointOfNoReturn = 0.5f;  ///< Of the peeling: from here on a release no longer holds it.
constexpr float kCompletionDelay = 2;

/// The mesh as the renderer shows it now.
std::shared_ptr<Mesh> BakePose(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    std::vector<Vertex> vertices = mesh.Vertices();
    for (size_t i = 0; i < mesh.BlendShape().size(); ++i) {
        // Weights count in percent: at 50, an offset of 0.4 moves the vertex by 0.2.
        vertices[i].position += mesh.BlendShape()[i].position * (renderer.BlendShapeWeight() / 100);
    }
    return std::make_shared<Mesh>(std::move(vertices), mesh.Indices());
}

}  // namespace

void PopItSoapBoardBehaviour::Awake() {
    _peeling = _setup.mould->Get<Animator>();
    _potStartRotation = Pot().Rotation();
}

void PopItSoapBoardBehaviour::Start() {
    InputController::PointerDown().Subscribe(this, [this] { OnPointerDown(); });
    InputController::Dragging().Subscribe(this, [this] { OnDragging(); });
    InputController::PointerUp().Subscribe(this, &PopItSoapBoardBehaviour::Release);
}

float PopItSoapBoardBehaviour::FillLevel() const {
    // While filling, 1.5 of 3 seconds held gives 0.5; every other stage counts as full.
    return _stage == SoapStatu::Filling ? _fillTween.Elapsed() / _setup.holdTime : 1;
}

Transform& PopItSoapBoardBehaviour::Pot() const {
    return _setup.soapPot->GetTransform();
}

void PopItSoapBoardBehaviour::SetStage(SoapStatu stage) {
    // The new stage is already in force when the listeners hear of the change.
    const SoapStatu before = std::exchange(_stage, stage);
    StageChanged.Raise(stage, before);
}

void PopItSoapBoardBehaviour::OnPointerDown() {
    if (!IsActiveAndEnabled() || _stage != SoapStatu::Filling) return;
    // Pouring waits until the pot has tilted. A release before that replaces this tween, so a
    // short tap pours nothing.
    TiltPot(_setup.potEnd->Rotation()).OnComplete(this, &PopItSoapBoardBehaviour::BeginFilling);
}

void PopItSoapBoardBehaviour::OnDragging() {
    if (!IsActiveAndEnabled() || _stage != SoapStatu::Extract) return;
    TutorialController::Instance()->StopTutorialIfActive();
    _peeling->SetSpeed(_setup.animationSpeed);
    // Only the first drag starts the routine; later ones just set the speed again after a release.
    if (!std::exchange(_extractionStarted, true)) StartRoutine(WatchExtraction());
}

void PopItSoapBoardBehaviour::Release() {
    if (_stage == SoapStatu::Filling) {
        StopPouring();
        _fillTween.Pause();
        TiltPot(_potStartRotation);
    } else if (_stage == SoapStatu::Extract && _peeling->NormalizedTime() < kPointOfNoReturn) {
        // Speed 0 holds the pose, and the next drag goes on from there. Past the point of no
        // return the peeling runs on without a finger.
        _peeling->SetSpeed(0);
    }
}

Tween PopItSoapBoardBehaviour::TiltPot(Quat rotation) {
    // Tilting down and tilting back use the same tween slot, so the two never pull at the pot
    // together.
    _potTween.Kill();
    return _potTween = Tweens::Rotate(Pot(), rotation, _setup.potTime).SetEase(Ease::Linear);
}

void PopItSoapBoardBehaviour::BeginFilling() {
    _pouring.Stop();
    _pouring = StartRoutine(Pour());
    _setup.increaser->SetActive(true);
    // A paused fill is resumed. A new tween would spend the whole hold time on the rest of the
    // way, and FillLevel would start from 0 again.
    if (_fillTween.IsActive()) return _fillTween.Play();
    _fillTween = Tweens::Move(_setup.increaser->GetTransform(), _setup.fillEnd->Position(), _setup.holdTime)
                     .SetEase(Ease::Linear)
                     .OnComplete(this, [this] { StartRoutine(FinishFilling()); });
}

Routine PopItSoapBoardBehaviour::Pour() {
    // The loop has no end of its own: StopPouring or the next BeginFilling stops it.
    while (true) {
        _setup.soapPot->InstantiateLiquid();
        co_await Wait::Seconds(kSecondsBetweenDrops);
    }
}

void PopItSoapBoardBehaviour::StopPouring() {
    _pouring.Stop();
    _setup.soapPot->StopPouring();
}

Routine PopItSoapBoardBehaviour::FinishFilling() {
    // The finger may still be down here, and once the stage has changed, Release no longer stops
    // the pouring.
    StopPouring();
    SetStage(SoapStatu::Empty);
    Tweens::Move(Pot(), _setup.potFinish->Position(), kPotLeaveSeconds).OnComplete(this, [this] {
        Pot().GetObject().SetActive(false);
    });
    co_await Wait::Seconds(1);
    co_await TurnOver();
}

Routine PopItSoapBoardBehaviour::TurnOver() {
    SetStage(SoapStatu::Rotate);
    Transform& board = GetTransform();
    // Read before the board rises, so that it comes down to the same height.
    const float restY = board.Position().y;
    co_await Tweens::Sequence(board)
        .Append(Tweens::MoveY(board, restY + kTurnHeight, _setup.rotateTime))
        .Append(Tweens::Rotate(board, kNoRotation, _setup.rotateTime))
        .Append(Tweens::MoveY(board, restY, _setup.rotateTime).SetEase(Ease::InQuad));

    // The wax takes the place of the rising fill only after the turn is complete.
    _setup.increaser->SetActive(false);
    _setup.wax->SetActive(true);
    SetStage(SoapStatu::Empty);
    PopItSoapLevelBehaviour::Instance()->ChangeCam(false);
    co_await Wait::Seconds(1);
    SetStage(SoapStatu::Extract);
    TutorialController::Instance()->Play(TutorialType::DragToRemove, "Drag To Remove");
}

Routine PopItSoapBoardBehaviour::WatchExtraction() {
    _peeling->Play();
    // Dropping the mould has to wait for the end of the peeling, since its last pose shapes the
    // collider.
    co_await Wait::While(_peeling, &Animator::IsPlaying);
    DropMould();
    SetStage(SoapStatu::Empty);
    co_await Wait::Seconds(0.5f);
    PopItSoapLevelBehaviour::Instance()->ChangeCam(true);
    co_await Wait::Seconds(2);
    Showcase();
}

void PopItSoapBoardBehaviour::DropMould() {
    GameObject& mould = *_setup.mould;
    _peeling->SetEnabled(false);  // It would hold its last pose against the fall.
    // Showcase turns the board later, and a mould that was still its child would turn along.
    mould.GetTransform().SetParent(GetTransform().Parent());
    // The plain mesh holds the unbent shape, so the collider gets one baked from what is seen.
    mould.Get<MeshCollider>()->SetMesh(BakePose(*mould.Get<MeshRenderer>()));
    // Physics takes over only now that the collider fits.
    mould.Get<Rigidbody>()->SetKinematic(false);
}

void PopItSoapBoardBehaviour::Showcase() {
    SetStage(SoapStatu::Show);
    Transform& wax = _setup.wax->GetTransform();
    // Each loop adds 60 degrees to the last, so the board turns on without jumping back.
    const auto keepTurning = [this] {
        Tweens::Rotate(GetTransform(), Vec3(0, 60, 0), _setup.showcaseRotateTime, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless, LoopType::Incremental);
    };
    Tweens::Sequence(wax)
        .Append(Tweens::Move(wax, _setup.showcaseEnd->Position(), _setup.showcaseTime))
        .Join(Tweens::LocalRotate(wax, _setup.showcaseEnd->Rotation(), _setup.showcaseTime))
        .OnComplete(this, keepTurning);
    // Requested as the showcase starts, so the delay runs alongside it and not after it.
    PopItSoapLevelBehaviour::Instance()->Complete(true, kCompletionDelay);
}
