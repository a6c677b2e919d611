#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A box that slides forward and lifts its lid.
class PhoneBoxBehaviour : public Component {
public:
    struct Setup {
        Ref<Transform> openPoint;
        Ref<Transform> topCover;
        std::vector<Ref<Transform>> topCoverOpenPath;  ///< From closed to open.
    };

    explicit PhoneBoxBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Open();
    /// Only the lid goes back.
    void Close();

    Event<> Opened;  ///< As the lid begins to move.

private:
    std::vector<Vec3> Waypoints() const;

    Setup _setup;
};
