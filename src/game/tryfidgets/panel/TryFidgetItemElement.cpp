/*
 * Shows a toy's icon, at half opacity while locked, and shakes the card when refused.
 */
#include "game/tryfidgets/panel/TryFidgetItemElement.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void TryFidgetItemElement::SetSprite(bool unlocked, std::string_view icon) {
    _setup.itemIcon->SetSprite(Assets::GetSprite(icon));
    _setup.itemIcon->SetAlpha(unlocked ? 1 : 0.5f);
}

void TryFidgetItemElement::ShakeElement() {
    // Two shakes would both be writing this transform's scale.
    if (_shake.IsActive()) return;
    _shake = Tweens::ShakeScale(
        GetTransform(), _setup.duration,
        {.strength = Vec3(_setup.strength), .vibrato = _setup.vibrato, .randomness = _setup.randomness});
}
