/*
 * Holds an ordered list of toggles and turns the others off when one turns on. The subscription
 * made in AddToggle leads to OnTurnedOn, which does this and raises OnChange.
 */
#include "game/leaderboard/tabs/NimbToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

void NimbToggleGroup::AddToggle(Toggle& toggle) {
    _toggleList.emplace_back(toggle);
    toggle.ValueChanged.Subscribe(this, [this, &toggle](bool on) {
        // Turning off is ignored, so the toggles that OnTurnedOn switches off do not start it
        // again.
        if (on) OnTurnedOn(toggle);
    });
}

void NimbToggleGroup::RemoveToggle(int index) {
    // A bad index throws here, before the erase can run with it.
    GetToggle(index).SetEnabled(false);
    _toggleList.erase(_toggleList.begin() + index);
}

void NimbToggleGroup::SelectToggle(int index) {
    // The target is turned off too, so turning it on is a real change even if it was on already.
    for (const Ref<Toggle>& toggle : _toggleList) toggle->SetIsOn(false);
    GetToggle(index).SetIsOn(true);
    OnChange.Raise(GetToggle(index), index);
}

int NimbToggleGroup::IndexOf(const Toggle& toggle) const {
    const auto found = std::ranges::find(_toggleList, &toggle, &Ref<Toggle>::Get);
    return found == _toggleList.end() ? -1 : static_cast<int>(found - _toggleList.begin());
}

Ref<Toggle> NimbToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(_toggleList, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return on == _toggleList.end() ? nullptr : *on;
}

void NimbToggleGroup::OnTurnedOn(Toggle& toggle) {
    for (const Ref<Toggle>& other : _toggleList) {
        if (other != &toggle) other->SetIsOn(false);
    }
    OnChange.Raise(toggle, IndexOf(toggle));
}
