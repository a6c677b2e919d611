#pragma once

#include "engine/physics/Collider.h"
#include "game/ui/RewardedButtonBase.h"

/// The rewarded video behind an object in the world, which is locked by switching its collider off.
class RewardedButtonBehaviour3D : public RewardedButtonBase {
public:
    struct Setup {
        Ref<Collider> collider;
        std::string reason;  ///< What the video is for, as analytics will name it.
        bool isReusable = false;
    };

    explicit RewardedButtonBehaviour3D(Setup setup)
        : RewardedButtonBase(std::move(setup.reason), setup.isReusable), _collider(setup.collider) {}

    bool IsInteractable() const override { return _collider->IsEnabled(); }
    void ToggleRewardedButton(bool interactable) override { _collider->SetEnabled(interactable); }

private:
    Ref<Collider> _collider;
};
