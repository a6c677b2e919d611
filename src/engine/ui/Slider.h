#pragma once

#include "engine/ui/Selectable.h"

class Graphic;

/// A value from 0 at the left edge of its rectangle to 1 at the right, set by a press or a drag.
class Slider : public Selectable, public IDragHandler {
public:
    struct Setup {
        float value = 0;
        Ref<Graphic> fill;          ///< Optional: filled up to the value.
        Ref<RectTransform> handle;  ///< Optional: anchored at the value, across its parent.
    };

    Slider() = default;
    explicit Slider(Setup setup) : _setup(setup) {}

    float Value() const { return _setup.value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> ValueChanged;

protected:
    void OnAttached() override { SetValueWithoutNotify(_setup.value); }

private:
    Setup _setup;
};
