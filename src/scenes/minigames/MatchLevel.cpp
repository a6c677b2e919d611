/*
 * Builds a mat of loose toys that are matched in pairs on a box. BuildMatchLevel lays out the room
 * first, then gives MatchFidgetController the box, the sets of toys, the shuffled spawn points and
 * the area of play. From there the toys announce their states through StateChanged, which drives
 * their look and sounds, and the controller announces each verdict through Judged. The arrow asks
 * NextStep where to point, and that answer is worked out from the controller's current state
 * alone.
 */
#include "scenes/minigames/MatchLevel.h"

#include <algorithm>

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/Layers.h"
#include "game/foundation/ListExtensions.h"
#include "game/meta/AudioController.h"
#include "game/minigames/match/MatchBoxBehaviour.h"
#include "game/minigames/match/MatchFidgetController.h"
#include "game/minigames/match/MatchFidgetLevelBehaviour.h"
#include "game/minigames/match/SelectibleItemBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/minigames/PointerArrow.h"
#include "scenes/minigames/ToyLook.h"

namespace {

using Item = SelectibleItemBehaviour;

// The mat's surface is at y 0. The height of 5 is how far up the pen's walls keep toys in.
constexpr Bounds kMat{{-2.75f, 0, -3.7f}, {2.75f, 5, 3.4f}};
constexpr Vec3 kBox{0, 0, -2.72f};
constexpr float kCarryHeight = 1.6f;
// Four by four gives 16 spawn points, as many as the eight pairs of a set need. A larger set calls
// for a larger grid.
constexpr int kColumns = 4;
constexpr int kRows = 4;

void AddRoom(GameObject& root) {
    GameObject& wall = Playroom::Build(root, {.pitch = 64,
                                              .distance = 12.6f,
                                              .fieldOfView = 50,
                                              .floorY = -0.25f,
                                              .wallZ = 4.2f,
                                              .wall = "playroom/wall_mint"});
    Playroom::AddScenery(wall, "playroom/bunting", {0, 2.15f, -0.05f}, 1.05f);
    Playroom::AddScenery(wall, "room/window", {-2.7f, 1.75f, -0.1f}, 0.62f);
    GameObject& shelf = Playroom::AddScenery(wall, "room/shelf", {2.75f, 1.15f, -0.3f}, 0.68f);
    Playroom::AddScenery(shelf, "room/plant", {0.55f, 0.08f, 0}, 0.68f);
    Playroom::AddScenery(root, "match/mat", {0, 0, kMat.Center().z});
    Playroom::AddPen(root, kMat);

    // The box is 0.1 thick and centred 0.05 below kCarryHeight, so its upper face, the one seen
    // from the camera, lies exactly at that height.
    GameObject& carryPlane = root.AddChild("CarryPlane", (kCarryHeight - 0.05f) * kUp);
    carryPlane.SetLayer(kDragReferenceLayer);
    carryPlane.Add<BoxCollider>({.size = {30, 0.1f, 30}, .isTrigger = true});
}

MatchBoxBehaviour& AddBox(GameObject& root) {
    constexpr float kSlotX = 0.7f;
    constexpr float kSlotY = 1.1f;
    GameObject& box = Playroom::AddModel(root, "match/box", kBox);
    // It reaches back to the mat's edge, so that no toy can slip in behind it.
    box.Add<BoxCollider>({.size = {3.5f, 1.2f, 2.4f}, .center = {0, 0, -0.3f}});
    // Makes an empty child of the box to mark a place, so that the points move along with the box.
    const auto point = [&](std::string name, Vec3 position) {
        return Ref<Transform>(box.AddChild(name, position).GetTransform());
    };
    return box.Add<MatchBoxBehaviour>({
        .box = point("Mouth", {0, 0, -0.4f}),
        .leftCover = Playroom::AddScenery(box, "match/cover", {-kSlotX, 0.57f, 0}).GetTransform(),
        .rightCover = Playroom::AddScenery(box, "match/cover", {kSlotX, 0.57f, 0}).GetTransform(),
        .leftMatchPoint = point("Left", {-kSlotX, kSlotY, 0}),
        .rightMatchPoint = point("Right", {kSlotX, kSlotY, 0}),
        .middle = point("Middle", {0, kSlotY + 0.2f, 0}),
        .bottom = point("Bottom", {0, -0.3f, 0}),
        .particle = Effects::Add(box, Effects::Sparkle(), {0, kSlotY + 0.5f, 0}, 1.2f),
    });
}

/// A loose grid in a new order each time, so that twins lie apart.
std::vector<Ref<Transform>> AddSpawnPoints(GameObject& parent) {
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Index 6 is column 2 of row 1 and lands near x 0.68, z 0.22. The offset of 2.04 is one
        // and a half columns and centres the grid. With the scatter of 0.12 and a toy's radius of
        // 0.53, the outermost toys reach 2.69 sideways and from -1.67 to 3.35 in depth, which
        // keeps them inside the mat and clear of the box, whose front is at -1.82.
        const Vec2 cell = Vec2(i % kColumns, i / kColumns) * Vec2(1.36f, 1.24f) + Random::InsideUnitCircle() * 0.12f;
        points.push_back(
            parent.AddChild("Spawn", {cell.x - 2.04f, Random::Range(0.8f, 1.6f), cell.y - 1.02f}).GetTransform());
    }
    ListExtensions::Shuffle(points);
    return points;
}

