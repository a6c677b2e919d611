/*
 * Draws a hose as a row of stretched spheres, laid anew along a curve each frame. The ribs are
 * made once on attaching and are then found by child index, so they have to stay the object's
 * first children.
 */
#include "scenes/minigames/Hose.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

constexpr int kRibs = 52;

}  // namespace

void Hose::OnAttached() {
    const auto rib = Primitives::Sphere(1, 12);
    for (int i = 0; i < kRibs; ++i) {
        GetObject().AddChild("Rib").Add<MeshRenderer>(
            {.mesh = rib, .material = {.color = _setup.color, .gloss = 0.4f}});
    }
}

void Hose::LateUpdate() {
    // A bulge starts at 1 and needs about 0.56 seconds to reach the start, where it is dropped.
    for (float& bulge : _bulges) bulge -= 1.8f * Time::Delta();
    std::erase_if(_bulges, [](float bulge) { return bulge < 0; });

    const Vec3 start = GetTransform().Position();
    const Vec3 end = _setup.end->Position();
    const Vec3 out = start + _setup.startDirection;
    const Vec3 above = end + kUp * 1.1f;
    for (int i = 0; i < kRibs; ++i) {
        const float t = static_cast<float>(i) / (kRibs - 1);
        // Repeated blending gives a cubic Bezier curve through start, out, above and end. The last
        // pair, behind and ahead, also yields the direction, and its distance tells how far apart
        // the ribs lie.
        const Vec3 middle = Lerp(out, above, t);
        const Vec3 behind = Lerp(Lerp(start, out, t), middle, t);
        const Vec3 ahead = Lerp(middle, Lerp(above, end, t), t);

        float swell = 0;
        for (const float bulge : _bulges) swell = std::max(swell, InverseLerp(0.1f, 0, std::abs(t - bulge)));
        const float width = _setup.radius * (Lerp(1.45f, 1.0f, t * 4) + 0.6f * swell);
        const float length = std::max(0.1f, 3.2f * glm::distance(behind, ahead) / kRibs);
        GetTransform()
            .Child(i)
            .SetPosition(Lerp(behind, ahead, t))
            .SetRotation(FromToRotation(kUp, Normalized(ahead - behind)))
            .SetLocalScale({width, length, width});
    }
}
