/*
 * Builds a level in which toys ride a belt past a fireplace and burning the broken ones is the
 * right move. BuildBurnLevel turns a stage, fills it with the room, fire and belt, and hands the
 * resulting transforms, the toy templates and the score board to PickObjectBehaviour. Toys report
 * their progress through StateChanged, while the shared ItemBurned event drives the flames, the
 * sounds and the score plate. The stage's axes matter throughout: x runs along the belt, and z
 * leads from the player to the fire.
 */
#include "scenes/minigames/BurnLevel.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Primitives.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/minigames/burn/BurnFidgetLevelBehaviour.h"
#include "game/minigames/burn/BurnableItemBehaviour.h"
#include "game/minigames/burn/ConveyorBeltBehaviour.h"
#include "game/minigames/burn/PickObjectBehaviour.h"
#include "game/minigames/burn/ScoreBoardElement.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/minigames/PointerArrow.h"
#include "scenes/minigames/ToyLook.h"
#include "scenes/screens/Screens.h"

namespace {

using Item = BurnableItemBehaviour;

// In the stage's space, where x is to the player's right.
constexpr float kFloorY = -0.8f;  // The belt's top is at 0.
// With the belt's middle at z -2.15 and the flames at 1.25, a toy has 3.4 to cover between them.
constexpr Vec3 kBelt{0, 0, -2.15f};
constexpr Vec3 kFire{0, -0.1f, 1.25f};
constexpr float kBeltSpeed = 1;

void AddRoom(GameObject& stage) {
    // At a pitch of 40 the wall leans by 14 degrees. The bunting is its child and leans with it,
    // while the fireplace, plant and trophy belong to the stage and stay upright.
    GameObject& wall = Playroom::Build(
        stage, {.pitch = 40, .distance = 17, .floorY = kFloorY, .wallZ = 2.6f, .wall = "playroom/wall_lilac"});
    for (const float x : {-1.6f, 1.6f}) Playroom::AddScenery(wall, "playroom/bunting", {x, 4.6f, -0.05f}, 0.95f);
    Playroom::AddScenery(stage, "burn/fireplace", {0, kFloorY, 1.5f});
    Playroom::AddScenery(stage, "room/plant", {-1.75f, 2.88f, 2}, 0.45f);
    Playroom::AddScenery(stage, "toys/trophy", {1.75f, 3.25f, 2}, 0.38f);
}

// The tag serves as both the object's name and the mark by which a zone is told apart. The
// collider is a trigger, so toys pass through it instead of bumping into it.
void AddZone(GameObject& parent, std::string_view tag, Vec3 center, Vec3 size) {
    GameObject& zone = parent.AddChild(std::string(tag), center);
    zone.SetTag(std::string(tag));
    zone.Add<BoxCollider>({.size = size, .isTrigger = true});
}

/// Returns what the flames stand on.
Transform& AddFire(GameObject& stage) {
    struct Flame {
        const char* model;
        Vec3 position;
        float size;
        float beat;  ///< Seconds.
    };
    // The tongues share this parent so that a burn can punch the fire as a whole. The endless
    // tweens below already hold each tongue's own scale and rotation, and a punch there would
    // fight them.
    GameObject& fire = stage.AddChild("Flames", kFire);
    for (const Flame& flame :
         {Flame{"burn/flame", {-1.05f, 0, 0.2f}, 0.72f, 0.27f}, Flame{"burn/flame", {1.05f, 0, 0.2f}, 0.78f, 0.33f},
          Flame{"burn/flame_face", {0, 0.08f, -0.1f}, 1.2f, 0.42f}}) {
        Transform& tongue = Playroom::AddScenery(fire, flame.model, flame.position, flame.size).GetTransform();
        tongue.SetLocalEulerAngles({20, 0, -3});
        // Each flame has its own beat and sways 1.7 times slower than it stretches: a beat of 0.27
        // gives a sway of about 0.46 seconds each way. The movements therefore drift apart and the
        // fire doesn't pulse in step.
        Tweens::Scale(tongue, flame.size * Vec3(0.94f, 1.1f, 1), flame.beat)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kEndless, LoopType::Yoyo);
        Tweens::LocalRotate(tongue, {20, 0, 3}, 1.7f * flame.beat)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kEndless, LoopType::Yoyo);
    }
    for (const float x : {-0.95f, 0.95f})
        Effects::Add(stage, Effects::AutoPlay(Effects::Fire()), kFire + Vec3(x, 0.5f, 0.35f), 0.7f);

    // A flight ends a little short of the fire, and anywhere along its width.
    AddZone(stage, kFireTag, kFire + Vec3(0, 1, 0.3f), {4, 4, 1.2f});
    return fire.GetTransform();
}

