#pragma once

#include "engine/scene/Component.h"

class Button;
class CharacterBehaviour;
class RectTransform;
class RewardedButtonBehaviour;
class TradingController;
class TrickBehaviour;

/// The button that offers the trick for a video. It slides in once the player has a prop on the table.
class TrickButtonBehaviour : public Component {
public:
    struct Setup {
        Ref<Button> trickButton;       ///< Below this component's object.
        Ref<RectTransform> trickRect;  ///< Anchored to the screen's right edge.
        Ref<RewardedButtonBehaviour> rewardedButton;
    };

    static constexpr float kShownX = -137;
    static constexpr float kHiddenX = 137;

    explicit TrickButtonBehaviour(Setup setup) : _setup(std::move(setup)) {}

    static bool ShowTrickButton();
    void Claim();
    void ToggleTrickButton(bool active);

private:
    void Awake() override;
    void OnEnable() override;
    void Follow(TradingController& referee);
    void OnNewTradeStarted(CharacterBehaviour& opener);
    void OnTrickStateChanged(bool running);
    void OnAdResulted(bool watched);

    Setup _setup;
    Ref<TrickBehaviour> _trickBehaviour;
    bool _isTrickActive = false;
};
