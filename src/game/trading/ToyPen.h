#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

class PropBehaviour;

/// Tidies the toys on one half of the table while they fall and settle: they shuffle aside for a newcomer, come to
/// rest the right way up, and stay clear of the edges and the buttons. Sits on the table, whose space it works in.
class ToyPen : public Component {
public:
    struct Setup {
        Rect area;                 ///< The x and z within which the toys' centres stay.
        float toySpacing = 0.8f;   ///< Between centres, where there is room.
        float depthPerHeight = 0;  ///< By how much a tall toy keeps off the far edge, so as to hide nothing behind it.
    };

    explicit ToyPen(Setup setup) : _setup(setup) {}

    /// Looks after a toy until somebody picks it up.
    void Admit(PropBehaviour& prop);

private:
    struct Toy {
        Ref<PropBehaviour> prop;
        Rect area;
        float yaw = 0;  ///< Degrees, at rest.
    };

    void FixedUpdate() override;
    Vec2 SpotOf(const Toy& toy) const;
    Vec2 Crowding(const Toy& toy) const;
    void Confine(const Toy& toy) const;
    void Steer(const Toy& toy) const;

    Setup _setup;
    std::vector<Toy> _toys;
    float _busySeconds = 0;
};