/// Returns the point where toys come onto the belt.
Transform& AddBelt(GameObject& stage) {
    // Measured in the belt's own space, before its quarter turn: the length of 10 lies along the
    // belt's z, which becomes the stage's x.
    constexpr Vec3 kSize{2.4f, 0.4f, 10};
    GameObject& machine = Playroom::AddModel(stage, "burn/conveyor", kBelt);
    for (const float x : {-2.8f, 2.8f}) Playroom::AddModel(machine, "burn/hood", {x, 0, 0});
    for (const float x : {-1.2f, 0.0f, 1.2f}) {
        Transform& cog = Playroom::AddScenery(machine, "burn/cog", {x, -0.22f, -1.46f}, 0.3f).GetTransform();
        Tweens::LocalRotate(cog, {0, 0, -360}, 2.4f, RotateMode::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless);
    }

    // Lowered by half its thickness, so that its top lies at the machine's y of 0.
    GameObject& belt = machine.AddChild("Belt", {0, -kSize.y / 2, 0});
    belt.GetTransform().SetLocalEulerAngles({0, 90, 0});
    belt.SetTag(std::string(kBeltTag));
    belt.Add<BoxCollider>({.size = kSize});
    // The first box is solid and bears the toys. This trigger of the same size sits one thickness
    // higher, filling the 0.4 above the surface, and so overlaps whatever lies there.
    belt.Add<BoxCollider>({.size = kSize, .center = {0, kSize.y, 0}, .isTrigger = true});
    auto& surface = belt.Add<MeshRenderer>({
        .mesh = Primitives::Box(kSize),
        .material = {.gloss = 0,
                     .texture = Assets::GetSprite("belt-tread"),
                     .textureScale = Vec2(ConveyorBeltBehaviour::kPatternsPerUnit),
                     .mapping = TextureMapping::FromAbove},
        .castsShadow = false,
    });
    belt.Add<ConveyorBeltBehaviour>({.speed = kBeltSpeed, .belt = surface});
    // The finish covers z from 4.1 to 5.1 and so takes in the belt's end at 5. Toys enter at -2.9,
    // beside the hood that stands at -2.8.
    AddZone(belt, kFinishTag, {0, 0, 4.6f}, {8, 6, 1});
    return belt.AddChild("Spawn", {0, 0.66f, -2.9f}).GetTransform();
}

ScoreBoardElement& AddScoreBoard(GameObject& root) {
    GameObject& canvas = Canvas::Create(root, "ScoreBoard", CanvasOrder::kPanels - 1).GetObject();
    Shape& plate = Panels::Plate(canvas, Place::Top({0, -270}, {420, 160}));
    plate.SetRaycastTarget(false);
    plate.GetObject().SetActive(false);
    BurnableItemBehaviour::ItemBurned().Subscribe(plate, [&plate](bool wasBroken) {
        // A punch still under way is brought to its end first, so that burns in quick succession
        // don't start from a half-swollen or tilted plate.
        Tweens::Complete(plate.GetTransform());
        if (wasBroken) Tweens::PunchScale(plate.GetTransform(), 0.35f, {.strength = Vec3(0.18f), .vibrato = 6});
        if (!wasBroken) Tweens::PunchRotation(plate.GetTransform(), 0.4f, {.strength = {0, 0, 8}});
    });
    return canvas.Add<ScoreBoardElement>({
        .targetObjectImage = Labels::Icon(plate, Place::Left({95, 6}, {165, 165}), "burn/broken_heart"),
        .progressText = Labels::Plain(plate, Place::Right({-130, 6}, {220, 110}), "", 84),
        .scoreBoardParent = plate.GetObject(),
    });
}

