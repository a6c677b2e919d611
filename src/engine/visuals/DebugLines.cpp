/*
 * Collects timed lines in one shared list and paints them as ribbons of two points. Adding and
 * reading both go through the same sweep, which drops lines whose time is over.
 */
#include "engine/visuals/DebugLines.h"

#include <utility>

#include "engine/core/Slot.h"
#include "engine/scene/Time.h"
#include "engine/visuals/WorldPainter.h"

namespace {

constexpr float kWidthPerDistance = 0.002f;  // Keeps a line about as wide on screen wherever it is.

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    Unexpired().push_back({from, to, color, Time::Real() + seconds});
}

const std::vector<DebugLines::Line>& DebugLines::Current() {
    return Unexpired();
}

void DebugLines::Paint(WorldPainter& painter) {
    for (const Line& line : Current()) {
        const auto at = [&](Vec3 end) -> WorldPainter::RibbonPoint {
            // At a distance of 10 the width is 0.02.
            return {end, glm::distance(end, painter.CameraPosition()) * kWidthPerDistance, line.color};
        };
        painter.DrawRibbon(std::array{at(line.from), at(line.to)});
    }
}

std::vector<DebugLines::Line>& DebugLines::Unexpired() {
    DebugLines& self = Slot<DebugLines>();
    const double now = Time::Real();
    // Sweeps only once for each clock value, however often the list is asked for.
    if (std::exchange(self._sweptAt, now) != now) {
        // A line of 0 seconds has `until` equal to `now`, so the strict comparison spares it until
        // the clock moves on.
        std::erase_if(self._lines, [now](const Line& line) { return line.until < now; });
    }
    return self._lines;
}
