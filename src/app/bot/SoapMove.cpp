#include "app/bot/Moves.h"
#include "app/remote/Driver.h"

void PlaySoap(Driver& driver) {
    // One slow stroke both holds the pot and pulls at the mould.
    if (const auto mould = driver.FindTarget("Mould")) driver.Drag(*mould, *mould + Vec2(-250, 100), 1.5f);
}
