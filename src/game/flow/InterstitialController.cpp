/*
 * Decides which game events ask for an interstitial and runs the wait that sets the ready flag.
 * Awake waits for the game controller, then Initialize subscribes the triggers, which are chosen
 * again whenever the switch between the old and the new system changes. The flag and the cooldown
 * length sit in one Slot, so the static methods need no instance of the component.
 */
#include "game/flow/InterstitialController.h"

#include "engine/core/Log.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/meta/packs/ItemPackPopup.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct InterstitialState {
    RemoteFloat interstitialCooldown{"interstitialCooldown", 30};  ///< Seconds.
    bool isInterstitialReady = false;
};

}  // namespace

bool InterstitialController::IsInterstitialReady() {
    return Slot<InterstitialState>().isInterstitialReady;
}

float InterstitialController::InterstitialCooldown() {
    return Slot<InterstitialState>().interstitialCooldown;
}

void InterstitialController::StartInterstitialCooldown() {
    if (!BarvonneLevelBehaviour::IsCurrent()) return;

    InterstitialState& state = Slot<InterstitialState>();
    state.isInterstitialReady = false;
    CoroutineController::DoAfterGivenTime(Owner::Run(), state.interstitialCooldown,
                                          [&state] { state.isInterstitialReady = true; });
}

void InterstitialController::TryGameInterstitial() {
    if (!GameConfig::NewInterstitialSystemEnabled() && GameConfig::InGameInterstitialEnabled()) StartInterstitial();
}

void InterstitialController::Awake() {
    GameController::DoAfterInitialized(this, [this] { Initialize(); });
}

void InterstitialController::Initialize() {
    SubscribeTriggers();
    GameConfig::NewInterstitialSystemEnabled().ValueUpdated.Subscribe(this, &InterstitialController::SubscribeTriggers);
    _initialized = true;
}

void InterstitialController::SubscribeTriggers() {
    // Ends the earlier subscriptions first; otherwise a switch of system would leave both sets of
    // triggers active, and a repeat of the same set would ask twice.
    _triggers.End();
    const auto ask = [this] { StartInterstitial(); };
    if (!GameConfig::NewInterstitialSystemEnabled()) {
        LevelBehaviour::Completed().Subscribe(_triggers, ask);
        return;
    }
    InGameController::CoinAnimationComplete().Subscribe(_triggers, ask);
    InGameController::GameEnded().Subscribe(_triggers, ask);
    ItemPackPopup::LoseItButtonClicked().Subscribe(_triggers, ask);
    // A finished interstitial starts the next wait, whatever the user result was; other ad formats
    // leave the flag alone.
    ZorbAdController::AdFinished().Subscribe(_triggers, [](AdFormat format, AdUserResult /*result*/) {
        if (format == AdFormat::Interstitial) StartInterstitialCooldown();
    });
}

void InterstitialController::StartInterstitial() {
    Log::Info("Starting Interstitial!");
    ZorbAdController::Instance()->StartInterstitial();
}
