/*
 * Records where the object has been and draws the points as a ribbon that narrows and changes
 * colour with age. LateUpdate ages the points, drops old ones from the back and adds the present
 * place at the front. Points therefore run from newest to oldest, which Paint relies on for the
 * head.
 */
#include "engine/visuals/TrailRenderer.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/WorldPainter.h"

namespace {

constexpr float kShortestStep = 0.15f;    // Of the width; closer points would crumple the ribbon.
constexpr std::size_t kMostPoints = 256;  // Points do not age while time stands still.

}  // namespace

void TrailRenderer::OnDisable() {
    WorldGraphic::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) point.age += Time::Delta();
    while (!_points.empty() && (_points.back().age >= _setup.time || _points.size() >= kMostPoints)) _points.pop_back();

    const Vec3 here = GetTransform().Position();
    // With a width of 0.3, a new point needs a move of more than 0.045. Neighbours thus always
    // differ, and Paint gets a usable direction from the first two.
    if (_points.empty() || glm::distance(here, _points.front().position) > _setup.width * kShortestStep) {
        _points.push_front({here});
    }
}

void TrailRenderer::Paint(WorldPainter& painter) const {
    if (_points.size() < 2) return;
    const auto at = [this](const Point& point) -> WorldPainter::RibbonPoint {
        const float spent = point.age / _setup.time;
        return {point.position, _setup.width * (1 - spent), Lerp(_setup.color, _setup.endColor, spent)};
    };

    // Two narrower points run ahead to round off the head.
    const WorldPainter::RibbonPoint head = at(_points[0]);
    const Vec3 ahead = Normalized(head.position - _points[1].position) * (head.width / 2);
    // Follows a half circle: at 0.6 of the radius its width is sqrt(1 - 0.36) = 0.8.
    std::vector<WorldPainter::RibbonPoint> ribbon{{head.position + ahead, head.width * 0.25f, head.color},
                                                  {head.position + ahead * 0.6f, head.width * 0.8f, head.color}};
    std::ranges::transform(_points, std::back_inserter(ribbon), at);
    painter.DrawRibbon(ribbon, _setup.glow);
}
