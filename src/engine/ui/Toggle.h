#pragma once

#include "engine/ui/Selectable.h"

class Toggle;

/// Keeps at most one of its toggles on; a tap does not switch that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    Ref<Toggle> _on;
};

/// A switch that a tap flips.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    struct Setup {
        bool isOn = false;
        Ref<ToggleGroup> group;
    };

    Toggle() = default;
    explicit Toggle(Setup setup) : _group(setup.group), _isOn(setup.isOn) {}

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> ValueChanged;

protected:
    void OnAttached() override;

private:
    void Set(bool on, bool notify);
    void TakeOverGroup(bool notify);

    Ref<ToggleGroup> _group;
    bool _isOn = false;
};
