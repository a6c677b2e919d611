#pragma once

#include <functional>
#include <string>

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

class MeshRenderer;

/// The visible half of a loose toy. Physics moves a plain ball; this keeps the model on it turned to the player,
/// so that it can always be recognised, and makes it pop in, sway, lean into its motion and squash when it is hit.
class ToyLook : public Component, public IContactListener {
public:
    struct Setup {
        std::string model;
        float size = 1;                 ///< Of its longest side.
        float lean = 40;                ///< Degrees backwards.
        float flatLean = 64;            ///< The same for a flat toy.
        std::function<bool()> isEager;  ///< While this holds, it hops to be noticed. May be empty.
    };

    explicit ToyLook(Setup setup) : _setup(std::move(setup)) {}

    MeshRenderer& Renderer() const { return *_renderer; }
    /// Springs to a share of its size, and to a place beside the body in that one's space.
    void SetPose(float share, Vec3 offset = Vec3(0));
    void Squash(float strength = 1);

    void OnCollisionEnter(const Collision& collision) override;

private:
    /// A value that swings in on its target.
    struct Spring {
        float value = 0;
        float speed = 0;

        void Pull(float target, float seconds);
    };

    void OnAttached() override;
    void Start() override;
    void LateUpdate() override;

    Setup _setup;
    Ref<Transform> _pivot;
    Ref<MeshRenderer> _renderer;
    Quat _rest = kNoRotation;  ///< Relative to the camera's heading.
    float _phase = 0;
    float _share = 1;
    Vec3 _offset{0};
    Vec3 _lastPosition{0};
    Vec3 _velocity{0};  ///< Smoothed.
    float _eagerness = 0;
    Spring _size;
    Spring _squash;
};
