#pragma once

#include "engine/core/Math.h"
#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"
#include "game/data/IItemData.h"

class PropData;
class Rigidbody;

/// A toy in the scene. It is kinematic while something carries it, and left to physics once it is let go.
class PropBehaviour : public Component, public IItemData, public IContactListener {
public:
    struct Setup {
        const PropData* data = nullptr;
        /// Gives the object its collider and returns the child that shows it, whose origin is the toy's foot. Called
        /// on waking: most copies only stand for a count in somebody's stock, and never load a model.
        std::function<Transform&(GameObject&, const PropData&)> buildLook;
    };

    explicit PropBehaviour(Setup setup) : _setup(std::move(setup)) {}

    const PropData& Data() const { return *_setup.data; }
    Guid ItemID() const override;
    UnlockType UnlockStatus() const override;
    /// Added if there is none.
    Rigidbody& Body();

    /// A kinematic prop also passes through others, so that carrying one never scatters them.
    void ToggleKinematic(bool kinematic);
    /// Lets it fall.
    void Drop();
    /// Its next landing gives a haptic, if none has so far.
    void VibrateAfterPlace() { _vibrate = true; }
    /// Moves it to a position and lets it fall there.
    void Place(Vec3 position, float duration, Owner owner, Action callback);
    /// Makes it a child of the point, right on it. To the eye it is drawn there.
    void StickTo(Transform& point);
    /// Sends it to a place out of sight, where it is switched off.
    void PutAway(Vec3 position);
    /// Readies a prop from the stock to be carried.
    void TakeOut();
    void TurnGold();
    void CheckJiggleItem();
    void DisableJiggle();

    /// While set, the prop trails it at its own height.
    Ref<Transform> Target;

private:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetJiggle(bool jiggles);
    void Squash();

    Setup _setup;
    Ref<Rigidbody> _body;
    Ref<Transform> _look;
    Vec3 _lookPosition{0};
    bool _falling = false;
    bool _vibrate = false;
    bool _vibratedOnPlace = false;
};
