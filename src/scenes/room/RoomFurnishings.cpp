/*
 * Fills the room with two walls, a floor and furniture, driven by tables that say at which upgrade
 * level a piece comes and goes. Cover turns wallpapers and floorings into material steps, and
 * Furnish turns objects into show and hide steps. Both add to one Upgradable::Setup per zone,
 * which Furnish finally moves into an Upgradable on the zone's object, so Cover has to run first.
 * Furnishings are all built at the start, and upgrades merely switch them.
 */
#include "scenes/room/RoomFurnishings.h"

#include <span>

#include "engine/assets/Assets.h"
#include "engine/assets/Primitives.h"
#include "engine/visuals/Animator.h"
#include "game/meta/upgrades/Upgradable.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/room/RoomLayout.h"

namespace {

constexpr float kLeft = RoomLayout::kOnLeftWall;
constexpr float kRightSide = RoomLayout::kOnRightWall;
constexpr float kFront = RoomLayout::kFacingCamera;
// The shared place for what stands on the cabinet, at the other end from the phone box.
constexpr Vec3 kOnCabinet = RoomLayout::kCabinet + Vec3(0, RoomLayout::kCabinetHeight, 0.55f);
constexpr Vec2 kWallSize{8, 12};
constexpr Vec2 kFloorSize{14, 14};

/// A thing that comes with one level of its zone, and may make way at a later one.
struct Furnishing {
    int level;
    const char* model;
    Vec3 position;
    float yaw;
    float scale = 1;
    int replacedAt = 0;  ///< 0 for never.
};

/// A wallpaper or a flooring.
struct Covering {
    int level;
    const char* picture;
    float width;  ///< Of one repeat, in world units.
};

// Levels 3 and 5 have no row, so the walls get no new material step at those levels.
constexpr Covering kWallpapers[] = {
    {1, "home/stripes", 1.9f},
    {2, "popit/clouds", 2.4f},
    {4, "popit/daisies", 1.8f},
    {6, "skins/table-night", 2.2f},
};

// To swap one thing for another, the old row's replacedAt must equal the new row's level, or the
// two overlap or leave a gap. The shelf and the plant standing on it both go at 3, when the toy
// shelf arrives in their place.
constexpr Furnishing kWallFurnishings[] = {
    {1, "room/window", {-2.95f, 3.95f, -0.08f}, kLeft, 1.05f},
    {1, "playroom/bunting", {-2.35f, 6.3f, 0}, kLeft, 1.3f, 5},
    {1, "playroom/bunting", {0, 6.3f, -2.35f}, kRightSide, 1.3f, 5},
    {1, "room/shelf", {-0.38f, 3.2f, -3.05f}, kRightSide, 1, 3},
    {1, "room/plant", {-0.38f, 3.28f, -3.65f}, kRightSide, 0.62f, 3},
    {1, "home/clock", {-0.08f, 4.7f, -2.8f}, kRightSide, 1, 4},
    {2, "home/picture_duck", {-0.08f, 4.7f, -0.95f}, kRightSide, 0.95f},
    {2, "home/picture_heart", {-0.78f, 4.7f, -0.08f}, kLeft, 0.95f},
    {3, "home/toy_shelf", {0, 3.1f, -3.05f}, kRightSide},
    {4, "toys/rainbow_arch_popit", {-0.15f, 4.85f, -2.95f}, kRightSide, 0.95f},
    {5, "home/fairy_lights", {-2.35f, 6.3f, 0}, kLeft, 1.3f},
    {5, "home/fairy_lights", {0, 6.3f, -2.35f}, kRightSide, 1.3f},
    {5, "toys/sleepy_moon", {-0.5f, 5.7f, -4.9f}, 65, 0.62f},
    {6, "toys/flying_saucer", {-5.1f, 6.1f, -0.9f}, kFront, 0.6f},
};

// Both sofas use the same place, which is also what the spectators are seated by, so the exchange
// at level 5 leaves them sitting.
constexpr Furnishing kInteriorFurnishings[] = {
    {1, "home/sofa", RoomLayout::kSofa, kLeft, 1, 5},
    {1, "home/cabinet", RoomLayout::kCabinet, kRightSide},
    {1, "home/lamp", {-0.72f, 0, -0.78f}, kFront, 1.1f, 4},
    {1, "toys/radio", kOnCabinet + Vec3(0, 0.42f, 0), 75, 0.55f, 3},
    {1, "room/plant", {-5.45f, 0, -1.35f}, kFront, 0.95f, 2},
    {2, "toys/unicorn", {-5.55f, 0.8f, -1.75f}, 20, 0.82f},
    {3, "home/aquarium", kOnCabinet, kRightSide, 1.08f},
    {4, "toys/arcade_cabinet", {-0.85f, 1.6f, -0.85f}, kFront, 1.55f},
    {5, "home/sofa_royal", RoomLayout::kSofa, kLeft},
    {6, "home/balloons", {-1, 0, -5.3f}, kFront},
    {6, "home/balloons", {-5.1f, 0, -0.6f}, 20, 1.15f},
};

constexpr Covering kFloorings[] = {
    {1, "skins/ground-planks", 2.6f},
    {3, "skins/ground-tiles", 1.8f},
    {6, "skins/ground-disco", 1.9f},
};

// The three rugs take turns under the table at levels 1, 2 and 6, while the track joins them at 4
// and stays.
constexpr Furnishing kGroundFurnishings[] = {
    {1, "home/rug_round", RoomLayout::kTable, kFront, 1, 2},  {1, "home/blocks", {-6.7f, 0, -3.2f}, 35, 0.95f, 5},
    {2, "home/rug_flower", RoomLayout::kTable, kFront, 1, 6}, {4, "home/track", RoomLayout::kTable, kFront},
    {5, "home/ball_pit", {-6.85f, 0, -3.35f}, kFront, 0.8f},  {6, "home/rug_rainbow", RoomLayout::kTable, kFront},
};

MeshRenderer& AddSurface(GameObject& parent, std::string name, Vec2 size, Vec3 center, Vec3 angles) {
    GameObject& surface = parent.AddChild(std::move(name), center);
    surface.GetTransform().SetLocalEulerAngles(angles);
    return surface.Add<MeshRenderer>({.mesh = Primitives::Quad(size), .castsShadow = false});
}

/// Adds the steps that put each covering on a surface.
void Cover(Upgradable::Setup& steps, UpgradeZone zone, MeshRenderer& surface, Vec2 size,
           std::span<const Covering> coverings, Material material) {
    for (const Covering& covering : coverings) {
        material.texture = Assets::GetSprite(covering.picture);
        // Gives the repeats along each side, with one width for both so that the picture stays
        // undistorted: stripes of 1.9 on an 8 by 12 wall repeat about 4.2 by 6.3 times. The tint,
        // gloss and lighting of the material passed in carry over to each covering.
        material.textureScale = size / covering.width;
        steps.materialUpgrades.push_back(MaterialUpgradeBehaviour({covering.level, zone, surface, material}));
    }
}

/// Builds the furnishings hidden, and gives the zone its steps.
void Furnish(GameObject& parent, Upgradable::Setup steps, UpgradeZone zone, std::span<const Furnishing> furnishings) {
    using enum TransformUpgradeBehaviour::ActionType;
    // A function pointer carries no default arguments, so the scale is passed below even where it
    // is 1.
    const auto add = zone == UpgradeZone::Interior ? Playroom::AddModel : Playroom::AddScenery;
    for (const Furnishing& thing : furnishings) {
        GameObject& object = add(parent, thing.model, thing.position, thing.scale);
        object.SetActive(false);
        object.GetTransform().SetLocalEulerAngles({0, thing.yaw, 0});
        // The round rug, with level 1 and replacedAt 2, gets a Show step at 1 and a Hide step at
        // 2. A thing with replacedAt 0 gets just the Show step.
        steps.objectUpgrades.push_back(TransformUpgradeBehaviour({thing.level, zone, Show, {object}}));
        if (thing.replacedAt == 0) continue;
        steps.objectUpgrades.push_back(TransformUpgradeBehaviour({thing.replacedAt, zone, Hide, {object}}));
    }
    parent.Add<Upgradable>(std::move(steps));
}

void BuildWalls(GameObject& walls) {
    Upgradable::Setup steps;
    // The walls are unlit, to keep their colours fresh; a tint on one of them tells them apart.
    for (const auto& [yaw, center, tint] : {std::tuple{kLeft, Vec3(-kWallSize.x / 2, 0, 0), Color::Hex(0xEFEBFA)},
                                            {kRightSide, Vec3(0, 0, -kWallSize.x / 2), kWhite}}) {
        // `center` is the middle of the wall's foot, so the quad is raised by half its height, 6
        // units, to stand on the floor. The trim below uses the same point without the lift.
        MeshRenderer& wall = AddSurface(walls, "Wall", kWallSize, center + kUp * kWallSize.y / 2.0f, {0, yaw, 0});
        // Runs once per wall on the same steps, so a wallpaper's level changes both walls.
        Cover(steps, UpgradeZone::Wall, wall, kWallSize, kWallpapers, {.color = tint, .unlit = true});
        Playroom::AddScenery(walls, "home/trim", center).GetTransform().SetLocalEulerAngles({0, yaw, 0});
    }
    Furnish(walls, std::move(steps), UpgradeZone::Wall, kWallFurnishings);
}

void AddTrain(GameObject& track) {
    constexpr float kLapSeconds = 9;
    // The hub sits in the middle of the track with the train 1.9 units out, so turning the hub
    // drives the train round a circle and keeps it pointing along the curve. A full turn at linear
    // pace ends where it began, which hides the seam of the loop.
    GameObject& hub = track.AddChild("Hub");
    Playroom::AddModel(hub, "toys/train", {0, 0.52f, -1.9f}, 0.46f);
    const AnimationClip laps{
        .loop = true,
        .curves = {{.target = hub.GetTransform(), .turn = {{0, {}}, {kLapSeconds, {0, -360, 0}, Ease::Linear}}}}};
    hub.Add<Animator>({.states = {{"Run", laps}}});
}

void BuildGround(GameObject& ground) {
    Upgradable::Setup steps;
    MeshRenderer& floor =
        AddSurface(ground, "Floor", kFloorSize, {-kFloorSize.x / 2, 0, -kFloorSize.y / 2}, {90, 0, 0});
    Cover(steps, UpgradeZone::Ground, floor, kFloorSize, kFloorings, {.gloss = 0});
    Furnish(ground, std::move(steps), UpgradeZone::Ground, kGroundFurnishings);
    // The track is looked up by name, so this must follow Furnish, and the "home/track" row must
    // stay in the table. As the train becomes its child, it remains hidden until the track is
    // shown at level 4.
    AddTrain(ground.GetTransform().Find("track")->GetObject());
}

}  // namespace

void BuildRoomFurnishings(GameObject& environment) {
    BuildWalls(environment.AddChild("Walls"));
    // The interior has no surface to cover, so it starts from empty steps.
    Furnish(environment.AddChild("Interior"), {}, UpgradeZone::Interior, kInteriorFurnishings);
    BuildGround(environment.AddChild("Ground"));
}
