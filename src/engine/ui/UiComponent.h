#pragma once

#include "engine/ui/RectTransform.h"

/// A component on an object that has a rectangle.
class UiComponent : public Component {
public:
    /// Throws when the object has none.
    RectTransform& GetRectTransform() const;

private:
    mutable Ref<RectTransform> _rectTransform;
};
