/*
 * Shows the board with a count out of the goal, hides it again, and can take a new picture from a
 * template.
 */
#include "game/minigames/burn/ScoreBoardElement.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ScoreBoardElement::Activate(int winCount) {
    // Stored first, because UpdateProgress prints it as the total.
    _winCount = winCount;
    UpdateProgress(0);
    _setup.scoreBoardParent->SetActive(true);
}

void ScoreBoardElement::UpdateProgress(int count) {
    _setup.progressText->SetText(fmt::format("{}/{}", count, _winCount));
}

void ScoreBoardElement::Dispose() {
    _setup.scoreBoardParent->SetActive(false);
}

void ScoreBoardElement::SwapToPremiumTool(const Template& tool) {
    // Created inactive and destroyed at once: it exists just to read its sprite.
    GameObject& sample = Scene::Instantiate("Tool", tool, {.active = false});
    _setup.targetObjectImage->SetSprite(sample.Get<Image>()->Sprite());
    sample.Destroy();
}
