/*
 * Draws a drop out over its fall by running its blend shape weight from 0 to 100.
 */
#include "game/minigames/soap/PopItSoapLiquidBehaviour.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"

void PopItSoapLiquidBehaviour::Animate() {
    const auto show = [mesh = GetObject().Get<MeshRenderer>()](float way) { mesh->SetBlendShapeWeight(way * 100); };
    Tweens::Value(this, 0.0f, 1.0f, kFallSeconds, show).SetEase(Ease::Linear).OnComplete(this, [this] {
        _landed = true;
        Landed.Raise();
    });
}

void PopItSoapLiquidBehaviour::CutOff() {
    // The flag is set before the event goes out, so a repeated call raises nothing.
    if (_landed || std::exchange(_cutOff, true)) return;
    CutOffBeforeLanding.Raise();
}