Template ToyTemplate(SelectibleItemType type, std::string model) {
    return [=](GameObject& object) {
        object.SetLayer(kDragObjectLayer);
        // With rotation frozen the toys slide and bounce but don't roll, so they keep facing the
        // same way.
        object.Add<Rigidbody>({.bounciness = 0.3f, .friction = 0.5f}).SetRotationFrozen(true);
        object.Add<SphereCollider>({.radius = 0.53f});
        auto& look = object.Add<ToyLook>({.model = "toys/" + model, .size = 1.25f, .lean = 48});
        auto& item = object.Add<Item>({type});
        object.Add<WorldTarget>({[&item] { return item.CanBePicked(); }});

        // The toy grows while it is carried and returns to 1 on any other change. The squash plays
        // on every change, even for states that have no sound or effect of their own.
        item.StateChanged.Subscribe(look, [&look](Item::State state) {
            look.SetPose(state == Item::State::Moving ? 1.15f : 1);
            look.Squash(0.6f);
            if (state == Item::State::Moving) AudioController::PlayEffect("table/pick_up");
            if (state == Item::State::Locked) AudioController::PlayEffect("pop");
            if (state == Item::State::Finished) Effects::PlayAt(Effects::Pop(), look.GetTransform().Position());
        });
    };
}

MatchItemListwithLevel Pairs(std::initializer_list<std::pair<SelectibleItemType, const char*>> toys) {
    MatchItemListwithLevel set;
    // Twins are put next to each other in the list; it is the shuffled spawn points that separate
    // them on the mat.
    for (const auto& [type, model] : toys) set.levelItems.insert(set.levelItems.end(), 2, ToyTemplate(type, model));
    return set;
}

std::vector<MatchItemListwithLevel> Sets() {
    using enum SelectibleItemType;
    // NextStep recognises twins by type, so a type may appear only once within a set, though sets
    // may share one. The look comes from the model's name alone: Square shows a rainbow.
    return {
        Pairs({{Heart, "heart"},
               {Apple, "apple"},
               {Dino, "dino"},
               {Square, "rainbow"},
               {Gold, "duck"},
               {StonePurple, "octopus"},
               {StoneGreen, "avocado"},
               {Camera, "camera"}}),
        Pairs({{Unicorn, "unicorn"},
               {Hamburger, "puppy_burger"},
               {PineApple, "pineapple_popit"},
               {Popsicle, "popsicle_popit"},
               {StoneRed, "strawberry"},
               {VariousCricle, "hot_dog"},
               {Crown, "crown"},
               {StoneBlue, "starspinner"}}),
        Pairs({{TV, "television"},
               {Laptop, "laptop"},
               {CashMachine, "cash_register"},
               {SmartPhone, "gamepad"},
               {Hammer, "squeaky_hammer"},
               {Rifle, "water_pistol"},
               {Armor, "wind_up_robot"},
               {Nimbrel, "alien"}}),
        Pairs({{Octagon, "octagon_popit"},
               {RainbowCircular, "rainbow_arch_popit"},
               {BraceletRed, "cherries"},
               {Candelabrum, "trophy"},
               {StoneYellow, "pumpkin"},
               {StoneGreen, "watermelon_popit"},
               {StonePurple, "butterfly_popit"},
               {StoneBlue, "flying_saucer"}}),
    };
}

/// Leads through the first pair: a toy, the box, its twin, the box.
std::optional<Vec3> NextStep(const MatchFidgetController& game) {
    constexpr Vec3 kAbove{0, 0.2f, 0.2f};
    const auto& items = game.SpawnedItems();
    const auto any = [&](Item::State state) { return std::ranges::count(items, state, &Item::SelfState) > 0; };
    // No hint is given before toys exist, while the box is collecting, or once a toy is Finished,
    // which is what ends the lesson.
    if (items.empty() || game.IsCollecting() || any(Item::State::Finished)) return std::nullopt;

    const Ref<Item> waiting = game.Sides().left;
    const MatchBoxBehaviour& box = game.MatchBox();
    // A carried toy goes to the free side: left when nothing is waiting, otherwise right.
    if (any(Item::State::Moving)) return (waiting ? box.RightMatchPoint() : box.LeftMatchPoint()).Position();
    for (const auto& item : items) {
        // With nothing waiting, the first toy in the list will do. Otherwise it must share the
        // waiting toy's type without being that same toy, or the arrow would point back at the
        // box.
        if (!waiting || (item != waiting && item->Type() == waiting->Type()))
            return item->GetTransform().Position() + kAbove;
    }
    return std::nullopt;
}

}  // namespace

void BuildMatchLevel(GameObject& root) {
    AddRoom(root);
    // A little inside the walls, so that a toy let go in the area falls on the mat.
    auto& area = root.AddChild("Area", kMat.Center())
                     .Add<BoxCollider>({.size = kMat.Size() - Vec3(0.3f, 0, 0.1f), .isTrigger = true});
    // The braces evaluate their entries in order, so the box is built before the spawn points. The
    // behaviour and the arrow below both borrow the controller and therefore come after it.
    auto& game = root.Add<MatchFidgetController>(
        {.matchBox = AddBox(root), .allItems = Sets(), .spawnPoints = AddSpawnPoints(root), .gameArea = area});
    root.Add<MatchFidgetLevelBehaviour>({game});
    root.AddChild("Arrow").Add<PointerArrow>({[&game] { return NextStep(game); }});
    game.Judged.Subscribe(root, [](bool matches) { AudioController::PlayEffect(matches ? "chime" : "wrong"); });
}
