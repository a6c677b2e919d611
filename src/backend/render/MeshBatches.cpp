/*
 * Sorts renderers into batches that share a mesh, a winding and the material state that a draw
 * call fixes, then draws each batch as instances. Add finds or opens a batch and appends a record
 * with the renderer's own values. Draw lets the caller set up the program before it sets culling
 * and winding and fetches the mesh's GL copy from the cache.
 */
#include "backend/render/MeshBatches.h"

#include <algorithm>

#include "engine/assets/Mesh.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

// Colour, gloss and the like may differ, as they travel in each MeshInstance.
bool CanShareDrawCall(const Material& a, const Material& b) {
    const auto state = [](const Material& m) {
        return std::tie(m.texture, m.textureOffset, m.textureScale, m.mapping, m.doubleSided, m.clipPlane, m.overlay);
    };
    return state(a) == state(b);
}

MeshInstance InstanceOf(const MeshRenderer& renderer) {
    // GLM stores columns, so the transpose makes rows available by index. The fourth row is left
    // out, being 0, 0, 0, 1 for any affine matrix.
    const Mat4 rows = glm::transpose(renderer.GetTransform().LocalToWorld());
    const Material& material = renderer.GetMaterial();
    return {.toWorld = {rows[0], rows[1], rows[2]},
            .tint = material.color,
            .blendWeight = renderer.BlendShapeWeight() / 100,
            .recolor = material.recolor,
            .saturation = material.saturation,
            .gold = static_cast<float>(material.gold),
            .gloss = material.gloss,
            .unlit = static_cast<float>(material.unlit),
            .receivesShadow = static_cast<float>(renderer.ReceivesShadow())};
}

}  // namespace

void MeshBatches::Add(const MeshRenderer& renderer, const std::shared_ptr<const Mesh>& mesh, const Material& material) {
    // A negative determinant, as from a scale of (-1, 1, 1), flips the winding of the triangles,
    // so these copies need the other front face.
    const bool mirrored = glm::determinant(glm::mat3(renderer.GetTransform().LocalToWorld())) < 0;
    // Strict looks at the last batch alone: A, B, A stays three batches, where Any makes two.
    const auto first = _order == Order::Strict && !_batches.empty() ? _batches.end() - 1 : _batches.begin();
    auto batch = std::find_if(first, _batches.end(), [&](const Batch& candidate) {
        return candidate.mesh == mesh && candidate.mirrored == mirrored &&
               CanShareDrawCall(candidate.material, material);
    });
    if (batch == _batches.end()) batch = _batches.insert(batch, {mesh, material, mirrored});
    batch->instances.push_back(InstanceOf(renderer));
}

void MeshBatches::SetBlank(const Material& material, bool hasBlendShape) {
    // All three indices are 0, so the triangle's corners coincide.
    const auto blank = std::make_shared<const Mesh>(std::vector<Vertex>(1), std::vector<std::uint32_t>(3),
                                                    std::vector<BlendOffset>(hasBlendShape ? 1 : 0));
    _batches = {{.mesh = blank, .material = material, .instances = {MeshInstance{}}}};
}

void MeshBatches::Draw(MeshCache& meshes, DrawStats& stats, const std::function<void(const Material&)>& prepare) {
    for (const Batch& batch : _batches) {
        prepare(batch.material);
        // A cut opens the mesh, so its back faces come into view.
        const bool showsInside = batch.material.doubleSided || batch.material.clipPlane;
        (showsInside ? glDisable : glEnable)(GL_CULL_FACE);
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        meshes.Get(batch.mesh).Draw(batch.instances);
        stats.Count(batch.mesh->TriangleCount() * batch.instances.size());
    }
    glDisable(GL_CULL_FACE);
}

Vec4 MeshBatches::ClipEquation(const Material& material) {
    if (!material.clipPlane) return {0, 0, 0, -1};
    // A normal of (0, 1, 0) through height 2 gives (0, 1, 0, -2): a point at height 3 yields 1 and
    // lies beyond. The equation for no plane yields -1 everywhere.
    return {material.clipPlane->normal, -glm::dot(material.clipPlane->normal, material.clipPlane->point)};
}
