/*
 * Flips a switch and, within a group, turns the previous one off.
 */
#include "engine/ui/Toggle.h"

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput() && !(_isOn && _group)) SetIsOn(!_isOn);
}

void Toggle::OnAttached() {
    if (_isOn) TakeOverGroup(false);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on) return;
    if (on) TakeOverGroup(notify);
    if (notify) ValueChanged.Raise(on);
}

void Toggle::TakeOverGroup(bool notify) {
    if (!_group) return;
    // The group changes hands first; the previous toggle's Set(false) never comes back here.
    const Ref<Toggle> previous = std::exchange(_group->_on, this);
    if (previous && previous != this) previous->Set(false, notify);
}
