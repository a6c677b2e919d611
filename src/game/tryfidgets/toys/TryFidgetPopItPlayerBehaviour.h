#pragma once

#include "game/minigames/popit/PopItAsmrPlayerBehaviour.h"

/// Presses the pops of the sandbox's endless board, and reports how far the player has come.
class TryFidgetPopItPlayerBehaviour : public PopItAsmrPlayerBehaviour {
public:
    TryFidgetPopItPlayerBehaviour() : PopItAsmrPlayerBehaviour({}) {}

    static Event<>& FidgetFullyPopped();
    /// With the screen point; under the old interstitial system only.
    static Event<Vec2>& FidgetHalflyPopped();
    /// With the share of the board that one pop is; under the new system only.
    static Event<float>& Popped();

    void SetClickEnabled(bool enabled) { _isClickEnabled = enabled; }
    void SendRay(Vec2 screenPosition) override;
    void RefreshPops();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<PopBehaviour>> _popBehaviours;
    bool _isClickEnabled = false;
    bool _halfCompleted = false;
};
