#pragma once

#include "sdk/runtime/SingletonBehaviour.h"

class BaseButtonBehaviour;
class PlayerBehaviour;

/// Turns a touch on one of the player's table buttons into a press.
class PlayerController : public SingletonBehaviour<PlayerController> {
public:
    struct Setup {
        Ref<PlayerBehaviour> player;
    };

    explicit PlayerController(Setup setup) : _player(std::move(setup.player)) {}

    /// Switches the game's pointer input.
    static void ToggleInput(bool activate);

    /// Touches on buttons count only while true.
    bool CanPlay() const { return _canPlay; }
    void SetCanPlay(bool canPlay) { _canPlay = canPlay; }
    /// It is the player's turn, and no press of theirs is under way.
    bool IsAwaitingMove() const;

    /// At the touch, well before the referee hears of it.
    Event<BaseButtonBehaviour&> PlayerButtonPressed;

private:
    void OnAwake() override;
    void OnPointerDown(Vec2 screenPosition);
    void OnLevelCompleted();

    Ref<PlayerBehaviour> _player;
    bool _canPlay = false;
};
