/*
 * Holds the layout back until the game has initialized, and then applies it through the virtual
 * Initialize, provided that the tab system is enabled. Otherwise the targets stay where they are
 * and IsInitialized stays false.
 */
#include "game/ui/inventory/TabSystemEnvironmentController.h"

#include "game/flow/GameController.h"

void TabSystemEnvironmentController::Awake() {
    GameController::DoAfterInitialized(this, [this] {
        if (!GameController::TabSystemEnabled()) return;
        Initialize();
        _isInitialized = true;
    });
}

void TabSystemTransformController::Initialize() {
    for (const auto& [object, position, isLocalPosition, rotation, isLocalRotation, scale] : _targets) {
        if (position) isLocalPosition ? object->SetLocalPosition(*position) : object->SetPosition(*position);
        if (rotation) isLocalRotation ? object->SetLocalEulerAngles(*rotation) : object->SetEulerAngles(*rotation);
        if (scale) object->SetLocalScale(*scale);
    }
}

void TabSystemUiTransformController::Initialize() {
    for (const auto& [object, position] : _targets) object->SetAnchoredPosition(position);
}

void TabSystemUiTransformController::OnEnable() {
    // The object may be enabled before the game is ready or with the tabs off. The check keeps the
    // targets in place then, and the callback from Awake does the first placing.
    if (IsInitialized()) Initialize();
}
