#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

struct ConfettiBatch {
    std::vector<Ref<ParticleSystem>> confettis;
    float delay = 0;  ///< Seconds after the batch before.
};

/// The confetti of a won level, fired batch by batch.
class ConfettiBehaviour : public Component {
public:
    struct Setup {
        std::vector<ConfettiBatch> batches;
        float delayAfterSequence = 0;  ///< Seconds.
    };

    explicit ConfettiBehaviour(Setup setup) : _setup(std::move(setup)) {}

    static Event<>& LaunchBegin();
    static Event<>& LaunchEnd();
    /// Starts every enabled shower over.
    static void Launch() { LaunchBegin().Raise(); }
    static bool SceneHasConfetti() { return LaunchBegin().HasSubscribers(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine FireBatches();

    Setup _setup;
    RoutineHandle _confettiRoutine;
};
