/*
 * Waits until the game is initialized, then activates the button set that the configuration
 * selects and paints the table top.
 */
#include "game/trading/VisualTableBehaviour.h"

#include "engine/scene/GameObject.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"

void VisualTableBehaviour::Awake() {
    GameController::DoAfterInitialized(this, [this] {
        for (const auto& button : GameConfig::CuteButtonsEnabled() ? _setup.sphereButtons : _setup.squareButtons) {
            button->SetActive(true);
        }
        _setup.top.Paint();
    });
}
