/*
 * Taps a chest while the keys element is in the scene. Otherwise returns false, so that Bot falls
 * back on the names of the buttons.
 */
#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "engine/scene/Scene.h"
#include "game/meta/surprise/SurpriseBoxKeysElement.h"

bool OpenChests(Driver& driver, Offers /*offers*/) {
    const bool hasKeys = static_cast<bool>(Scene::Find<SurpriseBoxKeysElement>());
    if (!hasKeys || !driver.Tap("Chest")) return false;
    driver.Wait(0.4f);
    return true;
}
