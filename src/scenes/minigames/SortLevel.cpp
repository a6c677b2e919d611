/*
 * Builds the sorting level: a room, two walled trays, a pipe that takes up toys, a button for each
 * colour and an elephant whose trunk is a hose to the pipe. The pipe is made before the job, the
 * selection ring, the trunk and the toy templates, as all of these refer to it. Afterwards events
 * drive the show: SelectionChanged moves the ring, and a toy's StateChanged sets its pose, the
 * trunk's gulp and the sound. The arrow asks NextStep what the player should do, which reads only
 * the job and its vacuum.
 */
#include "scenes/minigames/SortLevel.h"

#include <algorithm>

#include "engine/assets/Primitives.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/minigames/sort/ItemCheckerBehaviour.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/SortLevelBehaviour.h"
#include "game/minigames/sort/VacuumButtonBehaviour.h"
#include "game/minigames/sort/VacuumIndicatorBehaviour.h"
#include "game/minigames/sort/VacuumToolBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/minigames/Hose.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/minigames/PointerArrow.h"
#include "scenes/minigames/ToyLook.h"

namespace {

using enum ItemSelectionType;
using Item = VacuumableItemBehaviour;

constexpr float kFloorY = -0.25f;  // The trays' bottoms are at 0.
// With an inside width of 1.96 each tray's inside runs from 0.18 to 2.14 off the middle, which
// leaves a gap of 0.36 for the divider.
constexpr float kTrayX = 1.16f;
constexpr Vec3 kTrayInside{1.96f, 0.9f, 4.36f};
// Also the height of the job's bottom point: the centre of a toy that rests on a tray's bottom at
// 0.
constexpr float kItemRadius = 0.39f;
// Shared by the pipe, its end point, the suction box and the beam's scale, so that they stay
// matched when it changes.
constexpr float kMouthY = 0.95f;
constexpr Vec3 kGlass{0, 0.8f, 0};  // From the mouth.

Color ColorOf(ItemSelectionType type) {
    return Color::Hex(type == First ? 0x5CEE72 : 0xFF5C74);
}
Vec3 TrayPlace(ItemSelectionType type) {
    return {type == First ? -kTrayX : kTrayX, 0, 0};
}
Vec3 ButtonPlace(ItemSelectionType type) {
    return TrayPlace(type) + Vec3(0, kFloorY + 0.1f, -3.15f);
}

void AddRoom(GameObject& root) {
    GameObject& wall = Playroom::Build(root, {.floorY = kFloorY, .wallZ = 4.1f, .wall = "playroom/wall_pink"});
    for (const float x : {-2.1f, 2.1f}) Playroom::AddScenery(wall, "playroom/bunting", {x, 1.9f, -0.05f}, 0.8f);
    Playroom::AddModel(root, "room/plant", {-2.45f, kFloorY, 3.3f}, 0.62f).GetTransform().Rotate({20, 0, 0});
    Playroom::AddModel(root, "toys/dice", {2.45f, 0.1f, 3.3f}, 0.42f).GetTransform().Rotate({10, 25, 0});
}

// The returned checker goes to the job as the area of this colour.
Ref<ItemCheckerBehaviour> AddTray(GameObject& container, ItemSelectionType type) {
    GameObject& tray =
        Playroom::AddScenery(container, type == First ? "sort/tray_green" : "sort/tray_red", TrayPlace(type));
    // Larger than the inside, so that a toy against a wall still counts. At 2.2 wide about x =
    // 1.16 it begins at 0.06, so the two trays' triggers do not overlap.
    tray.Add<BoxCollider>(
        {.size = kTrayInside + Vec3(0.24f, 0, 0.3f), .center = {0, kTrayInside.y / 2, 0}, .isTrigger = true});
    return tray.Add<ItemCheckerBehaviour>({type});
}

// One pen surrounds both trays, and a divider fills the gap between them, so a toy can change
// trays only by way of the pipe.
void AddWalls(GameObject& container) {
    constexpr float kHeight = 4;
    const Vec3 corner{kTrayX + kTrayInside.x / 2, 0, kTrayInside.z / 2};
    Playroom::AddPen(container, {-corner, corner + kHeight * kUp});
    // The box is centred on the container's origin, so half of its height of 16 stands above the
    // floor: 8, twice the height given to the pen.
    container.AddChild("Divider").Add<BoxCollider>(
        {.size = {2 * kTrayX - kTrayInside.x, 4 * kHeight, 2 * kTrayInside.z}});
}

Transform& AddButton(GameObject& job, ItemSelectionType type) {
    constexpr float kScale = 4;  // Makes the cap's short stroke a deep one.
    // Undoes the button's own scale: 4 x 0.14 gives the models their 0.56 again. Sizes below are
    // in the button's scaled space.
    constexpr float kRadius = 0.56f / kScale;
    GameObject& button = job.AddChild(type == First ? "Green" : "Red", ButtonPlace(type));
    button.GetTransform().SetLocalScale(kScale);
    button.SetLayer(kVacuumButtonLayer);
    Playroom::AddModel(button, type == First ? "sort/cap_green" : "sort/cap_red", Vec3(0), kRadius);
    Playroom::AddModel(button, "sort/button_base", Vec3(0), kRadius);
    button.Add<SphereCollider>({.radius = 1.2f * kRadius, .isTrigger = true});
    // The cast needs both enums to number the two colours alike.
    button.Add<VacuumButtonBehaviour>({static_cast<VacuumButtonBehaviour::ButtonColor>(type)});
    button.Add<WorldTarget>();
    return button.GetTransform();
}

// Everything that travels with the tool is a child of the pipe: nozzle, glass, suction area and
// ray points.
VacuumToolBehaviour& AddPipe(GameObject& job) {
    GameObject& pipe = job.AddChild("Pipe", {0, kMouthY, -0.2f});
    Transform& swirl = pipe.AddChild("Mouth", kGlass).GetTransform();
    // Linear easing keeps the endless turn even; another ease would slow down and speed up in
    // every loop.
    Tweens::LocalRotate(swirl, {0, 360, 0}, 1.6f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kEndless);
    Playroom::AddModel(pipe, "sort/nozzle");
    pipe.AddChild("Glass", kGlass)
        .Add<MeshRenderer>({.mesh = Primitives::Sphere(0.56f),
                            .material = {.color = Color::Hex(0xBFEBFF, 0.36f)},
                            .castsShadow = false});

    // Lowered by the mouth's height, so that with the pipe at rest this origin lies at 0, the
    // level of the trays' bottoms.
    GameObject& suction = pipe.AddChild("Suction", {0, -kMouthY, 0});
    // Spans from 0.975 below that origin to 1.925 above it, so it covers the whole way from a
    // tray's bottom up past the mouth.
    suction.Add<BoxCollider>({.size = {0.6f, 2 * kMouthY + 1, 0.6f}, .center = {0, kMouthY / 2, 0}, .isTrigger = true});
    suction.Add<VacuumIndicatorBehaviour>();
    Playroom::AddScenery(suction, "sort/beam", {0, 0.02f, 0}, kMouthY)
        .Get<MeshRenderer>()
        ->SetColor(kWhite.WithAlpha(0.3f));

    VacuumToolBehaviour::Setup setup{
        .renderers = {Playroom::AddModel(pipe, "sort/lip").Get<MeshRenderer>(),
                      Playroom::AddScenery(suction, "sort/halo", {0, 0.04f, 0}, 0.6f).Get<MeshRenderer>()},
        .pipeFirstMat = {.color = ColorOf(First)},
        .pipeSecondMat = {.color = ColorOf(Second)},
        .raycastIgnoreLayer = MaskOf(kDragObjectLayer, kVacuumButtonLayer),
    };
    // Far enough apart that what is dropped between them lands clear of the walls.
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        setup.raycastPoints.push_back(pipe.AddChild("Ray", side * 0.2f + 0.2f * kUp).GetTransform());
    }
    auto& vacuum = pipe.Add<VacuumToolBehaviour>(setup);
    // Done before AddSelectionRing subscribes, so this first choice plays no pop or click. The
    // ring starts at the same colour's button to match.
    vacuum.ChangeSelectionType(First);
    return vacuum;
}

