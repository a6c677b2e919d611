/*
 * Answers a press with a haptic pulse and a dip of the cap, 0.2 seconds each way.
 */
#include "game/minigames/sort/VacuumButtonBehaviour.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "sdk/runtime/ZorbVibrationController.h"

void VacuumButtonBehaviour::Press() {
    constexpr float kStroke = 0.2f;
    ZorbVibrationController::StartMediumHaptic();
    const Ref<Transform> cap = GetTransform().Child(0);
    // A quick second press must not fight the stroke still running.
    Tweens::Kill(cap);
    Tweens::LocalMoveY(cap, -0.03f, kStroke).OnComplete(this, [cap] { Tweens::LocalMoveY(cap, 0, kStroke); });
}
