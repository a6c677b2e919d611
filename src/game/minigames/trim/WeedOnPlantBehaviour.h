#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

/// A weed: a kinematic trigger on its plant until the scissors touch it, and then a body that falls.
class WeedOnPlantBehaviour : public Component, public IContactListener {
public:
    static constexpr char kTargetTag[] = "Scissors";
    static constexpr char kBasketTag[] = "FidgetTrimBasket";

    static Event<WeedOnPlantBehaviour&>& Dropped();

    bool IsCut() const { return _cut; }
    void Fall();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool _cut = false;
    bool _hasLanded = false;
};
