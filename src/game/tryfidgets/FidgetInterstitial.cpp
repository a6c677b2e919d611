/*
 * Logs and starts an interstitial through the ad controller, unless the new interstitial system is
 * enabled.
 */
#include "game/tryfidgets/FidgetInterstitial.h"

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "sdk/ads/ZorbAdController.h"

void TryFidgetInterstitial() {
    if (GameConfig::NewInterstitialSystemEnabled()) return;
    Log::Info("FidgetInterstitial Started!");
    ZorbAdController::Instance()->StartInterstitial();
}
