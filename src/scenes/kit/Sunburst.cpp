#include "scenes/kit/Sunburst.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/ui/paint/UiPainter.h"

void Sunburst::Paint(UiPainter& painter, const Rect& rect) const {
    const float turned = glm::radians(static_cast<float>(std::fmod(Time::Real() * _setup.degreesPerSecond, 360)));
    const auto rim = [&](float ray) {
        const float angle = 2 * kPi * ray / static_cast<float>(_setup.rays) - turned;
        return UiPainter::Corner{rect.Center() + Vec2(std::cos(angle), std::sin(angle)) * rect.Size() / 2.0f, kClear};
    };
    for (int ray = 0; ray < _setup.rays; ++ray) {
        painter.DrawPolygon(
            {{rect.Center(), kWhite}, rim(static_cast<float>(ray)), rim(static_cast<float>(ray) + 0.5f)});
    }
}
