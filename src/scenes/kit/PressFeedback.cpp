/*
 * Follows the control's two signals from the moment it is attached, so the control must be set by
 * then; the group is checked and may be missing.
 */
#include "scenes/kit/PressFeedback.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

void PressFeedback::OnAttached() {
    _setup.control->PressedChanged.Subscribe(this, &PressFeedback::Squash);
    _setup.control->InteractableChanged.Subscribe(this, [this](bool interactable) {
        if (_setup.group) _setup.group->SetGrey(!interactable);
    });
}

void PressFeedback::Squash(bool pressed) {
    Transform& face = GetTransform();
    // Otherwise a release still springing back would overwrite the new squash.
    Tweens::Kill(face);
    if (pressed) {
        // At once, so that even a tap of a single frame is seen.
        face.SetLocalScale({0.95f, 0.9f, 1});
    } else {
        // Unscaled, so it also finishes in a paused game.
        Tweens::Scale(face, 1, 0.22f).SetEase(Ease::OutBack).SetUnscaled();
    }
}
