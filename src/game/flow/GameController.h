#pragma once

#include <memory>
#include <vector>

#include "sdk/runtime/SingletonBehaviour.h"

class IEconomyController;
class InterstitialController;
class MigrationsController;

/// Starts the game once the remote settings are there, and keeps it going as an endless chain of levels.
class GameController : public SingletonBehaviour<GameController> {
public:
    GameController();
    ~GameController() override;

    static Event<bool>& Initialized();
    static Event<>& InsufficientFundOccured();

    static bool IsInitialized();
    /// At once when initialised; else in the order asked, before the first level loads.
    static void DoAfterInitialized(Owner owner, Action action);
    static void InsufficientFunds() { InsufficientFundOccured().Raise(); }

    /// Remote switches as they stood at initialisation; they hold for the whole run.
    static bool TabSystemEnabled();
    static bool RewardedCountEnabled();

    const std::vector<float>& StarRatioData() const { return _starRatioData; }
    IEconomyController& EconomyController();
    InterstitialController& GetInterstitialController() const;

private:
    void OnAwake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void InitializeGame();
    void LoadLevel();
    void OnGameStarted();
    void OnGameEnded(bool success);

    std::unique_ptr<MigrationsController> _migrationsController;
    std::vector<float> _starRatioData;
    std::unique_ptr<IEconomyController> _economyController;
};