// The template outlives this call, so it keeps copies of the arguments. The handlers inside borrow
// item and look by reference and rely on those components living as long as the object they share.
Template ToyTemplate(std::string model, BurnableItemType type) {
    // Loaded with the level and kept, so that no spawn has to wait for it.
    return [=, loaded = Assets::GetModel(model)](GameObject& object) {
        object.SetLayer(kDragObjectLayer);
        object.Add<Rigidbody>({.bounciness = 0.35f}).SetRotationFrozen(true);
        object.Add<SphereCollider>({.radius = 0.62f});
        auto& look = object.Add<ToyLook>({.model = model, .size = 1.38f, .lean = 22, .flatLean = 38});
        auto& item = object.Add<Item>({type});
        object.Add<WorldTarget>({[&item] { return item.IsIdle(); }});

        // Every change other than to Locked is shown as burning: the toy darkens for 0.3 seconds,
        // and its pose goes to 0 after the same time, so that the scorching is seen first. A state
        // that should look different needs its own branch here.
        item.StateChanged.Subscribe(look, [&look](Item::State state) {
            if (state == Item::State::Locked) {
                look.Squash();
                Effects::PlayAt(Effects::Pop(), look.GetTransform().Position(), 0.8f);
                AudioController::PlayEffect("whoosh");
                return;
            }
            MeshRenderer& toy = look.Renderer();
            Tweens::Value(toy, kWhite, Color::Hex(0x8A3A2A), 0.3f, [&toy](Color color) { toy.SetColor(color); });
            Tweens::DelayedCall(look, 0.3f, [&look] { look.SetPose(0); });
        });
    };
}

std::vector<Template> Pool(std::initializer_list<const char*> models, BurnableItemType type) {
    std::vector<Template> pool;
    for (const char* model : models) pool.push_back(ToyTemplate(model, type));
    return pool;
}

/// Broken toys are pointed out until a few have been burned.
std::optional<Vec3> NextStep(const PickObjectBehaviour& game, const Transform& stage) {
    if (game.BurnedWeed() >= 2) return std::nullopt;
    for (const auto& item : game.WeedsInScene()) {
        if (!item || !item->IsBroken() || !item->IsIdle()) continue;
        const Vec3 position = item->GetTransform().Position();
        // The first broken, idle toy within 2.1 of the middle is chosen. The test uses the stage's
        // space because the stage is turned and its x follows the belt. A toy that enters at -2.9
        // is pointed out after it has moved 0.8.
        if (std::abs(stage.InverseTransformPoint(position).x) < 2.1f) return position + 0.6f * kUp;
    }
    return std::nullopt;
}

}  // namespace

void BuildBurnLevel(GameObject& root) {
    // Flights scatter along the world's z axis, so the stage is turned to have the fire's width there.
    GameObject& stage = root.AddChild("Stage");
    // The turn has to come before AddRoom, because Playroom reads the stage's rotation just once,
    // while it builds the view, to aim the light.
    stage.GetTransform().SetLocalEulerAngles({0, 90, 0});
    AddRoom(stage);
    Transform& flames = AddFire(stage);

    // The end point's z of 1.05 is just inside the fire zone, which begins at 0.95, so a toy that
    // flies there reaches the trigger.
    auto& game = root.Add<PickObjectBehaviour>({
        .itemPool =
            Pool({"toys/heart", "toys/rainbow", "toys/apple", "toys/duck", "toys/octopus"}, BurnableItemType::Healthy),
        .weedPool = Pool({"burn/broken_heart", "burn/broken_square", "burn/broken_apple", "burn/broken_duck"},
                         BurnableItemType::Broken),
        .spawnPoint = AddBelt(stage),
        .spawnRange = 0.45f,
        .endPoint = stage.AddChild("Target", kFire + Vec3(0, 0.7f, -0.2f)).GetTransform(),
        .particle = Effects::Add(stage, Effects::FireBurst(), kFire + Vec3(0, 0.8f, -0.5f), 1.2f),
        .scoreBoard = AddScoreBoard(root),
    });
    root.Add<BurnFidgetLevelBehaviour>({game});
    root.AddChild("Arrow").Add<PointerArrow>({[&game, &stage] { return NextStep(game, stage.GetTransform()); }});

    BurnableItemBehaviour::ItemBurned().Subscribe(flames, [&flames](bool wasBroken) {
        Tweens::Complete(flames);
        if (wasBroken) Tweens::PunchScale(flames, 0.5f, {.strength = {0.1f, 0.3f, 0}, .vibrato = 5});
        if (!wasBroken) Tweens::PunchRotation(flames, 0.5f, {.strength = {0, 22, 0}, .vibrato = 6});
        AudioController::PlayEffect("burn/flare");
        AudioController::PlayEffect(wasBroken ? "chime" : "wrong");
    });
}
