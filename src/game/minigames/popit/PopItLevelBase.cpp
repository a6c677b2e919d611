/*
 * Each level that awakes takes the next normal background from PopItController, and so moves that
 * rotation on.
 */
#include "game/minigames/popit/PopItLevelBase.h"

#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/popit/PopItController.h"

void PopItLevelBase::Awake() {
    _background->SetMaterial(PopItController::Instance()->GetNormalBackground());
    MoveMenuUpwardWhenShown();
}

void PopItLevelBase::PlayTapTutorial() {
    PlayOpeningHint(TutorialType::TapToPop, "Tap To Pop", true);
}
