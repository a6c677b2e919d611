/*
 * Builds a kitchen in which toys are rubbed down on a grater and their shreds pile up on a plate.
 * BuildGratingLevel places grater, plate and pivot and passes them with the toy templates to
 * FidgetGratingLevelBehaviour. Each toy template carries its own shred templates, one for each
 * colour, and a shred finds its own way onto the heap when it starts.
 */
#include "scenes/minigames/GratingLevel.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/meta/AudioController.h"
#include "game/minigames/grating/FidgetGratingLevelBehaviour.h"
#include "game/minigames/grating/GrateableObjectBehaviour.h"
#include "scenes/minigames/Playroom.h"

namespace {

constexpr float kFloorY = -2.3f;
constexpr float kGraterY = -0.1f;
constexpr float kToyHeight = 2.5f;

/// Tumbles from the grater onto the heap on its parent, the plate.
class Shred : public Component {
private:
    void Start() override {
        constexpr float kFallSeconds = 0.55f;
        Transform& shred = GetTransform();
        const Vec2 place = Random::InsideUnitCircle() * Random::Range(0.5f, 1.25f);
        // The heap grows with the number of shreds and is highest in the middle: with 100 children
        // it adds 0.65 at the centre and 0.025 at the rim. The farthest place is 1.25 out, so the
        // bracket stays positive.
        const float heap = 0.005f * static_cast<float>(shred.Parent()->ChildCount()) * (1.3f - glm::length(place));
        Tweens::LocalMoveX(shred, place.x, kFallSeconds);
        Tweens::LocalMoveZ(shred, place.y, kFallSeconds);
        // InQuad speeds the drop up towards its end, as a fall would.
        Tweens::LocalMoveY(shred, 0.28f + heap, kFallSeconds).SetEase(Ease::InQuad);
        Tweens::LocalRotate(shred, Random::Rotation(), kFallSeconds);
    }
};

Template ShredOf(Color color) {
    // The sizes are drawn inside the template, so that shreds of one colour still differ.
    return [color](GameObject& shred) {
        shred.GetTransform().SetLocalScale(Random::Range(0.16f, 0.26f));
        shred.Add<MeshRenderer>({.model = "grating/shred", .material = {.color = color}, .castsShadow = false});
        shred.Add<Shred>();
    };
}

Template Grateable(std::string model, std::vector<std::uint32_t> shredColors) {
    return [=](GameObject& root) {
        const Bounds bounds = Assets::GetModel(model)->bounds;
        GameObject& tool = root.AddChild("Tool");
        // The tool's z runs along the grater, and the toy is turned back to face the player.
        GameObject& facing = tool.AddChild("Facing");
        // The scale makes the toy kToyHeight tall: a model 2 high gets 1.25. It sits on the parent
        // of the model, which is why the centring offset below stays in the model's own units.
        facing.GetTransform().SetLocalEulerAngles({0, -90, 0}).SetLocalScale(kToyHeight / bounds.Size().y);
        Playroom::AddModel(facing, model, -bounds.Center());

        ShreddedPieceSpawner::Setup shreds{.spawnChance = 0.5f};
        for (const std::uint32_t color : shredColors) shreds.pieces.push_back(ShredOf(Color::Hex(color)));
        // Both clip values are in the model's unscaled space. The direction's length times
        // kPlanePointRadius gives half the model's height, so a point at that radius lies level
        // with the toy's top or bottom.
        auto& toy = root.Add<GrateableObjectBehaviour>({
            .tool = {tool.GetTransform(), 9},
            .sharedToolSettings = {.MovementRadius = 0.55f, .YMovementSpeedModifier = 0.045f},
            .shreds = std::move(shreds),
            .clipDirection = kUp * bounds.Extents().y / GrateableObjectBehaviour::kPlanePointRadius,
            .clipOrigin = bounds.Center(),
        });
        // Grating can report faster than sounds should play, so at least 0.11 seconds pass between
        // two of them, about nine a second. The time is kept in the lambda, separately for each
        // toy.
        toy.Grated.Subscribe(root, [nextSound = 0.0]() mutable {
            if (Time::Now() < nextSound) return;
            nextSound = Time::Now() + 0.11;
            AudioController::PlayEffect("tools/grate", Random::Range(0.9f, 1.15f));
        });
    };
}

void AddKitchen(GameObject& root) {
    GameObject& wall = Playroom::Build(
        root, {.pitch = 24, .distance = 13.6f, .floorY = kFloorY, .wallZ = 2.8f, .wall = "playroom/wall_mint"});
    for (const float x : {-1.6f, 1.6f}) Playroom::AddScenery(wall, "playroom/bunting", {x, 5.9f, -0.05f}, 0.95f);
    Playroom::AddScenery(wall, "room/window", {-1.55f, 3.3f, -0.1f}, 0.7f);
    // The plant is a child of the shelf and takes on its scale, so it appears at 0.68 * 0.75 =
    // 0.51.
    GameObject& shelf = Playroom::AddScenery(wall, "room/shelf", {1.75f, 2.9f, -0.3f}, 0.75f);
    Playroom::AddScenery(shelf, "room/plant", {0.55f, 0.08f, 0}, 0.68f);
    Playroom::AddScenery(root, "toys/cherries", {-1.5f, kFloorY + 0.45f, -2.1f}, 0.45f);
    Playroom::AddScenery(root, "toys/donut", {1.45f, kFloorY + 0.2f, -2.2f}, 0.5f).GetTransform().Rotate({75, 0, 0});
}

}  // namespace

void BuildGratingLevel(GameObject& root) {
    AddKitchen(root);
    // A toy centred here, at a height of 1.15, just touches kGraterY with its lower edge. The
    // quarter turn is undone inside the toy by its Facing object.
    GameObject& pivot = root.AddChild("Pivot", {0, kGraterY + kToyHeight / 2, 0});
    pivot.GetTransform().SetLocalEulerAngles({0, 90, 0});
    root.Add<FidgetGratingLevelBehaviour>({
        .graterTransform = Playroom::AddModel(root, "grating/grater", {0, kGraterY, 0}).GetTransform(),
        .plateTransform = Playroom::AddScenery(root, "grating/plate", {0, kFloorY, -0.2f}).GetTransform(),
        .grateableObjectPivot = pivot.GetTransform(),
        .grateableObjects = {Grateable("toys/popsicle_popit", {0xFF5C7A, 0xFFA53D, 0xFFE04A, 0x5FDD7B, 0x4DB8FF}),
                             Grateable("toys/strawberry", {0xFF4D5E, 0xFF8C98, 0x5FD85B}),
                             Grateable("toys/pineapple_popit", {0xFFD23D, 0xFFB01F, 0x5FD85B}),
                             Grateable("toys/heart", {0xFF6FC0, 0xC06BFF, 0x4DB8FF, 0x5FE3CF})},
    });
}
