#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

class MeshRenderer;

/// Carries whatever is in its trigger along the belt's forward axis, from the level's start to its end.
class ConveyorBeltBehaviour : public Component, public IContactListener {
public:
    struct Setup {
        float speed = 0.75f;  ///< Units a second.
        Ref<MeshRenderer> belt;
    };

    /// The belt's pattern must repeat this often in a unit, to keep pace with what lies on it.
    static constexpr float kPatternsPerUnit = 0.58f;

    explicit ConveyorBeltBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void OnTriggerStay(Collider& other) override;

private:
    void OnAttached() override;
    void Update() override;

    Setup _setup;
    bool _started = false;
};
