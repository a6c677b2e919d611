/*
 * Runs a drag around one flag. A press sets it, Update then moves the picture to the pointer each
 * frame, and a release, a disabled component or input being switched off clears it through
 * ReturnToRest. The IDraggable hears of the start, the moves and the drop.
 */
#include "game/foundation/UIDragableComponent.h"

#include "engine/platform/Input.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/foundation/IDraggable.h"
#include "game/foundation/InputController.h"
#include "game/meta/AudioController.h"
#include "game/ui/tutorials/TutorialController.h"

namespace {

// True while a tutorial is active and its last hint is WantMore or Accept; no drag can start then.
bool TutorialWantsATableButton() {
    const TutorialController& tutorials = *TutorialController::Instance();
    const auto& hint = tutorials.LastTutorialData();
    if (!hint || !tutorials.IsTutorialActive()) return false;
    return hint->type == TutorialType::WantMore || hint->type == TutorialType::Accept;
}

}  // namespace

void UIDragableComponent::Awake() {
    GameController::DoAfterInitialized(this, [this] {
        if (GameConfig::SliderActionType().Value() == GameConfig::kSliderTapOnly) SetEnabled(false);
    });
}

void UIDragableComponent::OnPointerDown(const PointerEvent& event) {
    if (!InputController::Instance()->Active() || TutorialWantsATableButton()) return;
    _dragging = true;
    DraggingChanged.Raise(true);
    Draggable().OnDragBegin(event);
    AudioController::Play(AudioOwner::ItemSpawn);
}

void UIDragableComponent::Update() {
    if (!_dragging) return;
    // Input switched off during a drag sends the picture back without waiting for the release.
    if (!InputController::Instance()->Active()) return ReturnToRest();
    GetTransform().SetPosition(Vec3(Input::PointerPosition(), 0));
    Draggable().OnDrag(Input::PointerPosition());
}

void UIDragableComponent::OnPointerUp(const PointerEvent& event) {
    // Comes first, so that listeners of DraggingChanged hear of the end before the drop is
    // handled.
    ReturnToRest();
    Draggable().OnDrop(event);
}

IDraggable& UIDragableComponent::Draggable() const {
    // The component must sit under an IDraggable, as the result is dereferenced straight away.
    return *GetObject().GetInParents<IDraggable>();
}

void UIDragableComponent::ReturnToRest() {
    // Clears the flag and reads its old value in one go, so a second call, such as being disabled
    // after a release, raises no event.
    if (!std::exchange(_dragging, false)) return;
    GetTransform().SetLocalPosition(Vec3(0));
    DraggingChanged.Raise(false);
}
