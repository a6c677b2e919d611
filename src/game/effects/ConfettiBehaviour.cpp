/*
 * Raising LaunchBegin makes each enabled component play its batches as a routine, which raises
 * LaunchEnd after the last batch and the closing delay.
 */
#include "game/effects/ConfettiBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/visuals/ParticleSystem.h"

namespace {

struct ConfettiEvents {
    Event<> launchBegin;
    Event<> launchEnd;
};

constexpr float kShortestDelay = 0.01f;

}  // namespace

Event<>& ConfettiBehaviour::LaunchBegin() {
    return Slot<ConfettiEvents>().launchBegin;
}

Event<>& ConfettiBehaviour::LaunchEnd() {
    return Slot<ConfettiEvents>().launchEnd;
}

void ConfettiBehaviour::OnEnable() {
    LaunchBegin().Subscribe(this, [this] {
        // A new launch drops the sequence still under way, so the two don't overlap.
        _confettiRoutine.Stop();
        _confettiRoutine = StartRoutine(FireBatches());
    });
}

void ConfettiBehaviour::OnDisable() {
    LaunchBegin().UnsubscribeAll(this);
}

Routine ConfettiBehaviour::FireBatches() {
    for (const ConfettiBatch& batch : _setup.batches) {
        // The delays add up: 0, 0.5 and 0.5 fire the batches at 0, 0.5 and 1 second.
        if (batch.delay > kShortestDelay) co_await Wait::Seconds(batch.delay);
        for (const auto& confetti : batch.confettis) {
            confetti->Stop();
            confetti->Clear();
            confetti->Play();
        }
    }
    if (_setup.delayAfterSequence > kShortestDelay) co_await Wait::Seconds(_setup.delayAfterSequence);
    LaunchEnd().Raise();
}
