/*
 * Builds the soap-making level: the room, two views, a pot that pours, a board in a mould, and the
 * sounds and sparkles that go with each stage. The stages themselves are run by
 * PopItSoapBoardBehaviour, which receives the props and the points they travel to. BuildSoapLevel
 * creates the board object first, since the pot and the mould need it, and adds the behaviour
 * last. The callbacks of both therefore look the behaviour up when they run. AddFanfare then
 * listens to its StageChanged event.
 */
#include "scenes/soap/SoapLevel.h"

#include <memory>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Animator.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/VirtualCamera.h"
#include "game/meta/AudioController.h"
#include "game/minigames/soap/PopItSoapBoardBehaviour.h"
#include "game/minigames/soap/PopItSoapLevelBehaviour.h"
#include "game/minigames/soap/PopItSoapLiquidBehaviour.h"
#include "game/minigames/soap/PopItSoapPotBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/soap/SoapMeshes.h"

namespace {

constexpr Color kSoap = Color::Hex(0xFF86BE);
constexpr Vec3 kBoard{0, 0.62f, -1.15f};
constexpr Vec3 kPot{0.82f, 2.75f, -0.75f};
constexpr Vec3 kSpout{-0.92f, 0.56f, 0};  ///< On the pot.
constexpr Vec3 kPouringTilt{0, 0, 52};
// 0.95 above the board's first place, so at a height of 1.57.
constexpr Vec3 kShowcase = kBoard + Vec3(0, 0.95f, 0);
// Both the board's move to the showcase and the growth of its stand take this long, so they end
// together if they start together.
constexpr float kShowcaseSeconds = 0.7f;
constexpr float kEmptyY = 0.34f;  ///< The height of the fill marker.
constexpr float kFullY = 0.93f;

GameObject& AddView(GameObject& root, float pitch, float distance, Vec3 focus, float blendDuration) {
    GameObject& view =
        Playroom::AddPoint(root, "View", focus - Euler(pitch, 0, 0) * kForward * distance, {pitch, 0, 0}).GetObject();
    view.Add<VirtualCamera>({.priority = 11, .fieldOfView = 34, .blendDuration = blendDuration});
    return view;
}

/// An upright object whose flat model lies on its back.
GameObject& AddLyingFlat(GameObject& parent, std::string model, Vec3 position = Vec3(0)) {
    // The turn of 90 degrees is on the model inside, so the holder's own axes stay upright for
    // whatever moves or turns it.
    GameObject& holder = parent.AddChild("Holder", position);
    Playroom::AddModel(holder, std::move(model)).GetTransform().SetLocalEulerAngles({90, 0, 0});
    return holder;
}

// The burst gives the room some bubbles at once. After that, 2 a second with a life of 3 to 5
// seconds keep about 8 in the air.
Effect RisingBubbles() {
    return Effects::AutoPlay(
        {{.emission = {.burst = 8,
                       .rate = 2,
                       .loop = true,
                       .box = {4.6f, 2.4f, 2},
                       .angle = {0, 30},
                       .speed = {0.2f, 0.45f},
                       .lifetime = {3, 5}},
          .look = {
              .picture = Assets::GetSprite("soap-bubble"), .size = {0.2f, 0.55f}, .growIn = 0.1f, .fadeOut = 0.06f}}});
}

void AddRoom(GameObject& root) {
    GameObject& wall =
        Playroom::Build(root, {.pitch = 46, .distance = 14, .wallZ = 1.9f, .wall = "playroom/wall_lilac"});
    Playroom::AddScenery(wall, "playroom/bunting", {0, 3.0f, -0.05f}, 0.75f);
    Playroom::AddScenery(wall, "room/window", {-1.45f, 1.85f, -0.1f}, 0.55f);
    GameObject& shelf = Playroom::AddScenery(wall, "room/shelf", {1.35f, 1.3f, -0.3f}, 0.62f);
    Playroom::AddScenery(shelf, "room/plant", {0.55f, 0.08f, 0}, 0.68f);
    // The box is centred 1 below the floor and is 2.2 high, so its upper face is at -1 + 1.1 =
    // 0.1. It gives the mould something to land on.
    root.AddChild("Ground", -kUp).Add<BoxCollider>({.size = {30, 2.2f, 30}});
    Playroom::AddScenery(root, "soap/towel", {0, 0.03f, kBoard.z}).GetTransform().SetLocalEulerAngles({90, 0, 0});

    // Leans each prop back by 16 degrees, so its front is turned up towards the high camera.
    const auto stand = [&root](std::string model, Vec3 position, float scale, float turn) {
        Playroom::AddModel(root, std::move(model), position, scale).GetTransform().SetLocalEulerAngles({16, turn, 0});
    };
    stand("soap/bottle", {-1.85f, 0.62f, 1.15f}, 0.62f, -12);
    stand("soap/bars", {1.8f, 0.3f, 1.2f}, 0.62f, 14);
    stand("toys/duck", {-1.55f, 0.42f, -3.55f}, 0.42f, -28);
    stand("soap/foam", {1.6f, 0.12f, -3.6f}, 0.6f, 0);
    stand("soap/foam", {-0.95f, 0.1f, 1.3f}, 0.45f, 30);
    Effects::Add(root, RisingBubbles(), {0, 1.6f, 0.4f});
}

/// Once it has landed, or the pour stops while it falls, a drop drains away into the mould: its top falls after it.
Template DropTemplate(float length, Action onLanded) {
    // The mesh is made once and shared by the drops from this template. Everything is captured by
    // value, because the template is used after this function has returned.
    return [=, mesh = SoapMeshes::Drop(length)](GameObject& drop) {
        drop.Add<MeshRenderer>(
            {.mesh = mesh, .material = {.color = kSoap}, .castsShadow = false, .receivesShadow = false});
        auto& liquid = drop.Add<PopItSoapLiquidBehaviour>();
        // Two events hold their own copy of this callback, so the flag is shared through a
        // pointer. With a flag in each copy, a drop that is cut off and then lands would drain
        // twice.
        const auto drain = [length, &drop, draining = std::make_shared<bool>(false)] {
            if (std::exchange(*draining, true)) return;
            constexpr float kSeconds = PopItSoapLiquidBehaviour::kFallSeconds;
            Transform& column = drop.GetTransform();
            // The fall and the shrinking must be linear and equally long to keep the lower end
            // still. Halfway through, the top has come down by half the length and the column is
            // half as long, so its end is where it was.
            Tweens::MoveY(column, column.Position().y - length, kSeconds).SetEase(Ease::Linear);
            Tweens::Scale(column, Vec3(1, 0, 1), kSeconds).SetEase(Ease::Linear).OnComplete(drop, [&drop] {
                drop.Destroy();
            });
        };
        liquid.CutOffBeforeLanding.Subscribe(drop, drain);
        // The landing is reported even if the drop is already draining: the flag guards the
        // draining alone.
        liquid.Landed.Subscribe(drop, [=] {
            drain();
            onLanded();
        });
    };
}

PopItSoapPotBehaviour& AddPot(GameObject& root, GameObject& board, GameObject& liquid) {
    // Where the spout will be once the pot has tilted, not where it is at rest. Turning (-0.92,
    // 0.56) by 52 degrees gives about (-1.01, -0.38), so the soap leaves at x = -0.19 and y =
    // 2.37.
    const Vec3 spout = kPot + Euler(kPouringTilt) * kSpout;
    GameObject& impact = root.AddChild("Impact", spout);
    auto& splash = Effects::Add(impact, Effects::Pop(Color::Hex(0xFFD0E6)), Vec3(0), 0.3f);
    // The spout is a local value and has to be copied, since drops land long after this function
    // has returned. The other captures refer to objects of the scene.
    const auto onLanded = [&, spout] {
        // Follows the liquid's present height, so the splash rises as the mould fills.
        impact.GetTransform().SetPosition({spout.x, liquid.GetTransform().Position().y + 0.25f, spout.z});
        splash.Play();
        // The board gets its behaviour after the pot is built, so it is fetched here, on landing.
        // The second argument grows with the fill, from 0.8 at level 0 to 1.5 at level 1.
        if (board.IsActiveInHierarchy())
            AudioController::PlayEffect("soap/glug", 0.8f + 0.7f * board.Get<PopItSoapBoardBehaviour>()->FillLevel());
    };
    GameObject& pot = Playroom::AddModel(root, "soap/pot", kPot);
    // The drop reaches from the tilted spout to 0.25 below the full mark: 2.37 - 0.93 + 0.25 is
    // about 1.69.
    return pot.Add<PopItSoapPotBehaviour>({.pouringPoint = Playroom::AddPoint(pot, "Spout", kSpout),
                                           .drop = DropTemplate(spout.y - kFullY + 0.25f, onLanded)});
}

GameObject& AddMould(GameObject& board) {
    GameObject& mould = board.AddChild("Mould");
    const auto mesh = SoapMeshes::PeelingMould();
    auto& renderer = mould.Add<MeshRenderer>({.mesh = mesh});
    // Kinematic, so physics does not pull it away while the board and the peel animation move it.
    mould.Add<Rigidbody>({.isKinematic = true, .bounciness = 0.35f});
    mould.Add<MeshCollider>({.mesh = mesh});
    // The mould counts as a target in two stages only. The stage is read at each call, as the
    // behaviour is not on the board yet when this is set up.
    mould.Add<WorldTarget>({[&board] {
        const SoapStatu stage = board.Get<PopItSoapBoardBehaviour>()->Stage();
        return stage == SoapStatu::Filling || stage == SoapStatu::Extract;
    }});

    // The mould bends first and stays in place until 0.45 s. It then lifts and turns away until
    // 1.6 s, while the bend peaks at 100 at 0.8 s and eases back to 25. The pop at 0.9 s falls in
    // the middle of the lift.
    const AnimationClip peel{
        .curves =
            {{.target = mould.GetTransform(),
              .move = {{0.45f, {}}, {1.1f, {-0.9f, 1.25f, 0}, Ease::InSine}, {1.6f, {-3.5f, 1.7f, 0}, Ease::OutSine}},
              .turn = {{0.45f, {}}, {1.1f, {0, 0, 32}, Ease::InSine}, {1.6f, {0, 0, 125}, Ease::OutSine}}}},
        .values = {{[&renderer](float weight) { renderer.SetBlendShapeWeight(weight); },
                    {{0, 0}, {0.8f, 100, Ease::OutSine}, {1.6f, 25}}}},
        .events = {{0.05f, [] { AudioController::PlayEffect("soap/peel"); }},
                   {0.9f, [] { AudioController::PlayEffect("pop", 0.7f); }}}};
    // Does not start by itself; the clip waits to be played by its name.
    mould.Add<Animator>({.states = {{"Peel", peel}}, .playOnEnable = false});
    return mould;
}

/// Gives each change of stage its sound and sparkle, and raises the stand for the last.
void AddFanfare(GameObject& root, PopItSoapBoardBehaviour& board) {
    // A child of the board, so it travels with it, and hidden until the last stage.
    GameObject& stand = Playroom::AddModel(board.GetObject(), "soap/stand", {0, -kBoard.y, 0});
    stand.SetActive(false);
    auto& sparkles = Effects::Add(root, Effects::Sparkle(), kShowcase, 0.8f);
    auto& twinkle = Effects::Add(root, Effects::Twinkle(), kShowcase + kUp * 0.6f, 1.3f);
    auto& dust = Effects::Add(root, Effects::Dust(), kBoard - kUp * 0.4f, 1.7f);

    // The order of the tests matters. Leaving Rotate is checked before the new stage, so a change
    // from Rotate to Empty or Show would give the landing sound and dust and not that stage's own
    // effects.
    board.StageChanged.Subscribe(root, [&](SoapStatu stage, SoapStatu before) {
        if (stage == SoapStatu::Rotate) {
            AudioController::PlayEffect("whoosh");
        } else if (before == SoapStatu::Rotate) {
            AudioController::PlayEffect("table/put_down");
            dust.Play();
        } else if (stage == SoapStatu::Empty) {
            AudioController::PlayEffect("chime");
            sparkles.Play();
        } else if (stage == SoapStatu::Show) {
            AudioController::PlayEffect("popit/cleared");
            twinkle.Play();
            stand.SetActive(true);
            // Starts squashed to 0.15 of its height, so it seems to rise out of the ground.
            Tweens::Scale(stand.GetTransform().SetLocalScale({0.7f, 0.15f, 0.7f}), 1.0f, kShowcaseSeconds);
        }
    });
}

}  // namespace

