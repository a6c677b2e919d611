#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class GameObject;

/// Turns the pointer into events for the interface, at the beginning of each frame.
///
/// - A press goes to the front-most ray cast target, or to its nearest ancestor with an enabled handler.
/// - The receivers are chosen at the press and keep their events even when they are hidden afterwards.
/// - A disabled component gets nothing.
/// - A drag begins after kDragThreshold, and is reported once in each frame in which the pointer moved. When it
///   belongs to another object than the press (a list under its row), the press ends there without a click.
/// - A click needs the release to be over the same object, or, for one in something that scrolls, over that: the
///   content may have moved by itself while the finger stayed put.
class EventSystem {
public:
    static constexpr float kDragThreshold = 12;

    /// The first canvas makes the run's one.
    EventSystem();

    /// The objects that catch a press at the point, front first.
    static std::vector<Ref<GameObject>> Raycast(Vec2 screenPoint);
    static bool IsPointerOverUi();

    /// The object whose handlers get a press that lands on `hit`.
    static GameObject* PressReceiver(GameObject& hit);

private:
    struct Press {
        PointerEvent event;
        Ref<GameObject> hit;
        Ref<GameObject> pressed;
        Ref<GameObject> clickable;
        Ref<GameObject> draggable;
        bool dragging = false;
    };

    void Update();
    void BeginPress(Vec2 position);
    void Move(Vec2 position);
    void EndPress();
    static bool EndsInClick(const Press& press);

    std::optional<Press> _press;
};
