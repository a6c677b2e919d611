/*
 * Animates a box and its lid. Open moves the whole object to openPoint and then sends the lid
 * along its waypoints, while Close sends the lid back along the same points in reverse.
 */
#include "game/meta/room/PhoneBoxBehaviour.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kMoveSeconds = 1;

}  // namespace

void PhoneBoxBehaviour::Open() {
    Tweens::Move(GetTransform(), _setup.openPoint->Position(), kMoveSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this] {
            // Started on completion of the move, so Opened comes about one second after the call
            // to Open.
            Tweens::Path(_setup.topCover, Waypoints(), kMoveSeconds);
            Opened.Raise();
        });
}

void PhoneBoxBehaviour::Close() {
    std::vector<Vec3> back = Waypoints();
    std::ranges::reverse(back);
    Tweens::Path(_setup.topCover, std::move(back), kMoveSeconds);
}

// Positions are read at the time of the call. Open asks only after the box has arrived, so
// waypoints that travel with it are in their final places.
std::vector<Vec3> PhoneBoxBehaviour::Waypoints() const {
    std::vector<Vec3> points;
    for (const Ref<Transform>& waypoint : _setup.topCoverOpenPath) points.push_back(waypoint->Position());
    return points;
}
