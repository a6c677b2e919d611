#include "app/bot/Moves.h"
#include "app/remote/Driver.h"

void PlayDuel(Driver& driver) {
    if (driver.Tap("PickFree")) return;
    // A swipe along a row takes up to three lit pops at once.
    const Vec2 alongRow{170, 0};
    if (const auto pop = driver.FindTarget("Pop")) {
        driver.Drag(*pop, *pop + alongRow, 0.15f);
        driver.Wait(0.5f);
    }
}
