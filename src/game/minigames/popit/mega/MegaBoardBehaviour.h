#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The root of the mega board. Presses tilt it further and further, up to a limit at which it swings back.
class MegaBoardBehaviour : public Component {
public:
    Transform& PopsRoot() const { return GetTransform(); }
    /// Tilts by the target's local x and y, which lie in the plane of the board.
    void PunchRotation(const Transform& target);

private:
    void Awake() override;
    void ReturnToRest();

    Quat _restRotation = kNoRotation;
};
