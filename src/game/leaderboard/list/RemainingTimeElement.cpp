/*
 * Rewrites the countdown text on each update from the time left on the server's clock, in days and
 * hours or, within the last day, as a clock.
 */
#include "game/leaderboard/list/RemainingTimeElement.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "sdk/gamemaster/ZorbGm.h"

std::string RemainingTimeElement::ClockText(TimeSpan left) {
    const std::string hours = left.Hours() > 0 ? fmt::format("{:02}:", left.Hours()) : "";
    return fmt::format("{}{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

void RemainingTimeElement::Initialize(DateTime expireDate) {
    _setup.text->SetText("");
    _expireDate = expireDate;
    GetObject().SetActive(true);
}

void RemainingTimeElement::Update() {
    const TimeSpan left = _expireDate - ZorbGm::ServerTimeNow();
    // A board already over when Initialize runs keeps the empty text set there.
    if (left.ticks < 0) return;
    const std::string time =
        left.Days() > 0 ? fmt::format("{} DAYS {} HOURS", left.Days(), left.Hours()) : ClockText(left);
    _setup.text->SetText((_setup.showRemainingText ? "Remaining: " : "") + time);
}
