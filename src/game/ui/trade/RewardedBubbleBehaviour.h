#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BaseButtonBehaviour;
class Button;
class PropPack;
class RewardedButtonBehaviour;
class TradingController;

/// A bubble that drifts across the screen and offers the next pack of props for a video. It leaves as soon as the
/// level is seen to be ending.
class RewardedBubbleBehaviour : public Component {
public:
    struct Setup {
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<Button> bubble;              ///< Below this component's object.
        std::vector<Vec3> travelPoints;  ///< On the screen.
        float travelDuration = 50;       ///< Seconds, one way.
    };

    explicit RewardedBubbleBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// The pack after the one that was claimed last; null when that was the final one.
    static const PropPack* GetNextPropPack();

    void OnButtonClick();
    void ToggleBubble(bool toggle, float delay = 0);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FollowTable();
    void OnPlayerButtonPress(BaseButtonBehaviour& button);
    void OnAdResulted(bool watched);
    void OpenPopup();
    static void OnPopupClosed(const PropPack& pack, bool accepted);

    Setup _setup;
    Ref<TradingController> _referee;
};
