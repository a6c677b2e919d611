/*
 * Assembles the trading levels. Both level builders go through BuildTableAndSides, which takes the
 * player and opponent types and returns the setup for the level's behaviour on the root. The parts
 * are tied together by references, so what is referred to is built first: the hands before the
 * sides, the sides before the referee, the referee before the table and the kitten. Sounds and
 * confetti are built apart from the levels, by BuildTableEffects.
 */
#include "scenes/trade/TradeLevels.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/visuals/AudioSource.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/VirtualCamera.h"
#include "game/effects/ConfettiBehaviour.h"
#include "game/meta/AudioController.h"
#include "game/props/ResourceConstants.h"
#include "game/trading/HandBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TableFallBehaviour.h"
#include "game/trading/TradingController.h"
#include "game/trading/TrickBehaviour.h"
#include "game/trading/TutorialCharacters.h"
#include "game/trading/TutorialLevelBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Place.h"
#include "scenes/screens/Screens.h"
#include "scenes/trade/OpponentPuppet.h"
#include "scenes/trade/StretchyArm.h"
#include "scenes/trade/TradeHands.h"
#include "scenes/trade/TradeLayout.h"
#include "scenes/trade/TradeRoom.h"
#include "scenes/trade/TradeTable.h"

namespace {

constexpr Vec3 kPlayerGatherPoint{0, TradeLayout::kTableHeight + 0.6f, -5.6f};
// Far off to the side: the table reaches only 1.85 from the middle.
constexpr Vec3 kStockPoint{12, TradeLayout::kTableHeight, 0};

GameObject& AddView(GameObject& level, std::string name, float distanceBack, float blendDuration) {
    const Quat pitch = Euler(TradeLayout::kCameraPitch, 0, 0);
    // Moves along the line of sight, so the angle stays the same. A negative distance goes
    // forwards: the intro's -1.6 puts its camera 1.6 closer than the table view.
    GameObject& view = level.AddChild(std::move(name), TradeLayout::kCameraPosition - pitch * kForward * distanceBack);
    view.GetTransform().SetLocalRotation(pitch);
    view.Add<VirtualCamera>({.fieldOfView = TradeLayout::kFieldOfView, .blendDuration = blendDuration});
    return view;
}

void AddIntro(GameObject& level) {
    GameObject& tableView = AddView(level, "Table camera", 0, 0.7f);
    // Leaves the intro camera as the only active one of the two until the table view is switched
    // on.
    tableView.SetActive(false);
    level.AddChild("Intro").Add<TableFallBehaviour>({AddView(level, "Intro camera", -1.6f, 0), tableView});
}

void AddKitten(GameObject& level, TradingController& referee, const Transform& hands, Transform& table) {
    GameObject& seat = level.AddChild("Kitten", TradeLayout::kOpponentSeat);
    seat.AddChild("Stool", {0, 0, 0.15f}).Add<MeshRenderer>({.model = "opponent/stool", .castsShadow = false});
    GameObject& body = seat.AddChild("Body", {0, 2.14f, 0});
    GameObject& hoodie = body.AddChild("Hoodie");
    hoodie.GetTransform().SetLocalEulerAngles({12, 0, 0}).SetLocalScale(0.6f);
    hoodie.Add<MeshRenderer>({.model = "opponent/hoodie"});

    GameObject& neck = body.AddChild("Neck", {0, 0.3f, 0});
    GameObject& head = neck.AddChild("Head", {0, 0.3f, 0.14f});
    head.GetTransform().SetLocalEulerAngles({30, 0, 0}).SetLocalScale(0.63f);

    // Looks parts up by the names that TradeHands.cpp gives them, so a rename has to be made in
    // both places. The result of the first lookup is used at once, so the hands must be built by
    // now.
    const auto partOf = [&](std::string_view hand, std::string_view part) { return hands.Find(hand)->Find(part); };
    // Where the left arm rests when the paws are hidden, as the glove has no left counterpart. It
    // has to come last in the list of wrists: it is active along with the body, and would keep the
    // arm from the paw if it came first.
    const Ref<Transform> lap = body.AddChild("Lap", {-0.55f, -0.7f, -0.3f}).GetTransform();
    body.AddChild("Left arm", {-0.34f, 0.08f, 0})
        .Add<StretchyArm>({.wrists = {partOf("Left paw", "Wrist"), lap}, .elbowDirection = {-1, -0.35f, 0}});
    // The glove and the right paw stand in for each other, so this arm needs no resting place.
    body.AddChild("Right arm", {0.34f, 0.08f, 0})
        .Add<StretchyArm>(
            {.wrists = {partOf("Right paw", "Wrist"), partOf("Glove", "Wrist")}, .elbowDirection = {1, -0.35f, 0}});

    // The puppet gets the "Lift" of each hand, between the root that HandBehaviour moves and the
    // pose that the animator moves, so raising the paws disturbs neither. The glove is included
    // even while it is inactive, so it is raised as well once it is shown.
    seat.Add<OpponentPuppet>({
        .referee = referee,
        .table = table,
        .body = body.GetTransform(),
        .neck = neck.GetTransform(),
        .head = head.Add<MeshRenderer>({.model = "opponent/head_calm", .detail = MeshDetail::Full}),
        .paws = {partOf("Left paw", "Lift"), partOf("Right paw", "Lift"), partOf("Glove", "Lift")},
    });
}

void BuildGoldPuff(GameObject& root) {
    Effects::Build(root, Effects::AutoPlay(Effects::Puff(Color::Hex(0xFFE45C))), 0.4f);
}

void BuildGoldTrail(GameObject& root) {
    root.Add<TrailRenderer>(Effects::Trail());
    Effects::Add(root, Effects::AutoPlay(Effects::Twinkle()), Vec3(0), 0.45f);
}

/// Components wake and start in the order they are built in: the referee first, and the intro after the opponent,
/// who hides the hand that the intro's end shows.
template <class Player, class Opponent>
BarvonneLevelBehaviour::Setup BuildTableAndSides(GameObject& level) {
    // All four objects are made before any component is added. The referee can be added only once
    // both sides exist, yet its object has to come first, so "Rules" heads the list.
    GameObject& rules = level.AddChild("Rules");
    GameObject& table = level.AddChild("Table");
    GameObject& nearSide = level.AddChild("Player");
    GameObject& farSide = level.AddChild("Opponent");

    HandBehaviour& opponentHands = BuildOpponentHands(farSide);
    // Any type used here must accept a setup with these fields and be usable by TradingController
    // as a side.
    auto& opponent = farSide.Add<Opponent>({.hand = opponentHands});
    auto& player = nearSide.Add<Player>({.hand = BuildPlayerHands(nearSide), .propGatheringPoint = kPlayerGatherPoint});
    auto& referee = rules.Add<TradingController>({.player = player, .opponent = opponent});
    rules.Add<PlayerController>({.player = player});
    rules.Add<TrickBehaviour>({.puffEffect = BuildGoldPuff, .trailEffect = BuildGoldTrail});

    BuildTradeTable(table, referee);
    // Passes the rig's transform, from which the kitten's arms and puppet find their wrists and
    // lifts.
    AddKitten(level, referee, opponentHands.GetTransform(), table.GetTransform());
    BuildTradeRoom(level);
    AddIntro(level);
    // Only the setup is returned, because the behaviour that takes it differs between the two
    // levels.
    return {.player = player, .opponent = opponent, .propSpawnPosSecondary = kStockPoint};
}

void AddSounds(GameObject& object) {
    // The source is created while the setup is being filled in, so it exists before the controller
    // that plays through it.
    object.Add<AudioController>({
        .audioClips = {{AudioOwner::TableButtonClick, Assets::GetSound("table/button")},
                       {AudioOwner::ItemSpawn, Assets::GetSound("table/pick_up")},
                       {AudioOwner::ItemPutDownOnTable, Assets::GetSound("table/put_down")},
                       {AudioOwner::TradeAccept, Assets::GetSound("table/sweep")}},
        .source = object.Add<AudioSource>(),
    });
}

/// Drawn over the interface, so that it suits every level's camera and falls on in front of the level-end panel.
void AddConfetti(GameObject& canvas) {
    // Side is -1 or 1 and mirrors both the place and the tilt: the left cannon stands at x = -560
    // turned by -24 degrees, the right one at 560 turned by 24.
    const auto cannon = [&](float side, float height) -> Ref<ParticleSystem> {
        ParticleSystem& shot = Effects::AddToUi(canvas, Effects::Confetti(), Place::Bottom({side * 560, height}, {}));
        shot.GetTransform().SetLocalEulerAngles({0, 0, side * 24});
        return shot;
    };
    const Ref<ParticleSystem> rain = Effects::AddToUi(canvas, Effects::ConfettiRain(), Place::Top({0, 60}, {}));
    // The order of the batches is the order of the show: the lower pair of cannons, the pair 400
    // higher, then the rain.
    canvas.Add<ConfettiBehaviour>({
        .batches = {{{cannon(-1, 500), cannon(1, 500)}}, {{cannon(-1, 900), cannon(1, 900)}, 0.3f}, {{rain}, 0.3f}},
        .delayAfterSequence = 2,
    });
}

}  // namespace

void BuildTradeLevel(GameObject& root) {
    // The argument is evaluated first, so the table and both sides are complete before the level's
    // behaviour is added.
    root.Add<BarvonneLevelBehaviour>(BuildTableAndSides<PlayerBehaviour, OpponentBehaviour>(root));
}

void BuildTutorialLevel(GameObject& root) {
    // Wraps the same table setup in that of the tutorial, which also names the pack the opponent's
    // props come from.
    root.Add<TutorialLevelBehaviour>({
        .table = BuildTableAndSides<TutorialPlayerBehaviour, TutorialOpponentBehaviour>(root),
        .opponentPropPack = std::string(ResourceConstants::kTabFidgetTutorialPackGuid),
    });
}

void BuildTableEffects(GameObject& root) {
    // The sounds get an object of their own, while the confetti needs a canvas to be drawn on.
    AddSounds(root.AddChild("Table sounds"));
    AddConfetti(Canvas::Create(root, "Confetti", CanvasOrder::kTutorials).GetObject());
}
