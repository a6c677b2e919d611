#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// Keeps at most one of a changing list of toggles on, and reports which one has turned on.
class NimbToggleGroup : public Component {
public:
    void AddToggle(Toggle& toggle);
    /// Also disables it.
    void RemoveToggle(int index);
    void Clear() { _toggleList.clear(); }
    /// Reports the change twice: as the toggle turns on, and when all is done.
    void SelectToggle(int index);

    Toggle& GetToggle(int index) const { return *_toggleList.at(index); }
    /// -1 for one that is not in the group.
    int IndexOf(const Toggle& toggle) const;
    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const;

    Event<Toggle&, int> OnChange;

private:
    void OnTurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> _toggleList;
};
