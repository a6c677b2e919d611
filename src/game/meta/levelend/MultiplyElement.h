#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/data/BonusArea.h"

class Button;
class GameOverPanel;
class RectTransform;
class RewardedButtonBehaviour;
class Text;

/// The level-end gauge: an arrow sweeps over five multipliers, and a video earns the one it was stopped on.
/// Taking it and declining it both raise the player's level.
class MultiplyElement : public Component {
public:
    struct Setup {
        Ref<Button> multiplyButton;
        Ref<Button> noThanksButton;
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<GameObject> inputBlocker;
        Ref<GameObject> background;
        Ref<RectTransform> gauge;  ///< The arrow; its anchored x picks the zone.
        float arrowTargetStart = -260;
        float arrowTargetEnd = 260;
        Ease easeType = Ease::InCubic;
        Ref<Text> maxRewardText;
        Ref<Text> offerText;  ///< The coins that stopping the arrow now would pay.
    };

    explicit MultiplyElement(Setup setup) : _setup(std::move(setup)) {}

    static bool IsLevelReachEventAvailableToBeRaised(int currentLevel);

    /// Resets the gauge for the panel's coins and starts the sweep.
    void Enable(GameOverPanel& victoryPanel);
    void SetMoney(float earnedMoney) { _points = earnedMoney; }

    void MultiplyButtonPressed();
    void NoThanks();

    Event<> Closed;  ///< Once a level end, as the multiplier is taken or declined.

private:
    enum class Phase { Sweeping, AwaitingVideo, Closed };

    void OnAttached() override;
    void LateUpdate() override;

    void SetMaxRewardMultiplier();
    void StartSweep();
    void Stop();
    void OnAdResulted(bool watched);
    float MultiplierUnderArrow() const;
    void Close(float multiplier);
    void OnClaimButtonClicked();

    Setup _setup;
    Ref<GameOverPanel> _victoryPanel;
    std::vector<BonusArea> _bonusAreas;
    Phase _phase = Phase::Closed;
    float _points = 0;
    bool _noThanks = false;
};
