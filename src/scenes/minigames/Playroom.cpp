/*
 * Supplies what the toy levels share: camera, light, floor and wall through Build, and helpers
 * that place models, points and walls. Positions are relative to the given parent, so a level can
 * turn its whole room by turning that parent, provided it does so before calling Build.
 */
#include "scenes/minigames/Playroom.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Primitives.h"
#include "engine/physics/Colliders.h"
#include "engine/visuals/Lighting.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/VirtualCamera.h"

namespace {

void AddView(GameObject& parent, const Playroom::Setup& setup) {
    const Quat rotation = Euler(setup.pitch, 0, 0);
    // Backing away along its own line of sight keeps the camera aimed at the parent's origin. A
    // pitch of 40 and a distance of 17 put it about 10.9 up and 13 back.
    GameObject& view = parent.AddChild("View", rotation * kForward * -setup.distance);
    view.GetTransform().SetLocalRotation(rotation);
    view.Add<VirtualCamera>({.fieldOfView = setup.fieldOfView, .blendDuration = 0});

    Lighting::Setup light{.shadowSoftness = 0.07f, .clearColor = setup.floor};
    // The light's direction is turned with the parent once, here; turning the parent later leaves
    // it behind.
    light.towardsLight = parent.GetTransform().Rotation() * Vec3(-0.42f, 0.84f, -0.34f);
    view.Add<Lighting>(light);
}

void AddFloor(GameObject& parent, const Playroom::Setup& setup) {
    constexpr Vec2 kSize{14, 16};
    constexpr float kPatternWidth = 1.8f;
    // The far edge lies 1 behind the wall's foot, so that no gap shows there, and the near edge 15
    // in front of it.
    GameObject& floor = parent.AddChild("Floor", {0, setup.floorY, setup.wallZ + 1 - kSize.y / 2});
    floor.GetTransform().SetLocalEulerAngles({90, 0, 0});
    floor.Add<MeshRenderer>({
        .mesh = Primitives::Quad(kSize),
        .material = {.color = setup.floor,
                     .gloss = 0,
                     .texture = Assets::GetSprite("floor-tiles"),
                     .textureScale = kSize / kPatternWidth},
        .castsShadow = false,
    });
}

GameObject& AddRenderer(GameObject& parent, std::string model, Vec3 position, float scale, bool castsShadow) {
    // The name is what follows the last slash. Without a slash, rfind gives npos, adding 1 wraps
    // to 0, and the whole string is used.
    GameObject& object = parent.AddChild(model.substr(model.rfind('/') + 1), position);
    object.GetTransform().SetLocalScale(scale);
    object.Add<MeshRenderer>({.model = std::move(model), .castsShadow = castsShadow});
    return object;
}

}  // namespace

GameObject& Playroom::Build(GameObject& parent, const Setup& setup) {
    constexpr float kWallPitch = 26;  // As the camera sees it.
    AddView(parent, setup);
    AddFloor(parent, setup);

    GameObject& wall = parent.AddChild("Wall", {0, setup.floorY, setup.wallZ});
    // The wall is tilted so that the camera meets it at the same angle for any pitch: a pitch of
    // 64 leans it by 38 degrees.
    wall.GetTransform().SetLocalEulerAngles({setup.pitch - kWallPitch, 0, 0});
    AddScenery(wall, setup.wall, {0, -0.35f, 0}, 0.62f);
    return wall;
}

GameObject& Playroom::AddModel(GameObject& parent, std::string model, Vec3 position, float scale) {
    return AddRenderer(parent, std::move(model), position, scale, true);
}

GameObject& Playroom::AddScenery(GameObject& parent, std::string model, Vec3 position, float scale) {
    return AddRenderer(parent, std::move(model), position, scale, false);
}

Transform& Playroom::AddPoint(GameObject& parent, std::string name, Vec3 position, Vec3 angles) {
    return parent.AddChild(std::move(name), position).GetTransform().SetLocalEulerAngles(angles);
}

void Playroom::AddPen(GameObject& parent, const Bounds& inside) {
    constexpr float kThickness = 4;
    const Vec3 outside = inside.Size() + 2 * kThickness;
    GameObject& pen = parent.AddChild("Pen", inside.Center());
    // There is no lid, so toys can drop in from above.
    for (const Vec3& side : {-kUp, kRight, -kRight, kForward, -kForward}) {
        // The side's own axis gets the thickness and the others the full outer size, so the walls
        // overlap at the corners. For an inside 5.5 wide, the right wall spans 2.75 to 6.75 from
        // the centre.
        pen.Add<BoxCollider>({.size = glm::mix(outside, Vec3(kThickness), glm::abs(side)),
                              .center = side * (inside.Extents() + kThickness / 2)});
    }
}
