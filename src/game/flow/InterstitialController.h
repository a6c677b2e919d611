#pragma once

#include "engine/core/Scope.h"
#include "engine/scene/Component.h"

/// Picks the moments at which the game asks for an interstitial, and keeps the flag that ends dull trades.
class InterstitialController : public Component {
public:
    static bool IsInterstitialReady();
    /// Seconds.
    static float InterstitialCooldown();
    /// In a trading level: clears the flag and starts one more wait that sets it.
    static void StartInterstitialCooldown();

    /// Asks for an interstitial at a table button's press, under the old system only.
    void TryGameInterstitial();
    bool Initialized() const { return _initialized; }

private:
    void Awake() override;

    void Initialize();
    void SubscribeTriggers();
    void StartInterstitial();

    Scope _triggers;
    bool _initialized = false;
};
