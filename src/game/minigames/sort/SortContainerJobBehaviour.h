#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scope.h"
#include "engine/scene/Component.h"
#include "game/minigames/sort/ItemSelectionType.h"

class ItemCheckerBehaviour;
class VacuumToolBehaviour;
class VacuumableItemBehaviour;

/// Runs the sorting game: colours the items, turns the finger into button presses and pipe moves, and sees the win.
class SortContainerJobBehaviour : public Component {
public:
    using Items = std::vector<Ref<VacuumableItemBehaviour>>;

    struct Setup {
        ItemSelectionType type = ItemSelectionType::First;  ///< Selected at the start.
        Ref<VacuumToolBehaviour> vacuum;
        Ref<Transform> container;
        Ref<Transform> firstButton;
        Ref<Transform> secondButton;
        Ref<Transform> pipeEndPoint;          ///< Where the pipe goes after the win.
        Ref<Transform> bottomPoint;           ///< No dropped item stays below it.
        Ref<ItemCheckerBehaviour> firstArea;  ///< Without both, they are looked for below the job's parent.
        Ref<ItemCheckerBehaviour> secondArea;
    };

    explicit SortContainerJobBehaviour(Setup setup) : _setup(std::move(setup)), _type(_setup.type) {}

    void Initialize(const Items& firstGroup, const Items& secondGroup, std::function<void(bool)> doAfterFinish);
    void CheckLevelEnd();
    /// Judges an item by the areas that hold it now. Between two areas, or in none, it is not in its place.
    void RefreshInCorrectArea(VacuumableItemBehaviour& item) const;

    ItemSelectionType Type() const { return _type; }
    /// Nothing is sucked up before the player has touched the screen.
    bool FirstPress() const { return _firstPress; }
    bool IsCompleted() const { return _isCompleted; }
    const Items& VacuumableItems() const { return _vacuumableItems; }
    VacuumToolBehaviour& Vacuum() const { return *_setup.vacuum; }
    ItemCheckerBehaviour& Area(ItemSelectionType type) const;

private:
    void FindAreas();
    void ColorItems();
    void OnPointerDown(Vec2 pointer);
    void OnDragging(Vec2 pointer);
    void OnPointerUp();
    void PressButtonAt(Vec2 pointer);
    void Complete();

    Setup _setup;
    ItemSelectionType _type;
    Items _vacuumableItems;
    std::function<void(bool)> _doAfterFinish;
    Scope _input;
    Vec3 _pressOffset{0};  ///< From the pipe to the pointer, on the screen and in depth.
    bool _firstPress = false;
    bool _isPressed = false;
    bool _isCompleted = false;
};
