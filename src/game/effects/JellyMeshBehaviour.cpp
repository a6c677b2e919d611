/*
 * Each physics step pulls one spring per vertex towards the vertex's world position and blends the
 * result into a clone of the mesh. The original stays unchanged as the rest shape, and the springs
 * match its vertices by index.
 */
#include "game/effects/JellyMeshBehaviour.h"

#include "engine/assets/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"

void JellyVertex::Shake(Vec3 target, float mass, float stiffness, float damping) {
    const Vec3 force = (target - position) * stiffness;
    // With mass and stiffness 1, damping 0.75 and a target 1 away, the first two steps each move
    // 0.75, so the vertex overshoots to 1.5.
    velocity = (velocity + force / mass) * damping;
    position += velocity;
    if (glm::length(force / mass + force + velocity) < 0.001f) position = target;
}

void JellyMeshBehaviour::Start() {
    _renderer = GetObject().Get<MeshRenderer>();
    _originalMesh = _renderer->GetMesh();
    _meshClone = std::make_shared<Mesh>(*_originalMesh);
    _renderer->SetMesh(_meshClone);
    for (const Vertex& vertex : _originalMesh->Vertices()) {
        _jellyVertices.push_back({.position = GetTransform().TransformPoint(vertex.position)});
    }
}

void JellyMeshBehaviour::OnDisable() {
    if (_meshClone) std::ranges::copy(_originalMesh->Vertices(), _meshClone->EditVertices().begin());
}

void JellyMeshBehaviour::FixedUpdate() {
    const Mat4 toWorld = GetTransform().LocalToWorld();
    // An object scaled to zero on an axis has no inverse matrix, so the step is skipped.
    if (glm::determinant(toWorld) == 0) return;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Bounds bounds = _originalMesh->LocalBounds().Transformed(toWorld);

    const std::span<Vertex> shown = _meshClone->EditVertices();
    for (size_t index = 0; index < shown.size(); ++index) {
        const Vec3 rest = _originalMesh->Vertices()[index].position;
        const Vec3 target = toWorld * Vec4(rest, 1);
        JellyVertex& jelly = _jellyVertices[index];
        jelly.Shake(target, _setup.mass, _setup.stiffness, _setup.damping);
        // A vertex halfway up the world bounds gets half the intensity.
        const float weight = _setup.intensity * InverseLerp(bounds.min.y, bounds.max.y, target.y);
        shown[index].position = Lerp(rest, Vec3(toLocal * Vec4(jelly.position, 1)), weight);
    }
}