void BuildSoapLevel(GameObject& root) {
    AddRoom(root);
    GameObject& closeUp = AddView(root, 54, 11.4f, kBoard + Vec3(0, 0.2f, 0.25f), 0.8f);
    // Both views have the same priority, so the close-up stays off until the level behaviour wants
    // it.
    closeUp.SetActive(false);
    root.Add<PopItSoapLevelBehaviour>(
        {.normalCamera = AddView(root, 46, 13.4f, {0, 0.5f, -0.4f}, 0.8f), .extractionCamera = closeUp});

    // The board starts upside down, turned by 180 degrees, which flips the local heights of its
    // children.
    GameObject& board = Playroom::AddPoint(root, "Board", kBoard, {0, 0, 180}).GetObject();
    GameObject& wax = AddLyingFlat(board, "soap/soap");
    // Up is down in the turned board: a local offset of 0.62 - 0.34 = 0.28 puts the liquid at 0.62
    // - 0.28 = 0.34 in the world, which is kEmptyY.
    GameObject& liquid = AddLyingFlat(board, "soap/liquid", {0, kBoard.y - kEmptyY, 0});
    // Sets the world rotation, which undoes the board's turn for the liquid alone.
    liquid.GetTransform().SetRotation(kNoRotation);
    wax.SetActive(false);
    liquid.SetActive(false);

    // The liquid is the marker that climbs from kEmptyY to the height of fillEnd, 0.34 to 0.93.
    // The pot and the mould are built while these values are evaluated, before the behaviour
    // exists.
    auto& behaviour = board.Add<PopItSoapBoardBehaviour>(
        {.soapPot = AddPot(root, board, liquid),
         .potEnd = Playroom::AddPoint(root, "Pot end", kPot, kPouringTilt),
         .potFinish = Playroom::AddPoint(root, "Pot finish", kPot + Vec3(5.5f, 1.5f, 0)),
         .fillEnd = Playroom::AddPoint(root, "Fill end", {kBoard.x, kFullY, kBoard.z}),
         .showcaseEnd = Playroom::AddPoint(root, "Showcase end", kShowcase),
         .mould = AddMould(board),
         .wax = wax,
         .increaser = liquid,
         .showcaseTime = kShowcaseSeconds,
         .showcaseRotateTime = 0.9f});
    AddFanfare(root, behaviour);
}
