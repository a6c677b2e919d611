#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Mesh;
class MeshRenderer;

/// A vertex on a spring, in the world.
struct JellyVertex {
    Vec3 position{0};
    Vec3 velocity{0};  ///< A physics step.

    void Shake(Vec3 target, float mass, float stiffness, float damping);
};

/// Makes the mesh on its object wobble after every move: not at all at the bottom, most at the top.
class JellyMeshBehaviour : public Component {
public:
    struct Setup {
        float intensity = 1;
        float mass = 1;
        float stiffness = 1;
        float damping = 0.75f;  ///< The share of its speed that a vertex keeps in each step.
    };

    JellyMeshBehaviour() = default;
    explicit JellyMeshBehaviour(Setup setup) : _setup(setup) {}

private:
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

    Setup _setup;
    Ref<MeshRenderer> _renderer;
    std::shared_ptr<const Mesh> _originalMesh;
    std::shared_ptr<Mesh> _meshClone;
    std::vector<JellyVertex> _jellyVertices;
};
