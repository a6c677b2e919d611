/*
 * Plays one move of a trade when the player is awaited: press "Trade" or "More", or place a toy.
 * The hints on screen come first, then the state of the trade, then the two values. Placing a toy
 * may first mean searching the tray by its arrows and tabs.
 */
#include <algorithm>

#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "game/data/GameConfig.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TradingController.h"

namespace {

constexpr Vec2 kOwnHalf{540, 860};

// Scrolls left until a toy shows or the arrow cannot be pressed, then right in the same way, with
// at most 40 taps each way. A toy already in view costs no tap.
std::optional<Vec2> SearchRow(Driver& driver) {
    constexpr int kLongestRow = 40;
    for (const char* arrow : {"ScrollLeft", "ScrollRight"}) {
        for (int step = 0; step < kLongestRow && !driver.FindTarget("Toy") && driver.Tap(arrow); ++step)
            driver.Wait(0.4f);
    }
    return driver.FindTarget("Toy");
}

/// Brings a card that may be given into view.
std::optional<Vec2> SearchTray(Driver& driver) {
    std::optional<Vec2> card = SearchRow(driver);
    for (const char* tab : {"TabPopit", "TabSpinner", "TabCute", "TabTech"}) {
        // Once a card is found the other tabs are left alone, so that it stays in view.
        if (card || !driver.Tap(tab)) continue;
        driver.Wait(0.3f);
        card = SearchRow(driver);
    }
    return card;
}

void PlaceToy(Driver& driver) {
    const std::optional<Vec2> card = SearchTray(driver);
    if (!card) return;
    // With this setting a tap is enough to place a card; otherwise it has to be dragged to the
    // player's half.
    if (GameConfig::SliderActionType() == 2) {
        driver.Tap(*card);
    } else {
        driver.Down(*card);
        driver.Glide(*card + Vec2(0, 200), 0.1f);  // Straight up first, or the row would take it for a scroll.
        driver.Glide(kOwnHalf, 0.2f);
        driver.Up();
    }
    driver.Wait(0.5f);
}

}  // namespace

void PlayTrade(Driver& driver) {
    const auto player = PlayerController::InstanceIfAny();
    if (!player || !player->IsAwaitingMove()) return;
    const TradingController& referee = *TradingController::Instance();
    const std::vector<std::string> texts = driver.Texts();
    const auto shows = [&](std::string_view hint) { return std::ranges::count(texts, hint) > 0; };

    // Trades only for a strict gain: 30 against 20 gives "Trade", while 20 against 20 gives
    // "More". A hint below overrides this.
    const char* button = referee.GetOpponentValue() > referee.GetPlayerValue() ? "Trade" : "More";
    if (shows("ASK FOR MORE!")) {
        button = "More";
    } else if (shows("TAKE THE DEAL!")) {
        button = "Trade";
    } else if (referee.PropsPlacedByPlayer().empty() || referee.LastActionOfOpponent() == TradeActionType::Request) {
        return PlaceToy(driver);
    }
    // A button that cannot be pressed now must not stall the trade, so a toy is placed instead.
    if (!driver.Tap(button)) PlaceToy(driver);
}
