#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"

/// The corner of the playroom in which a mini-game stands: its view, light, tiled floor and decorated wall.
struct Playroom {
    /// The camera looks along the parent's z axis, down at its origin.
    struct Setup {
        float pitch = 55;  ///< Degrees below the horizon.
        float distance = 16;
        float fieldOfView = 34;
        float floorY = 0;
        float wallZ = 4.4f;
        std::string wall = "room/wall";  ///< Or one of its other colours, in "playroom/".
        Color floor = Color::Hex(0xFFE9C9);
    };

    /// Returns the wall, to hang things on: it leans back to face the camera, and its origin is the middle of its foot.
    static GameObject& Build(GameObject& parent, const Setup& setup);

    /// A child that shows a model.
    static GameObject& AddModel(GameObject& parent, std::string model, Vec3 position = Vec3(0), float scale = 1);
    /// The same without a shadow, for what is large or far away.
    static GameObject& AddScenery(GameObject& parent, std::string model, Vec3 position = Vec3(0), float scale = 1);
    /// An empty child that marks a place and a turn.
    static Transform& AddPoint(GameObject& parent, std::string name, Vec3 position, Vec3 angles = Vec3(0));
    /// An unseen floor at `inside.min.y` and four walls around it, too thick and high for a toy to be pushed through.
    static void AddPen(GameObject& parent, const Bounds& inside);
};
