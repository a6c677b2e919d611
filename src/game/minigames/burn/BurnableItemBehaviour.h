#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

enum class BurnableItemType { Broken, Healthy };

/// An object that rides the belt, to its end or into the fire. Its object has a body and one collider.
class BurnableItemBehaviour : public Component, public IContactListener {
public:
    enum class State {
        Idle,  ///< On the belt.
        Moving,
        Locked,    ///< Picked, and in flight.
        Finished,  ///< Burning.
    };

    struct Setup {
        BurnableItemType type = BurnableItemType::Broken;
    };

    explicit BurnableItemBehaviour(Setup setup) : _type(setup.type) {}

    /// With whether the object was broken.
    static Event<bool>& ItemBurned();
    static Event<>& ItemDestroyed();

    bool IsBroken() const { return _type == BurnableItemType::Broken; }
    bool IsIdle() const { return _state == State::Idle; }
    /// Takes it out of the hands of physics, for its flight.
    void Lock();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Event<State> StateChanged;

private:
    void OnDestroy() override { ItemDestroyed().Raise(); }
    void Burn();

    BurnableItemType _type;
    State _state = State::Idle;
};
