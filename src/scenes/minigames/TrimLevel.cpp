/*
 * Builds the trimming level: a potted cactus covered in weeds, a basket that catches them and
 * scissors moved by the finger. Tags and layers tie the parts together: the blades and the basket
 * carry the tags that WeedOnPlantBehaviour names, and the scissors look for the layer of the reach
 * plane. When a weed reports that it was dropped, the handler in AddPlant throws it clear of the
 * plant with a puff and a snip.
 */
#include "scenes/minigames/TrimLevel.h"

#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/InputController.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/minigames/trim/FidgetTrimLevelBehaviour.h"
#include "game/minigames/trim/ScissorsTool.h"
#include "game/minigames/trim/WeedOnPlantBehaviour.h"
#include "game/minigames/trim/WeedPlantBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/minigames/Playroom.h"

namespace {

constexpr float kFloorY = -2.6f;
constexpr Vec3 kPlantCenter{0, 0.35f, 0};
constexpr Vec3 kPlantRadii{1, 1.5f, 1};
// In front of the plant, whose nearest weeds sit at about -1.16.
constexpr float kScissorsZ = -1.9f;

/// Opens and shuts one half of the scissors while the finger is down.
class Snipping : public Component {
public:
    // The side is 1 or -1, so that the two halves turn in opposite directions.
    explicit Snipping(float side) : _side(side) {}

private:
    void Update() override {
        // While pressed, each half swings between 2 and 26 degrees; otherwise 0.6 holds it open at
        // 21.2.
        const float snip = InputController::IsPressed() ? static_cast<float>(std::sin(Time::Now() * 24)) : 0.6f;
        GetTransform().SetLocalEulerAngles({0, 0, _side * (14 + 12 * snip)});
    }

