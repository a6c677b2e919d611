#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class GameObject;
class Graphic;
class Transform;
struct UiDrawList;

/// The graphics that are on the screen at this moment, and what can be asked about them. Use it and let it go: it
/// does not follow the scene.
class UiScene {
public:
    /// Something that answers a press, and a screen point at which a press reaches it.
    struct Target {
        std::string name;
        Vec2 point{0};
    };

    UiScene();

    /// `pixelsPerUnit` is the target's size over the logical screen's.
    void Paint(UiDrawList& list, float pixelsPerUnit) const;

    /// The objects that catch a press at the point, front first.
    std::vector<GameObject*> Raycast(Vec2 screenPoint) const;
    /// Without their tags, in drawing order.
    std::vector<std::string> VisibleTexts() const;
    /// Leaves out what is covered, cut off or not interactable.
    std::vector<Target> Targets() const;

private:
    /// What the objects above a graphic impose on it.
    struct Surroundings {
        Rect clip;
        float alpha = 1;
        bool grey = false;
        bool blocksRaycasts = true;

        void JoinGroupOf(const GameObject& object);
    };

    struct Entry {
        Graphic* graphic = nullptr;
        Surroundings surroundings;
    };

    void Collect(Transform& transform, Surroundings surroundings);
    std::optional<Vec2> PointThatReaches(const GameObject& receiver, const Entry& entry) const;
    static bool Catches(const Entry& entry, Vec2 screenPoint);
    static bool IsVisible(const Entry& entry, float overhang);

    std::vector<Entry> _entries;  ///< Back to front.
};
