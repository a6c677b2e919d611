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
    void SelectToggle(int index);

    Toggle& GetToggle(int index) const { return *_toggleList.at(index); }
    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const;

    Event<Toggle&, int> OnChange;

private:
    void OnTurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> _toggleList;
};
