/*
 * Collects what a camera may have to show: enabled renderers with a mesh, some opacity and a layer
 * that the camera takes in. Each item gets its distance, its rough size in pixels and whether it
 * is in sight, and the list ends up sorted from near to far. Items out of sight stay in, merely
 * marked.
 */
#include "backend/render/SceneView.h"

#include <algorithm>

#include "engine/assets/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/EnabledList.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

// Rows of the matrix combine into the frustum's six planes. A box is out once it lies wholly
// behind one of them: a centre at -3 with a reach of 2 gives -1.
bool TouchesFrustum(const Bounds& bounds, const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Extents());
            if (glm::dot(plane, Vec4(bounds.Center(), 1)) + reach < 0) return false;
        }
    }
    return true;
}

}  // namespace

SceneView::SceneView(const Camera& camera, int heightInPixels)
    : cameraToWorld(glm::inverse(camera.ViewMatrix())),
      worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      eye(cameraToWorld[3]),
      cullingMask(camera.CullingMask()) {
    // With a projection factor of 2 and 1000 rows this is 1000, so a mesh of size 2 at distance 10
    // counts as 200 pixels.
    const float pixelsPerSlope = camera.ProjectionMatrix()[1][1] * heightInPixels / 2;
    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::All()) {
        const std::shared_ptr<const Mesh>& mesh = renderer->GetMesh();
        if (!mesh || mesh->Indices().empty() || renderer->GetColor().a <= 0) continue;
        if (!Shows(renderer->GetObject().GetLayer())) continue;

        const Bounds bounds = renderer->WorldBounds();
        const float distance = glm::distance(eye, bounds.Center());
        // Unlike the bounds, this size stays the same as the mesh turns, and so does the detail that it chooses.
        const float size = glm::length(renderer->LocalBounds().Size() * renderer->GetTransform().WorldScale());
        // Written this way round, the test turns away NaN as well, which would upset the sort.
        if (!(size > 0) || !std::isfinite(distance + size)) continue;
        items.push_back({.renderer = renderer,
                         .bounds = bounds,
                         .distance = distance,
                         .pixels = size / std::max(distance, camera.NearPlane()) * pixelsPerSlope,
                         .inSight = TouchesFrustum(bounds, worldToClip)});
    }
    // Being stable, it keeps items at equal distances in their listed order.
    std::ranges::stable_sort(items, {}, &Item::distance);
}
