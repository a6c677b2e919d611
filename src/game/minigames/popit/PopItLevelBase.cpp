#include "game/minigames/popit/PopItLevelBase.h"

#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/popit/PopItController.h"
#include "game/ui/panels/InGamePanelParams.h"
#include "game/ui/tutorials/TutorialController.h"

void PopItLevelBase::Awake() {
    _background->SetMaterial(PopItController::Instance()->GetNormalBackground());
    MoveMenuUpwardWhenShown();
}

void PopItLevelBase::PlayTapTutorial() {
    const auto openPanel = [this] { OpenInGamePanel(InGamePanelParams(true)); };
    TutorialController::Instance()->Play(TutorialType::TapToPop, this, openPanel, "Tap To Pop");
}
