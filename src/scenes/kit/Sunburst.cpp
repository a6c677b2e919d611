/*
 * Draws a fan of polygons from the centre, opaque at the hub and clear at their outer corners,
 * turned by real time.
 */
#include "scenes/kit/Sunburst.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/paint/UiPainter.h"

void Sunburst::Paint(UiPainter& painter, const Rect& rect) const {
    constexpr float kFeather = 5;
    // The remainder is taken before the cast to float, which would lose precision as the time
    // grows.
    const float turned = glm::radians(static_cast<float>(std::fmod(Time::Real() * _setup.degreesPerSecond, 360)));
    const UiPainter::Corner hub{rect.Center(), kWhite};
    const auto faded = [&](float angle, Vec2 reach) {
        return UiPainter::Corner{hub.position + Vec2(std::cos(angle), std::sin(angle)) * reach, kClear};
    };

    // A ray is as wide as the gap after it: 18 rays are 10 degrees wide and start every 20.
    const float width = kPi / static_cast<float>(_setup.rays);
    for (int ray = 0; ray < _setup.rays; ++ray) {
        const float from = 2 * width * static_cast<float>(ray) - turned;
        const float to = from + width;
        // The slivers at either side smooth the ray's edges.
        painter.DrawPolygon({hub, faded(from - kPi / 2, Vec2(kFeather)), faded(from, rect.Size() / 2.0f),
                             faded(to, rect.Size() / 2.0f), faded(to + kPi / 2, Vec2(kFeather))});
    }
}
