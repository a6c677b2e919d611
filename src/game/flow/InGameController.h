#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/flow/LevelBehaviour.h"
#include "sdk/runtime/SingletonBehaviour.h"

class BaseLevelController;
class MetaGameController;
class PopItAsmrLevelBehaviour;

/// Runs one level from its choice to its end.
class InGameController : public SingletonBehaviour<InGameController> {
public:
    struct Setup {
        std::vector<std::string> levelList;
        bool defaultLevelController = false;  ///< Cycle through levelList in place of the remote schedule.
    };

    explicit InGameController(Setup setup);
    ~InGameController() override;

    // Raised in this order for every level; the flag tells whether it was won.
    static Event<>& GameStarted();
    static Event<bool>& GameEnding();
    static Event<bool>& CoinAnimationComplete();
    static Event<bool>& GameEnded();

    /// Empty when there is no such level.
    static Template GetLevelToLoad(const std::string& levelName);

    /// Chooses, loads and starts a level; the callback runs once it has started.
    void Initialize(Action callback);
    void Dispose();
    /// For a level that counts: the coins it paid, with a bonus for the profit of its trades.
    void TryIncreaseLeaderboardScore(float earnedCoinAmount);

    const std::vector<std::string>& Levels() const { return _setup.levelList; }
    Ref<LevelBehaviour> CurrentLevel() const { return _currentLevel; }
    MetaGameController& GetMetaGameController() const;
    bool IsTutorialLevel() const;
    bool LevelOrderTypeChanged() const;

    /// Wins over the schedule for the next level only.
    std::string ForcedLevelName;

private:
    void OnAwake() override {}

    std::string NextLevelName();
    void LoadLevel(const std::string& levelName);
    void InitializeLevel(Action callback);
    /// May offer a premium board first; the level then waits for the answer.
    void InitializePopItLevel(Ref<PopItAsmrLevelBehaviour> level, Action callback);
    void StartLevel(bool showsMainMenu, Action callback);
    void StartGame();
    void OnLevelCompleted(bool success);
    Routine EndRoutine(bool success);
    void EndAfterPopups(bool success);
    void HandleRemoteFontValue();

    Setup _setup;
    std::unique_ptr<BaseLevelController> _levelController;
    Ref<LevelBehaviour> _currentLevel;
    bool _levelOrderType2Enabled = false;
    bool _handledSceneTextFonts = false;
};
