/*
 * Gathers a snapshot of the running game as JSON for comparing and checking runs. ReportState
 * reads the driver, the player's data and the runtime's counters, and adds the digest from
 * HashState. That digest covers the scene tree, written out as text by Describe, and the player's
 * statistics. The clock and the counters stand beside the digest and do not enter it.
 */
#include "app/remote/StateReport.h"

#include <fmt/format.h>

#include "app/remote/Driver.h"
#include "engine/core/Json.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/data/PlayerData.h"

namespace {

// Writes an object and then its children in brackets, so that a child and a sibling give different
// text. Values are local: moving a parent changes its own entry and not those below it.
void Describe(const Transform& transform, std::string& text) {
    const Vec3 at = transform.LocalPosition();
    const Quat turn = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    // Without a precision, fmt writes the digits needed to read the same float back, so even a
    // tiny drift changes the digest.
    fmt::format_to(std::back_inserter(text), "{} {} {} {} {} {} {} {} {} {} {}(", transform.GetObject().Name(),
                   transform.GetObject().IsActiveSelf(), at.x, at.y, at.z, turn.x, turn.y, turn.z, scale.x, scale.y,
                   scale.z);
    for (const Transform* child : transform.Children()) Describe(*child, text);
    text += ')';
}

}  // namespace

Json ReportState(const Driver& driver) {
    Json targets = Json::array();
    for (const auto& [name, point] : driver.Targets()) {
        targets.push_back({{"name", name}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
    }
    const RunCounters& counters = Runtime::Current().Counters();
    // Whole milliseconds: 12.34567 becomes 12.346.
    return {{"time", std::round(Time::Real() * 1000) / 1000},
            {"level", driver.Level()},
            {"playerLevel", PlayerData::PlayerLevel()},
            {"coins", PlayerData::CurrencyAmount()},
            {"panel", driver.Panel()},
            {"popup", driver.Popup()},
            {"overlay", driver.Overlay()},
            {"texts", driver.Texts()},
            {"targets", targets},
            {"objects", counters.objects},
            {"routines", counters.routines},
            {"tweens", Tweens::ActiveCount()},
            {"subscriptions", counters.subscriptions},
            {"errors", counters.uncaughtErrors},
            {"hash", HashState()}};
}

std::string HashState() {
    std::string text;
    for (const Transform* root : Scene::Roots()) Describe(*root, text);
    for (const auto& [key, stat] : PlayerData::Stats()) text += key + "=" + stat->ToString();
    // Padded with zeros to 16 digits. The value depends on the standard library's hash, so compare
    // digests from the same one.
    return fmt::format("{:016x}", std::hash<std::string>()(text));
}