    float _side;
};

void AddGarden(GameObject& root) {
    GameObject& wall = Playroom::Build(
        root, {.pitch = 18, .distance = 15, .floorY = kFloorY, .wallZ = 3, .wall = "playroom/wall_pink"});
    // The room's wall leans back for a steep camera. This one looks only 18 degrees down, so the
    // wall is set upright.
    wall.GetTransform().SetLocalEulerAngles(Vec3(0)).SetLocalScale(1.12f);
    Playroom::AddScenery(wall, "room/window", {0, 3.9f, -0.1f}, 1.15f);
    for (const float x : {-2.35f, 2.35f}) Playroom::AddScenery(root, "room/plant", {x, kFloorY, 2.1f}, 0.9f);

    GameObject& basket = Playroom::AddScenery(root, "trim/basket", {0, kFloorY, 0});
    basket.SetTag(WeedOnPlantBehaviour::kBasketTag);
    // Its top is 0.3 above the floor, so weeds come to rest there.
    basket.Add<BoxCollider>({.size = {5, 1, 5}, .center = {0, -0.2f, 0}});
    basket.Add<SphereCollider>({.radius = 0.95f, .center = {0, 0.6f, 0}});  // The pot.
    for (const float turn : {0.0f, 45.0f}) {                                // Two square pens make a nearly round one.
        GameObject& rim = root.AddChild("Rim");
        rim.GetTransform().SetLocalEulerAngles({0, turn, 0});
        // One square has corners 2.19 from the middle; the second, turned by 45 degrees, cuts them
        // down to about 1.68.
        Playroom::AddPen(rim, {{-1.55f, kFloorY, -1.55f}, {1.55f, 4, 1.55f}});
    }
}

void AddWeed(GameObject& plant, Vec3 direction, const char* model) {
    // Scales the direction per axis, which puts the weed 0.16 outside the plant's ellipsoid:
    // straight ahead gives 1.16, straight up would give 1.66.
    GameObject& weed = plant.AddChild("Weed", direction * (kPlantRadii + 0.16f));
    // Weeds point outwards but bend a little upwards, as if growing to the light.
    weed.GetTransform().SetLocalRotation(FromToRotation(kUp, direction + 0.35f * kUp));
    Playroom::AddScenery(weed, model, {0, -0.22f, 0}, Random::Range(0.3f, 0.38f))
        .GetTransform()
        .SetLocalRotation(Euler(0, Random::Range(0.0f, 360.0f), 0));
    // Kinematic, so that gravity does not pull it off the plant while it is still attached.
    weed.Add<Rigidbody>({.isKinematic = true, .bounciness = 0.3f}).SetRotationFrozen(true);
    weed.Add<SphereCollider>({.radius = 0.17f, .isTrigger = true});
    weed.Add<WeedOnPlantBehaviour>();
}

void AddPlant(GameObject& root) {
    constexpr int kWeeds = 22;
    constexpr float kGoldenAngle = 137.5f;
    GameObject& plant = root.AddChild("Plant", kPlantCenter);
    plant.Add<MeshRenderer>({.model = "trim/cactus"});
    for (int index = 0; index < kWeeds; ++index) {
        // Spreads the weeds in a spiral: each is about 4.3 degrees higher than the last and 137.5
        // degrees further round, so they form no columns. The float divisor avoids an integer
        // division, and the last weed lands exactly on 58.
        const float latitude = Lerp(-32.0f, 58.0f, index / (kWeeds - 1.0f));
        AddWeed(plant, Euler(-latitude, index * kGoldenAngle, 0) * kForward,
                index % 2 ? "trim/thistle" : "trim/dandelion");
    }
    plant.Add<WeedPlantBehaviour>({.rotateTime = 6});

    WeedOnPlantBehaviour::Dropped().Subscribe(plant, [](WeedOnPlantBehaviour& weed) {
        const Vec3 place = weed.GetTransform().Position();
        // The plant stands on the axis x = z = 0, so a weed's own x and z point away from it. It
        // leaves at speed 1 outwards and 1.5 upwards.
        weed.GetObject().Get<Rigidbody>()->SetVelocity(Normalized(Vec3(place.x, 0, place.z)) + 1.5f * kUp);
        Effects::PlayAt(Effects::Pop(Color::Hex(0x8FE57F)), place, 0.6f);
        AudioController::PlayEffect("tools/snip", Random::Range(0.9f, 1.2f));
    });
}

ScissorsTool& AddScissors(GameObject& root) {
    // An upright, unseen sheet behind the plant. It alone is on the layer that the scissors are
    // given as their target.
    GameObject& reach = root.AddChild("Reach", {0, 0, 2.5f});
    reach.SetLayer(kDragReferenceLayer);
    reach.Add<BoxCollider>({.size = {3.6f, 4.4f, 0.2f}, .isTrigger = true});

    GameObject& holder = root.AddChild("Scissors");
    GameObject& tool = holder.AddChild("Tool", {0.9f, -1.5f, kScissorsZ});
    tool.SetActive(false);
    // The model points up and faces the player; the tool points along its z, with its x in depth.
    GameObject& look = tool.AddChild("Look");
    // Turns the model's up onto the tool's z and its facing onto the tool's x.
    look.GetTransform().SetLocalRotation(LookRotation(kRight, kForward)).SetLocalScale(0.8f);
    Playroom::AddModel(look, "trim/scissors_left").Add<Snipping>(1);
    Playroom::AddModel(look, "trim/scissors_right").Add<Snipping>(-1);

    GameObject& blades = tool.AddChild("Blades", {0, 0, 0.5f});
    blades.SetTag(WeedOnPlantBehaviour::kTargetTag);
    // The long side of 3 lies in depth, so the blades meet weeds on the near side however far the
    // plant's surface curves away.
    blades.Add<BoxCollider>({.size = {3, 0.3f, 0.6f}, .isTrigger = true});
    return holder.Add<ScissorsTool>({.tool = {tool.GetTransform(), 50}, .targetLayer = MaskOf(kDragReferenceLayer)});
}

}  // namespace

void BuildTrimLevel(GameObject& root) {
    AddGarden(root);
    AddPlant(root);
    root.Add<FidgetTrimLevelBehaviour>({AddScissors(root)});
}
