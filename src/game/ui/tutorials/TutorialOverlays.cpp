/*
 * Gives the hints their motions and their endings. Begin subscribes to the input that answers the
 * hint, which leads to OnFinish, and starts the hand's tween where there is one. A hint that
 * subscribes to nothing lasts until it is stopped from outside.
 */
#include "game/ui/tutorials/TutorialOverlays.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/foundation/InputController.h"
#include "game/minigames/burn/PickObjectBehaviour.h"
#include "game/props/slider/PropSliderItemElement.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TableButtons.h"
#include "sdk/runtime/ZorbLog.h"

void DefaultTapTutorial::Begin(float /*speed*/) {
    // The qualified call runs the base's pulse instead of this override again. The requested speed
    // is ignored in favour of 1.
    TapTutorial::Begin(1);
    FinishOn(InputController::PointerDown());
}

void TableButtonTutorial::OnEnable() {
    if (GameConfig::TutorialSequenceEnabled()) CurrentTutorial().Raise(_type);
}

void TableButtonTutorial::Begin(float /*speed*/) {
    TapTutorial::Begin(1);
    PlayerController::Instance()->PlayerButtonPressed.Subscribe(Listener(), [this](BaseButtonBehaviour& button) {
        const bool isApprove = dynamic_cast<ApproveButtonBehaviour*>(&button);
        const bool isRequest = dynamic_cast<RequestButtonBehaviour*>(&button);
        // Accept waits for the approve button and WantMore for the request button; pressing the
        // other one leaves the hint running.
        if (_type == TutorialType::Accept ? isApprove : isRequest) OnFinish();
    });
}

void TapToPop::Begin(float speed) {
    // Level 2 still gets the hand, level 3 does not.
    constexpr int kHandDisableLevel = 2;
    if (PlayerData::PlayerLevel() > kHandDisableLevel) HandImage().GetObject().SetActive(false);
    FinishOn(InputController::PointerDown());
    PulseHand(speed);
}

void TapToBurnTutorial::Begin(float speed) {
    FinishOn(PickObjectBehaviour::OnPropClicked());
    PulseHand(speed);
}

void TapSliderTutorial::Begin(float speed) {
    constexpr ZorbLog kLog{"TapSliderTutorial", DebugLevels::Error};
    switch (const int actionType = GameConfig::SliderActionType()) {
        case 1: FinishOn(PropSliderItemElement::DragStarted()); break;
        case 2: FinishOn(PropSliderItemElement::Clicked()); break;
        // With an unknown setting nothing is subscribed, so the hand pulses until
        // StopActiveTutorial.
        default: kLog.Error(fmt::format("SliderActionType {} does not exist", actionType));
    }
    PulseHand(speed);
}

void DragTutorial::Begin(float speed) {
    FinishOn(InputController::DragBegin());
    Swing(120, speed);
}

void DragTutorial::Swing(float distance, float speed) {
    // Two yoyo loops take the hand out and back to its start, and the next call does the same on
    // the other side. At speed 1 that is 0.5 s out and 0.5 s back for 120, then again for -120.
    UiTweens::AnchorMoveX(HandImage(), distance, 0.5f / speed)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled()
        .OnComplete(this, [=, this] { Swing(-distance, speed); });
}

void DragToMatchTutorial::Begin(float /*speed*/) {
    HandImage().GetObject().SetActive(false);
    FinishOn(InputController::DragBegin());
}

void DragAndDropTutorial::Begin(float speed) {
    SetCaption("DRAG TO TRADE");
    PropSliderItemElement::Dragging().Subscribe(Listener(), [this] { _dragged = true; });
    // A drop ends the hint only on the table and only once a drag has been seen; a drop elsewhere
    // keeps it running.
    PropSliderItemElement::Dropped().Subscribe(Listener(), [this](bool onTable, Guid) {
        if (_dragged && onTable) OnFinish();
    });
    UiTweens::AnchorMoveX(HandImage(), 400, 1 / speed).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
}