// The elephant's model and the hose start at one point. The hose ends at a child of the pipe, so
// the trunk follows wherever the pipe goes.
Hose& AddElephant(GameObject& root, VacuumToolBehaviour& vacuum) {
    constexpr Vec3 kTrunk{0, 1.05f, 2.95f};
    Transform& elephant = Playroom::AddModel(root, "sort/elephant", kTrunk, 0.92f).GetTransform().Rotate({28, 0, 0});
    // Turned to -3 degrees first, so that the yoyo sways evenly between -3 and 3 while the
    // backward lean of 28 stays.
    Tweens::LocalRotate(elephant.Rotate({0, 0, -3}), {28, 0, 3}, 1.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
    return root.AddChild("Trunk", kTrunk)
        .Add<Hose>({
            .end = vacuum.GetObject().AddChild("Lid", {0, 1.42f, 0}).GetTransform(),
            .startDirection = {0, 0.25f, -1.3f},
            .radius = 0.135f,
            .color = Color::Hex(0x7DBBFF),
        });
}

/// A golden ring lies around the button of the selected colour.
void AddSelectionRing(GameObject& root, VacuumToolBehaviour& vacuum) {
    GameObject& ring = Playroom::AddScenery(root, "sort/halo", ButtonPlace(First), 0.64f);
    ring.Get<MeshRenderer>()->SetColor(Color::Hex(0xFFC933));
    vacuum.SelectionChanged.Subscribe(ring, [&ring](ItemSelectionType type) {
        ring.GetTransform().SetLocalPosition(ButtonPlace(type));
        Effects::PlayAt(Effects::Pop(ColorOf(type)), ButtonPlace(type) + 0.4f * kUp, 0.7f);
        AudioController::PlayEffect("table/button");
    });
}

/// A toy to fetch; once all are fetched, their tray; then the other colour's button.
std::optional<Vec3> NextStep(const SortContainerJobBehaviour& job) {
    // The arrow takes this result as a place in the world, yet the tray and button places are
    // relative to the root. The two agree while the root stands unturned at the world's origin.
    const VacuumToolBehaviour& vacuum = job.Vacuum();
    const auto& items = job.VacuumableItems();
    const auto next = std::ranges::find_if(items, [&](const auto& item) { return vacuum.Takes(*item); });
    if (vacuum.VacuumedItemCount() > 0) {
        // With a toy already held and more to take, the player has understood, so the arrow goes
        // away until the last one is in.
        if (next != items.end()) return std::nullopt;
        return TrayPlace(vacuum.VacuumedItems().front()->Type()) + 0.6f * kUp;
    }
    if (next != items.end()) return (*next)->GetTransform().Position() + Vec3(0, 0.2f, 0.1f);
    // Nothing is held and nothing can be taken with this colour, so look for an idle toy in the
    // wrong tray. Its type names the button to press; if there is none, the arrow stays hidden.
    const auto stray =
        std::ranges::find_if(items, [](const auto& item) { return item->IsIdle() && !item->InCorrectArea(); });
    if (stray == items.end()) return std::nullopt;
    return ButtonPlace((*stray)->Type()) + Vec3(0, 0.4f, 0.2f);
}

// Returns a recipe that can run many times. It holds its own copies of the model name and the
// references, while the random collider centre is drawn anew for each toy.
Template ItemTemplate(std::string model, Ref<VacuumToolBehaviour> vacuum, Ref<Hose> trunk) {
    return [=](GameObject& object) {
        object.SetLayer(kDragObjectLayer);
        object.SetTag(std::string(kDragObjectTag));
        // The body must not roll, as ToyLook alone decides how the toy is turned.
        object.Add<Rigidbody>({.bounciness = 0.3f, .friction = 0.12f}).SetRotationFrozen(true);
        // Items appear, and are dropped, at one point. Off centre, they part instead of standing in a tower.
        object.Add<SphereCollider>(
            {.radius = kItemRadius, .center = Random::OnUnitSphere() * Vec3(0.06f, 0.01f, 0.06f)});
        // The item is looked up only when asked, because it is added after the look, whose
        // renderer it needs.
        auto& look = object.Add<ToyLook>({.model = model, .size = 0.9f, .isEager = [vacuum, &object] {
                                              return vacuum->Takes(*object.Get<Item>());
                                          }});
        auto& item = object.Add<Item>({look.Renderer(), {.color = ColorOf(Second)}, {.color = ColorOf(First)}});

        item.StateChanged.Subscribe(look, [=, &look](Item::State state) {
            // The pitch climbs with the number of toys held: 0.9 with none, 1.11 with three.
            const float pitch = 0.9f + 0.07f * static_cast<float>(vacuum->VacuumedItemCount());
            if (state == Item::State::Moving) {
                // A held toy shrinks to about 0.47 (0.9 x 0.52) and sits 0.3 off its body's centre
                // in a random direction, so that several in the glass do not coincide. Release
                // restores the full size and drops the offset.
                look.SetPose(0.52f, Random::OnUnitSphere() * 0.3f);
                trunk->Gulp();
                AudioController::PlayEffect("sort/slurp", pitch);
            } else if (state == Item::State::Released) {
                look.SetPose(1);
                AudioController::PlayEffect("sort/plop", pitch);
            }
        });
    };
}

}  // namespace

