/*
 * Taps one target named "Pop" a call, or does nothing without one.
 */
#include "app/bot/Moves.h"
#include "app/remote/Driver.h"

void PlayPopIt(Driver& driver) {
    driver.Tap("Pop");
}
