#pragma once

#include "game/minigames/popit/BoardBehaviour.h"

/// The sandbox's board, whose pivot stays aimed at the last pop until it is reset.
class TryFidgetBoardBehaviour : public BoardBehaviour {
public:
    using BoardBehaviour::BoardBehaviour;

    /// Glides board and pivot back to where they were on their first frame.
    void ResetToDefaults(Owner owner, Action callback);
    void PunchRotation(const Transform& target) override;

private:
    void Start() override;

    Quat _originalBoardRotation = kNoRotation;  ///< Local, as is the next.
    Quat _defaultParentRotation = kNoRotation;
    Vec3 _originalBoardPos{0};
    Vec3 _originalParentPos{0};
};
