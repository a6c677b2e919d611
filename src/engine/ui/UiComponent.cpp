/*
 * Looks the rectangle up once and keeps it for later calls.
 */
#include "engine/ui/UiComponent.h"

RectTransform& UiComponent::GetRectTransform() const {
    if (!_rectTransform) _rectTransform = GetObject().Get<RectTransform>();
    return *_rectTransform;
}
