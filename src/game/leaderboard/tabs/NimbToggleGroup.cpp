#include "game/leaderboard/tabs/NimbToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

void NimbToggleGroup::AddToggle(Toggle& toggle) {
    _toggleList.emplace_back(toggle);
    toggle.ValueChanged.Subscribe(this, [this, &toggle](bool on) {
        if (on) OnTurnedOn(toggle);
    });
}

void NimbToggleGroup::RemoveToggle(int index) {
    GetToggle(index).SetEnabled(false);
    _toggleList.erase(_toggleList.begin() + index);
}

void NimbToggleGroup::SelectToggle(int index) {
    for (const Ref<Toggle>& toggle : _toggleList) toggle->SetIsOn(false);
    GetToggle(index).SetIsOn(true);
}

Ref<Toggle> NimbToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(_toggleList, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return on == _toggleList.end() ? nullptr : *on;
}

void NimbToggleGroup::OnTurnedOn(Toggle& toggle) {
    int turnedOn = -1;
    for (int index = 0; index < std::ssize(_toggleList); ++index) {
        if (_toggleList[index] == &toggle) {
            turnedOn = index;
        } else {
            _toggleList[index]->SetIsOn(false);
        }
    }
    OnChange.Raise(toggle, turnedOn);
}
