#include "game/leaderboard/LeaderboardController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "sdk/navigation/Nav.h"

void LeaderboardController::SendScore() {
    const double points = static_cast<double>(std::exchange(_points, {}));
    // Rounding to float undoes the error of the number's own float digits, which would turn 130 into 129.
    const std::int64_t score = TruncateToLong(static_cast<float>(std::clamp(points, -1e30, 1e30)));
    Log::Info("Sending leaderboard score: " + ToText(score));
    IncreaseScore(score);
}

void LeaderboardController::ShowProgressPopup(std::shared_ptr<LeaderboardProgressPopupParams> popup) {
    Nav::Popup().Register(popup);
}
