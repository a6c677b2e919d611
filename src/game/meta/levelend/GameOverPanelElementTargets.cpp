/*
 * Applies a layout preset in list order: each element gets its position, but its visibility
 * changes only where the entry allows it.
 */
#include "game/meta/levelend/GameOverPanelElementTargets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void GameOverPanelElementTargets::Execute() const {
    for (const GameOverPanelElementTargetValues& target : elementTargets) {
        if (target.canChangeEnable) target.elementRectTransform->GetObject().SetActive(target.isEnable);
        target.elementRectTransform->SetAnchoredPosition(target.targetPosition);
    }
}
