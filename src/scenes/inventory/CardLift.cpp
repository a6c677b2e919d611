/*
 * Reacts to the start and end of a drag by adding or removing a canvas of the picture's own, which
 * also marks it as lifted for LateUpdate.
 */
#include "scenes/inventory/CardLift.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/UIDragableComponent.h"
#include "scenes/inventory/Tray.h"
#include "scenes/screens/Screens.h"

namespace {

constexpr float kLiftedScale = 1.15f;
constexpr float kFadeDistance = 60;

}  // namespace

void CardLift::Awake() {
    _setup.drag->DraggingChanged.Subscribe(this, &CardLift::OnDraggingChanged);
}

void CardLift::LateUpdate() {
    // Full at the tray's top and gone 60 above it; 15 above gives 0.75.
    if (_canvas)
        _setup.group->SetAlpha(InverseLerp(Tray::kTop + kFadeDistance, Tray::kTop, GetTransform().Position().y));
}

void CardLift::OnDraggingChanged(bool dragging) {
    if (_canvas) std::exchange(_canvas, nullptr)->DestroyComponent();
    if (dragging) _canvas = GetObject().Add<Canvas>({.sortingOrder = CanvasOrder::kTray + 1});
    // A drop above the tray would otherwise leave the card faded.
    _setup.group->SetAlpha(1);

    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(dragging ? 1 : 0.7f);
    Tweens::Scale(GetTransform(), dragging ? kLiftedScale : 1, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
}
