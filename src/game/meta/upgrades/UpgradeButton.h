#pragma once

#include "engine/ui/Shape.h"
#include "game/meta/upgrades/IUpgradeBehaviour.h"

class Button;
class RewardedButtonBehaviour;
class Text;
class UpgradeButtonsController;

/// Buys the next level of one zone: with coins while they suffice, else with a video. Either needs a connection.
class UpgradeButton : public Component {
public:
    /// A shape that shows whether the button can be pressed.
    struct Face {
        Ref<Shape> shape;
        ShapeStyle enabled;
        ShapeStyle disabled;
    };

    struct Setup {
        Ref<Button> button;
        Ref<GameObject> priceContainer;
        Ref<GameObject> rewardedContainer;
        Face plate;
        Face levelBadge;
        Ref<Text> upgradeLevelText;
        Ref<Text> upgradePriceText;
        Ref<RewardedButtonBehaviour> rewardedButtonBehaviour;
    };

    explicit UpgradeButton(Setup setup) : _setup(std::move(setup)) {}

    /// Once the level has risen and is paid for.
    static Event<UpgradeButton&>& UpgradeButtonPressed();
    static Event<UpgradeButton&>& UpgradeButtonInitialized();

    void Initialize(UpgradeButtonsController& controller);
    void Dispose();

    virtual UpgradeZone Zone() const = 0;
    virtual int CurrentUpgradeLevel() const = 0;
    int NextUpgradeLevel() const;
    bool CanBeUpgraded() const;
    bool IsRewardedButton() const { return _isRewardedButton; }
    bool IsActive() const { return _isActive; }

    void ToggleUpgradeButton(bool shown);
    /// Also settles what a click will do, by the connection as it is now.
    void ToggleRewardedButton(bool rewarded);
    void UpdateRewardedState() { ToggleRewardedButton(!CanBeUpgraded()); }
    void UpdateButtonInteractable() { ToggleButtonInteractable(_isRewardedButton || CanBeUpgraded()); }
    void ToggleButtonInteractable(bool interactable);

protected:
    virtual int MaxUpgradeLevel(const UpgradeController& room) const = 0;
    virtual void StoreUpgradeLevel(int level) = 0;

private:
    void OnEnable() override;

    void Press();
    void WatchVideo();
    Action ValidPressAction();
    void ChangeButtonAction(Action action);
    /// False without a connection.
    bool IncreaseUpgradeLevel();
    void HideButtonIfMaxLevelReached();
    void UpdateLevelText();
    void UpdatePrice();

    Setup _setup;
    Ref<UpgradeButtonsController> _upgradeButtonsController;
    int _currentUpgradePrice = 0;
    int _nextUpgradePrice = 0;
    bool _isRewardedButton = false;
    bool _isActive = false;
};
