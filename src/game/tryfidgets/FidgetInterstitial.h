#pragma once

/// Asks the ad policy for an interstitial at one of the sandbox's fixed moments. Under the new interstitial system,
/// where the reward bar takes their place, it does nothing.
void TryFidgetInterstitial();
