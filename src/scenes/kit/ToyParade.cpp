/*
 * Places three toy icons in a group and gives them a component that rocks them by the clock, with
 * different phases so that they don't move in step.
 */
#include "scenes/kit/ToyParade.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "scenes/kit/Kit.h"

namespace {

class Sway : public Component {
public:
    struct Setup {
        float lean = 0;   ///< Degrees.
        float phase = 0;  ///< Radians.
    };

    explicit Sway(Setup setup) : _setup(setup) {}

private:
    void Update() override {
        const auto swing = static_cast<float>(std::sin(Time::Real() * 2.2 + _setup.phase));
        // The angle swings 4 degrees either side of the lean, in about 2.9 seconds. Squaring the
        // swing makes the toy grow to 1.02 at both ends and return to 1 in the middle.
        GetTransform().SetLocalEulerAngles({0, 0, _setup.lean + 4 * swing}).SetLocalScale(1 + 0.02f * swing * swing);
    }

    Setup _setup;
};

}  // namespace

GameObject& AddToyParade(UiParent parent, Vec2 center, std::string_view left, std::string_view star,
                         std::string_view right) {
    GameObject& parade = Panels::Group(parent, "Toys", Place::Center(center, {1080, 560}));
    Labels::Icon(parade, Place::Center({-350, -50}, {320, 320}), left).GetObject().Add<Sway>({.lean = 16, .phase = 2});
    Labels::Icon(parade, Place::Center({355, -50}, {360, 360}), right).GetObject().Add<Sway>({.lean = -12, .phase = 4});
    // The star overlaps both neighbours, so it is added last.
    Labels::Icon(parade, Place::Center({0, 0}, {520, 520}), star).GetObject().Add<Sway>({});
    return parade;
}
