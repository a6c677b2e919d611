/*
 * Each late frame this asks the setup for a target, eases a remembered tip towards it and grows or
 * shrinks the arrow, which copies the camera's rotation.
 */
#include "scenes/minigames/PointerArrow.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/MeshRenderer.h"

void PointerArrow::OnAttached() {
    GetObject().Add<MeshRenderer>({.model = "playroom/arrow", .castsShadow = false, .receivesShadow = false});
    GetTransform().SetLocalScale(0);
}

void PointerArrow::LateUpdate() {
    constexpr float kNearer = 0.2f;  // The share of the way to the camera, so that nothing hides it.
    const std::optional<Vec3> target = _setup.target();
    // A hidden arrow jumps straight to a new target and only a visible one glides. When the target
    // is lost the tip stays, so the arrow shrinks away on the spot.
    if (target) _tip = _shown > 0 ? Lerp(_tip, *target, 14 * Time::Delta()) : *target;
    _shown = MoveTowards(_shown, target ? 1.0f : 0.0f, 6 * Time::Delta());

    const Transform& camera = Camera::Main()->GetTransform();
    const float bob = std::abs(static_cast<float>(std::sin(Time::Now() * 4.5))) * 0.3f * _setup.size;
    // At 0.8 of the distance the arrow would look larger, so its scale drops to 0.8 too.
    GetTransform()
        .SetPosition(Lerp(_tip + camera.Up() * bob, camera.Position(), kNearer))
        .SetRotation(camera.Rotation())
        .SetLocalScale(_shown * _setup.size * (1 - kNearer));
}
