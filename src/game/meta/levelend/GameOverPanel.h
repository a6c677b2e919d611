#pragma once

#include "game/meta/levelend/GameOverPanelElementTargets.h"
#include "game/meta/levelend/GameOverPanelParams.h"
#include "sdk/navigation/PanelView.h"

class Graphic;
class MovingCoinAnimator;
class MultiplyElement;
class Text;

/// The chest that the interval pack progression fills.
struct ChestElement {
    Ref<GameObject> chest;
    Ref<Graphic> fillImage;  ///< Covers the part that is still to be earned.
    Ref<Text> completePercantageText;
};

/// Closes every level, won or lost: offers to multiply its coins, pays them, then runs what others queued for then.
class GameOverPanel : public PanelView {
public:
    struct Setup {
        Ref<GameObject> victoryContainer;
        Ref<GameObject> defeatContainer;
        Ref<Text> scoreText;
        Ref<MovingCoinAnimator> movingCoin;
        Ref<MultiplyElement> multiplyElement;
        Ref<GameObject> screenBlocker;
        GameOverPanelElementTargets defaultElementTarget;   ///< With room for the chest.
        GameOverPanelElementTargets victory2ElementTarget;  ///< Without.
        ChestElement chest;
    };

    explicit GameOverPanel(Setup setup) : _setup(std::move(setup)) {}

    static Event<>& NextLevelButtonClicked();
    static Event<>& RetryButtonClicked();
    /// Runs the action after the next flight of a level's coins, in the order queued.
    static void ExecuteAfterClosing(Owner owner, Action action);

    void Open(const std::shared_ptr<PanelParams>& params) override;

    /// Counts the shown score to a new one, which then holds.
    void UpdateScore(int newScore, Action onScoreUpdateCompleted);
    /// The claims: of multiplied coins, of plain ones, and of those of a lost level.
    void MultiplyButtonClick();
    void OnRegularClaimButtonClicked();
    void OnRegularRetryButtonClicked() { OnRegularClaimButtonClicked(); }

    /// Hands the level loop's continuation to the callback, which decides when it runs. Calls nest.
    void CallActionWhenEndgameClosing(std::function<void(Action continuation)> callbackOnClosingEndgame);
    void EnableBlocker(bool enable);
    float GetEarnedMoney() const { return static_cast<float>(_level->score); }
    bool IsLevelWon() const { return _level->isSuccess; }

    // For the layout: a claim begins to count down and fly these coins, and the last of them has landed.
    Event<int> ClaimStarted;
    Event<> CoinsLanded;

private:
    void ShowChest();
    void ShowScore(int score);
    void AnimateScore(int to, Action onCompleted);
    void Claim();
    Routine Finish();

    Setup _setup;
    std::shared_ptr<GameOverPanelParams> _level;
};
