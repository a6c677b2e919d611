/*
 * Builds two meshes that each carry one blend shape: a list of offsets, one per vertex and in
 * vertex order, that lead from the rest form to the deformed one.
 */
#include "scenes/soap/SoapMeshes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Model.h"
#include "engine/assets/Primitives.h"

std::shared_ptr<Mesh> SoapMeshes::PeelingMould() {
    constexpr Vec3 kCurlCenter{-1.1f, 2.3f, 0};  // Above the line where the mould still lies flat.
    const Quat onItsBack = Euler(90, 0, 0);
    const auto model = Assets::GetModel("soap/mould");
    std::vector<Vertex> vertices = model->full->Vertices();
    std::vector<BlendOffset> curl;
    for (Vertex& vertex : vertices) {
        vertex.position = onItsBack * vertex.position;
        vertex.normal = onItsBack * vertex.normal;
        // Rolls what lies right of the curl centre around a cylinder of radius 2.3: the vertex
        // slides back under the centre, then turns by arc length over radius. One 2.3 to the right
        // turns by 1 radian, about 57.3 degrees; one to the left stays put.
        const float along = std::max(0.0f, vertex.position.x - kCurlCenter.x);
        const Quat roll = Euler(0, 0, glm::degrees(along / kCurlCenter.y));
        const Vec3 curled = kCurlCenter + roll * (vertex.position - kRight * along - kCurlCenter);
        curl.push_back({curled - vertex.position, roll * vertex.normal - vertex.normal});
    }
    return std::make_shared<Mesh>(std::move(vertices), model->full->Indices(), std::move(curl));
}

std::shared_ptr<Mesh> SoapMeshes::Drop(float length) {
    constexpr float kHeadSwell = 0.45f;
    const auto ball = Primitives::Sphere(0.1f, 16);
    std::vector<BlendOffset> stretch;
    for (const Vertex& vertex : ball->Vertices()) {
        // The lower half moves as one head, 45% bigger, while the rest stays, so the faces between
        // them stretch into a neck.
        const bool isHead = vertex.normal.y < -0.01f;
        stretch.push_back({.position = isHead ? vertex.position * kHeadSwell - kUp * length : Vec3(0)});
    }
    return std::make_shared<Mesh>(ball->Vertices(), ball->Indices(), std::move(stretch));
}
