/*
 * Tracks whether a control is pressed and whether it may be used. Press, release, disabling and
 * loss of interactability all go through SetPressed, which raises its event on a change alone.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable) return;
    if (!interactable) SetPressed(false);
    InteractableChanged.Raise(interactable);
}

bool Selectable::AcceptsInput() const {
    // Starts at the object itself, so a group beside this component counts too. One enabled group
    // that is switched off is enough to refuse.
    for (Ref<Transform> above = GetTransform(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetObject().Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsInput());
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::OnDisable() {
    SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) PressedChanged.Raise(pressed);
}
