#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/ui/tutorials/TutorialType.h"

class ProgressionController;
struct InGamePanelParams;

/// The root component of every level template: one life cycle, and the signals the rest of the game follows.
class LevelBehaviour : public Component {
public:
    /// Before the level is configured.
    static Event<>& Started();
    static Event<>& LevelEndStarted();
    /// After the completion's delay, with whether the level was won.
    static Event<bool>& Completed();

    virtual bool IsThisTutorial() const { return false; }
    virtual bool ShouldIncreaseLeaderboardProgress() const { return true; }
    virtual void Initialize(Action onInitialized);
    /// Subclasses call this first.
    virtual void Configure();
    virtual void Dispose();
    /// The only way a level ends. The delay is in seconds of real time.
    virtual void Complete(bool isSuccess, float delayTime);
    /// From the call of Complete on, which may be well before the result shows.
    bool HasEnded() const { return _hasEnded; }

    /// Gives way to the level's result, and to the panels that stand in for a hidden level.
    void OpenInGamePanel(InGamePanelParams params);

    /// Null under a progression type that gives no packs.
    ProgressionController* ActiveProgressionController() const { return _activeProgressionController.get(); }

protected:
    /// Gives the main menu the mini-games' layout as soon as it shows.
    void MoveMenuUpwardWhenShown();
    /// Plays a mini-game's first hint, and opens the in-game panel once the player has followed it.
    void PlayOpeningHint(TutorialType type, std::string text, bool activateElements);

private:
    std::shared_ptr<ProgressionController> _activeProgressionController;
    bool _hasEnded = false;
};
