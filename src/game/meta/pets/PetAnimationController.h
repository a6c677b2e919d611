#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Makes a pet look to one side now and then, a little more often to the left.
class PetAnimationController : public Component {
public:
    static constexpr char kLookLeft[] = "LookLeft";
    static constexpr char kLookRight[] = "LookRight";

    struct Setup {
        float turnAnimationMinInterval = 5;  ///< Seconds.
        float turnAnimationMaxInterval = 10;
    };

    explicit PetAnimationController(Setup setup) : _setup(setup) {}

    void TurnRandomDirection();
    void TurnLeft();
    void TurnRight();
    void SetTurnInterval() { _turnInterval = GetTurnInterval(); }
    /// A new random one.
    float GetTurnInterval() const;

private:
    void Awake() override;
    void Update() override;

    Setup _setup;
    Ref<Animator> _animator;
    float _time = 0;  ///< Seconds since the last turn.
    float _turnInterval = 0;
};
