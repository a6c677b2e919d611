#pragma once

class GameObject;

/// How things come into the room and leave it.
struct ScaleEffect {
    /// Activates the object and pops it up from nothing to the size it has.
    static void Show(GameObject& object);
    /// Shrinks the object to nothing, then deactivates it.
    static void Hide(GameObject& object);
};