void BuildSortLevel(GameObject& root) {
    AddRoom(root);
    GameObject& container = root.AddChild("Container");
    AddWalls(container);

    GameObject& jobObject = root.AddChild("Job");
    VacuumToolBehaviour& vacuum = AddPipe(jobObject);
    // The members are evaluated in the order written, so the buttons and trays are created here,
    // while the setup is being filled.
    auto& job = jobObject.Add<SortContainerJobBehaviour>({
        .vacuum = vacuum,
        .container = container.GetTransform(),
        .firstButton = AddButton(jobObject, First),
        .secondButton = AddButton(jobObject, Second),
        .pipeEndPoint = root.AddChild("PipeEnd", {0, kMouthY, 0.3f}).GetTransform(),
        .bottomPoint = root.AddChild("Bottom", kItemRadius * kUp).GetTransform(),
        .firstArea = AddTray(container, First),
        .secondArea = AddTray(container, Second),
    });
    AddSelectionRing(root, vacuum);
    root.AddChild("Arrow").Add<PointerArrow>({.target = [&job] { return NextStep(job); }, .size = 0.6f});

    // The handler captures nothing, so it depends on no object of this level.
    LevelBehaviour::LevelEndStarted().Subscribe(root, [] {
        AudioController::PlayEffect("chime");
        for (const auto type : {First, Second}) Effects::PlayAt(Effects::Sparkle(), TrayPlace(type) + kUp, 1.3f);
    });

    // Has to come before the prop list, as each template keeps a reference to the trunk to make it
    // gulp.
    Hose& trunk = AddElephant(root, vacuum);
    const auto pair = [&](std::string first, std::string second) {
        return SortLevelBehaviour::Props{ItemTemplate(first, vacuum, trunk), ItemTemplate(second, vacuum, trunk)};
    };
    root.Add<SortLevelBehaviour>({
        .sortContainerJob = job,
        .propList = {pair("sort/duck", "sort/heart"), pair("sort/octopus", "sort/starspinner"),
                     pair("sort/dino", "sort/apple")},
        .firstGroupSpawnPoint = root.AddChild("GreenSpawn", TrayPlace(First) + 0.6f * kUp).GetTransform(),
        .secondGroupSpawnPoint = root.AddChild("RedSpawn", TrayPlace(Second) + 0.6f * kUp).GetTransform(),
    });
}
