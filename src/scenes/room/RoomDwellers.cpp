/*
 * Adds the living part of the room: two spectators, a dog and a phone box that plays peekaboo.
 * Each figure is a body model with limbs as children, moved by clips whose curves are offsets from
 * the resting pose. Swings and Breath make those curves start and end at rest, so clips can loop
 * or follow one another without a jump. Animators choose the clip, and the game components added
 * after them supply the triggers and values for it.
 */
#include "scenes/room/RoomDwellers.h"

#include "engine/tween/Tweens.h"
#include "game/meta/pets/PetAnimationController.h"
#include "game/meta/pets/PetUpgradeBehaviour.h"
#include "game/meta/room/CyclingAnimationBehaviour.h"
#include "game/meta/room/PhoneBoxBehaviour.h"
#include "game/meta/room/SittingCharacterAnimationBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/room/RoomLayout.h"

namespace {

using Keys = std::vector<Keyframe<Vec3>>;
using Spectator = SittingCharacterAnimationBehaviour;

/// From rest to and fro between two values, and back to rest.
Keys Swings(Vec3 to, Vec3 fro, int count, float seconds) {
    Keys keys{{0, {}}};
    const int steps = 2 * count + 1;
    // Odd steps go to `to` and even ones to `fro`. One swing in 3 seconds makes 3 steps: `to` at 1
    // s, `fro` at 2 s and rest at 3 s. The step count is always odd, so the return to rest comes
    // after a `fro`. A count of 0 leaves just the two keys at rest.
    for (int step = 1; step < steps; ++step) keys.push_back({seconds * step / steps, step % 2 ? to : fro});
    keys.push_back({seconds, {}});
    return keys;
}

Keys Breath(float seconds) {
    // Growing 3.5% taller while getting 1.5% thinner both ways keeps the volume nearly equal,
    // 0.985 * 0.985 * 1.035 = 1.004, so the body seems to breathe instead of swelling.
    return {{0, Vec3(1)}, {seconds / 2, {0.985f, 1.035f, 0.985f}}, {seconds, Vec3(1)}};
}

// The joint is the limb's own origin, so turning the limb swings it about that point. The angles
// are its resting pose, to which the clips' turns are added.
Transform& AddLimb(GameObject& body, std::string model, Vec3 joint, Vec3 angles = {}) {
    return Playroom::AddModel(body, std::move(model), joint).GetTransform().SetLocalEulerAngles(angles);
}

/// `pace` is the seconds of one breath; no two spectators should share it.
void AddSpectator(GameObject& parent, const std::string& kind, float seatX, float pace) {
    const std::string models = "spectators/" + kind;
    GameObject& figure = Playroom::AddModel(parent, models + "_body", RoomLayout::kSofa + Vec3(seatX, 0.9f, -0.2f));
    Transform& body = figure.GetTransform().SetLocalEulerAngles({0, 22, 0});
    Transform& head = AddLimb(figure, models + "_head", {0, 0.66f, 0}, {14, 12, 0});
    // Both arms share one model; the opposite signs of x and roll mirror them.
    Transform& left = AddLimb(figure, models + "_arm", {-0.3f, 0.6f, -0.06f}, {25, 0, -25});
    Transform& right = AddLimb(figure, models + "_arm", {0.3f, 0.6f, -0.06f}, {25, 0, 25});

    // Breath and head both take `pace` seconds, so the loop closes for the two at once.
    const AnimationClip idle{.loop = true,
                             .curves = {{.target = body, .scale = Breath(pace)},
                                        {.target = head, .turn = Swings({0, 0, 3}, {0, 0, -3}, 1, pace)}}};
    // The body hops three times while the arms swing six times, two claps to a hop. The arms'
    // rolls mirror each other, -10 to 50 against 10 to -50, to bring the hands together. The equal
    // length of 1.7 seconds ends all three curves at the same moment.
    const AnimationClip clap{.curves = {{.target = body, .move = Swings({0, 0.14f, 0}, {}, 3, 1.7f)},
                                        {.target = left, .turn = Swings({62, 0, -10}, {62, 0, 50}, 6, 1.7f)},
                                        {.target = right, .turn = Swings({62, 0, 10}, {62, 0, -50}, 6, 1.7f)}}};
    const AnimationClip wave{.curves = {{.target = right, .turn = Swings({0, 0, 105}, {0, 0, 65}, 4, 1.8f)},
                                        {.target = head, .turn = Swings({0, 0, 10}, {0, 0, 7}, 1, 1.8f)}}};
    const AnimationClip gaze{.curves = {{.target = head, .turn = Swings({0, 28, 0}, {0, -32, 0}, 1, 2.6f)}}};

    // Ties a fidget to a value of the integer parameter: 0 waves and 1 gazes. Any other value
    // matches neither and leaves the figure idle.
    const auto chosen = [](int fidget) {
        return Animator::WhenInteger(CyclingAnimationBehaviour::kRandomValue, fidget);
    };
    figure.Add<Animator>({
        .states = {{Spectator::kIdle, idle, CyclingAnimationBehaviour()},
                   {Spectator::kClap, clap},
                   {"Wave", wave},
                   {"Gaze", gaze}},
        .transitions = {{"", Spectator::kClap, Animator::OnTrigger(Spectator::kClapTrigger)},
                        {Spectator::kIdle, "Wave", chosen(0)},
                        {Spectator::kIdle, "Gaze", chosen(1)},
                        {Spectator::kClap, Spectator::kIdle},
                        {"Wave", Spectator::kIdle},
                        {"Gaze", Spectator::kIdle}},
    });
    // Scales with the breath, so the two figures do not fidget in step: 1.6 * 2.4 = 3.84 seconds
    // for the bunny and 4.96 for the bear.
    figure.Add<Spectator>({.randomAnimationInterval = 1.6f * pace});
}

GameObject& AddDog(GameObject& parent) {
    constexpr float kClipSeconds = 2;
    GameObject& dog = parent.AddChild("Dog", {-2.95f, 0, -6.35f});
    dog.SetActive(false);
    dog.GetTransform().SetLocalEulerAngles({0, 58, 0}).SetLocalScale(0.85f);
    // Head and tail hang on this body, not on the dog's root, so they rise and sink with its
    // breath.
    GameObject& body = Playroom::AddModel(dog, "pets/dog_body");
    Transform& head = AddLimb(body, "pets/dog_head", {0, 0.8f, -0.02f}, {16, 0, 0});
    Transform& tail = AddLimb(body, "pets/dog_tail", {0.2f, 0.25f, 0.25f});

    // The three clips share the breath and the tail's five wags and differ in the head alone. For
    // "Left", both values have a yaw of 38, so the head stays turned and merely tilts between 0
    // and 12 degrees.
    const auto clip = [&](Vec3 headTo, Vec3 headFro, bool loop) {
        return AnimationClip{.loop = loop,
                             .curves = {{.target = body.GetTransform(), .scale = Breath(kClipSeconds)},
                                        {.target = tail, .turn = Swings({0, 0, 18}, {0, 0, -22}, 5, kClipSeconds)},
                                        {.target = head, .turn = Swings(headTo, headFro, 1, kClipSeconds)}}};
    };
    dog.Add<Animator>({
        .states = {{"Idle", clip({0, 0, 5}, {0, 0, -5}, true)},
                   {"Left", clip({0, 38, 0}, {0, 38, 12}, false)},
                   {"Right", clip({0, -48, 0}, {0, -48, -12}, false)}},
        .transitions = {{"Idle", "Left", Animator::OnTrigger(PetAnimationController::kLookLeft)},
                        {"Idle", "Right", Animator::OnTrigger(PetAnimationController::kLookRight)},
                        {"Left", "Idle"},
                        {"Right", "Idle"}},
    });
    dog.Add<PetAnimationController>({});
    return dog;
}

void AddPhoneBox(GameObject& parent) {
    constexpr Vec3 kLidClosed{0, 0.54f, 0};
    constexpr float kPhoneSunk = 0.26f;
    constexpr float kPhoneScale = 0.24f;
    GameObject& spot = parent.AddChild("Phone box", RoomLayout::kCabinet + Vec3(0, RoomLayout::kCabinetHeight, -0.95f));
    spot.GetTransform().SetLocalEulerAngles({0, RoomLayout::kOnRightWall, 0});
    GameObject& box = Playroom::AddModel(spot, "home/phone_box");
    Transform& phone = Playroom::AddModel(box, "toys/smartphone", kUp * kPhoneSunk, kPhoneScale).GetTransform();
    ParticleSystem& sparkle = Effects::Add(box, Effects::Sparkle(), {0, 0.8f, -0.2f}, 0.4f);

    // Waypoints are children of the box and keep their place relative to it when it moves. The
    // open point below is a child of the spot, so it stays where it is.
    const auto waypoint = [&](Vec3 lift) -> Ref<Transform> {
        return box.AddChild("Lid waypoint", kLidClosed + lift).GetTransform();
    };
    auto& phoneBox = box.Add<PhoneBoxBehaviour>({
        .openPoint = spot.AddChild("Open point", {0, 0, -0.15f}).GetTransform(),
        .topCover = Playroom::AddModel(box, "home/phone_lid", kLidClosed).GetTransform(),
        .topCoverOpenPath = {waypoint({}), waypoint({0, 0.5f, 0}), waypoint({0, 0.72f, 0.2f})},
    });

    const auto movePhone = [&phone](float height, float scale, float seconds) {
        Tweens::LocalMoveY(phone, height, seconds);
        Tweens::Scale(phone, scale, seconds);
    };
    // The phone rises on the Opened event and not on the call to Open(), so it follows the box's
    // own timing. movePhone is copied into the handler, which runs after this function has
    // returned; the references inside it are to scene components, not to locals.
    phoneBox.Opened.Subscribe(box, [movePhone, &sparkle] {
        movePhone(0.72f, 0.4f, 1);
        sparkle.Play();
    });
    const auto close = [movePhone, &phoneBox] {
        movePhone(kPhoneSunk, kPhoneScale, 0.5f);
        phoneBox.Close();
    };
    // Opens the box 2 seconds into each round and closes it at 8. The phone starts to sink in the
    // same moment as Close() is called.
    const AnimationClip peekaboo{.loop = true, .events = {{2, [&phoneBox] { phoneBox.Open(); }}, {8, close}}};
    spot.Add<Animator>({.states = {{"Peekaboo", peekaboo}}});
}

}  // namespace

void BuildRoomDwellers(GameObject& environment) {
    // The seats are 0.66 to either side of the sofa's middle.
    AddSpectator(environment, "bunny", -0.66f, 2.4f);
    AddSpectator(environment, "bear", 0.66f, 3.1f);
    AddPhoneBox(environment);
    GameObject& pets = environment.AddChild("Pets");
    // The dog is built inactive under a parent that stays active, so the behaviour on the parent
    // can bring it in.
    pets.Add<PetUpgradeBehaviour>({.upgradeablePets = {{PetName::Dog, AddDog(pets)}}});
}
