/*
 * Decides once, after the game is initialised, whether this component stays on, then checks the
 * input switch again at each click. A click that finds no clickable is dropped.
 */
#include "game/foundation/UIClickableComponent.h"

#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/foundation/IClickableComponent.h"
#include "game/foundation/InputController.h"

void UIClickableComponent::Awake() {
    GameController::DoAfterInitialized(this, [this] {
        if (GameConfig::SliderActionType().Value() == GameConfig::kSliderDragOnly) SetEnabled(false);
    });
}

void UIClickableComponent::OnPointerClick(const PointerEvent& event) {
    const Ref<IClickableComponent> clickable = GetObject().GetInParents<IClickableComponent>();
    if (clickable && InputController::Instance()->Active()) clickable->PerformClick(event.position);
}
