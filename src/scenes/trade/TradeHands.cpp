/*
 * Builds the hand rigs of both sides from shared helpers and two styles. Each rig holds a pair of
 * paws and a glove, and HandBehaviour receives both looks with their animators, grab and stick
 * points, along with the paths to move on. A hand is nested as root, Lift, Pose and then Wrist and
 * Model, so that what moves the root, what raises the hand and what animates it each have a
 * transform of their own and add up.
 */
#include "scenes/trade/TradeHands.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/Animator.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/foundation/Layers.h"
#include "game/trading/HandBehaviour.h"

namespace {

/// What sets the two sides' hands apart.
struct HandStyle {
    Vec3 rest;      ///< Of the rig, between the two hands.
    float spread;   ///< From there to either hand.
    float forward;  ///< The z in which the fingers point: 1 or -1.
    float size;
    float toeIn;     ///< Degrees by which the fingers point to the middle.
    bool hasSleeve;  ///< Otherwise an arm reaches for it.
};

constexpr HandStyle kOpponentStyle{
    .rest = {0, 2.21f, 2.16f}, .spread = 1.0f, .forward = -1, .size = 0.26f, .toeIn = -8};
constexpr HandStyle kPlayerStyle{
    .rest = {0, 2.5f, -3.5f}, .spread = 0.7f, .forward = 1, .size = 0.33f, .toeIn = 24, .hasSleeve = true};

/// A hand's origin is the spot under its fingers with which it touches things.
struct Hand {
    Ref<Transform> root;  ///< Moved by HandBehaviour.
    Ref<Transform> pose;  ///< Moved by its animator; its z points along the fingers.
};

Hand AddHand(GameObject& parent, std::string name, const HandStyle& style, float side, const std::string& model) {
    GameObject& root = parent.AddChild(std::move(name), {side * style.spread, 0, 0});
    GameObject& pose = root.AddChild("Lift").AddChild("Pose");
    // Side and forward mirror the angle. The player's right hand gets 0 - 24 = -24 degrees,
    // towards the middle; the opponent's gets 180 - 8 = 172, slightly outwards, because its toeIn
    // is negative.
    pose.GetTransform().SetLocalEulerAngles({0, (style.forward > 0 ? 0 : 180) - side * style.forward * style.toeIn, 0});
    // Below the pose, so that an arm reaching for the wrist follows the animation too. Scaling the
    // offset by the size keeps it in place on either side's model.
    pose.AddChild("Wrist", Vec3(0, 0.55f, -1.15f) * style.size);

    GameObject& shown = pose.AddChild("Model", Vec3(0, 0.48f, -0.4f) * style.size);
    shown.GetTransform().SetLocalEulerAngles({90, 0, 0}).SetLocalScale(style.size);
    shown.Add<MeshRenderer>({.model = model});
    if (style.hasSleeve) shown.AddChild("Sleeve").Add<MeshRenderer>({.model = "hands/player_sleeve"});
    return {root.GetTransform(), pose.GetTransform()};
}

/// A fan of points before the fingers, `middle` to the side of them.
std::vector<Ref<Transform>> AddStickPoints(const Hand& hand, const HandStyle& style, float middle) {
    std::vector<Ref<Transform>> points;
    for (const Vec3& offset : {Vec3(-0.5f, 0, 0.3f), Vec3(0, 0.08f, 0.4f), Vec3(0.5f, 0, 0.3f),
                               Vec3(-0.3f, -0.1f, 0.75f), Vec3(0.3f, -0.1f, 0.75f)}) {
        // The points hang from the root, so the animation does not shift them. The root is not
        // turned towards the fingers, which is why z has to be mirrored here.
        const Vec3 position{middle + offset.x, offset.y, offset.z * style.forward};
        points.emplace_back(hand.root->GetObject().AddChild("Stick point", position).GetTransform());
    }
    return points;
}

Ref<Transform> AddGrabPoint(const Hand& hand, const HandStyle& style, float reach) {
    return hand.root->GetObject().AddChild("Grab point", {0, -0.1f, reach * style.forward}).GetTransform();
}

AnimationClip Hold(const Hand& hand, Vec3 move, Vec3 turn) {
    // A single key at time 0 holds the hand still for as long as the state lasts.
    return {.curves = {{.target = hand.pose, .move = {{0, move}}, .turn = {{0, turn}}}}};
}

/// Drums its fingers now and then, and cups inwards for a sweep.
Ref<Animator> AnimatePaw(const Hand& paw, const HandStyle& style, float side) {
    // The two paws start 0.2 s apart, so they do not drum in step. The right one is up at 2.35 and
    // 2.65 s, and the key at 5 s sets the length of the loop.
    const float beat = side > 0 ? 2.2f : 2.4f;
    const Vec3 raised{-16, 0, 0};
    const AnimationClip idle{.loop = true,
                             .curves = {{.target = paw.pose,
                                         .turn = {{beat, {}},
                                                  {beat + 0.15f, raised},
                                                  {beat + 0.3f, {}},
                                                  {beat + 0.45f, raised},
                                                  {beat + 0.6f, {}},
                                                  {5, {}}}}}};
    // The sign of a yaw that turns the fingers to the middle: -1 for the player's right paw, but 1
    // for the opponent's, whose fingers point along -z.
    const float inwards = -side * style.forward;
    // The sideways move brings the paws of either style to 0.72 from the middle: the opponent's
    // come in from 1 by 0.28, the player's go out from 0.7 by 0.02.
    const AnimationClip cup =
        Hold(paw, {side * (0.72f - style.spread), 0, 0.3f * style.forward}, {0, inwards * 25, inwards * 50});
    // The paws listen to "IsSweeping" and the glove to "Sweep", so whoever drives a look has to
    // set the name that belongs to it.
    return paw.root->GetObject().Add<Animator>({
        .states = {{"Idle", idle}, {"Sweep", cup}},
        .transitions = {{"Idle", "Sweep", Animator::WhenBool("IsSweeping", true)},
                        {"Sweep", "Idle", Animator::WhenBool("IsSweeping", false), 0.4f}},
    });
}

Ref<Animator> AnimateGlove(const Hand& glove) {
    GameObject& object = glove.root->GetObject();
    // Added before the clip is made, because the clip's event captures it.
    const Ref<DefaultHandAnimationEventBehaviour> relay = object.Add<DefaultHandAnimationEventBehaviour>();
    // Winds up to 14 degrees, flicks to -40 and settles. The event comes at 0.14 s, halfway
    // between those two keys, so the release falls within the flick.
    const AnimationClip release{
        .curves = {{.target = glove.pose, .turn = {{0, {}}, {0.08f, {14, 0, 0}}, {0.2f, {-40, 0, 0}}, {0.4f, {}}}}},
        .events = {{0.14f, [relay] { relay->ReleaseAnimationEvent(); }}}};
    return object.Add<Animator>({
        .states = {{"Idle", Hold(glove, {}, {})},
                   {"Sweep", Hold(glove, {0, 0.15f, 0}, {28, 0, 0})},
                   {"Release", release}},
        .transitions = {{"", "Release", Animator::OnTrigger("Release"), 0.03f},
                        {"Release", "Idle", {}, 0.03f},
                        {"Idle", "Sweep", Animator::WhenBool("Sweep", true)},
                        {"Sweep", "Idle", Animator::WhenBool("Sweep", false)}},
    });
}

HandBehaviour::Look AddCuteHands(GameObject& rig, const HandStyle& style) {
    GameObject& pair = rig.AddChild("Cute hands");
    const Hand left = AddHand(pair, "Left paw", style, -1, "hands/paw");
    const Hand right = AddHand(pair, "Right paw", style, 1, "hands/paw");
    // Both paws are animated, but the right one alone serves as the hand and carries the points.
    // Its fan is shifted by 0.7 of the spread, for the opponent from x = 1 to x = 0.3, which
    // brings it near the middle of the pair.
    return {.object = pair,
            .hand = right.root,
            .grabPoint = AddGrabPoint(right, style, 0.28f),
            .stickPoints = AddStickPoints(right, style, -style.spread * 0.7f),
            .animators = {AnimatePaw(left, style, -1), AnimatePaw(right, style, 1)}};
}

HandBehaviour::Look AddDefaultHand(GameObject& rig, const HandStyle& style) {
    const Hand glove = AddHand(rig, "Glove", style, 1, "hands/glove");
    // The paws are the look shown at first. An arm takes the first active wrist in its list, so
    // with both looks active the glove would be left without one.
    glove.root->GetObject().SetActive(false);
    return {.object = glove.root->GetObject(),
            .hand = glove.root,
            .grabPoint = AddGrabPoint(glove, style, 0.55f),
            .stickPoints = AddStickPoints(glove, style, -0.2f),
            .animators = {AnimateGlove(glove)}};
}

// Tells the player's style by its address, so callers must pass the constant itself and not a
// copy.
HandBehaviour& BuildHands(GameObject& character, const HandStyle& style, HandBehaviour::Paths paths, Vec3 gatherPoint) {
    GameObject& rig = character.AddChild("Hands", style.rest);
    if (&style == &kPlayerStyle) rig.SetLayer(kHandLayer);  // The opponent is not to be seen without paws.
    return rig.Add<HandBehaviour>({.defaultHand = AddDefaultHand(rig, style),
                                   .cuteHand = AddCuteHands(rig, style),
                                   .paths = std::move(paths),
                                   .propGatherPoint = gatherPoint});
}

}  // namespace

HandBehaviour& BuildOpponentHands(GameObject& character) {
    // The last point of sweep and longSweep too, so that the rig ends where it was built. The pick
    // path instead dips to y = 1.2, under the table top at 2.2.
    const Vec3 rest = kOpponentStyle.rest;
    // Its stock is under the table, where the camera cannot see; swept toys are tossed off the screen to the right.
    return BuildHands(character, kOpponentStyle,
                      {.sweep = {{-0.5f, 2.75f, 1.1f}, {-0.2f, 2.8f, 1.5f}, {0, 2.75f, 1.9f}, rest},
                       .cuteHandSweep = {{0, 2.7f, 1.15f}, {0.2f, 2.85f, 1.7f}, {1.1f, 2.85f, 2.1f}},
                       .longSweep = {{-0.3f, 2.9f, -0.3f}, {0, 2.85f, 1.7f}, rest},
                       .pick = {{1.2f, 2.45f, 2.65f}, {1.05f, 1.2f, 3.1f}},
                       .place = {{1.25f, 2.7f, 3.05f}, {0.9f, 3.2f, 1.9f}, {0, 2.8f, 1.1f}}},
                      {4, 3, 1.9f});
}

HandBehaviour& BuildPlayerHands(GameObject& character) {
    const Vec3 rest = kPlayerStyle.rest;
    // Serves both looks. It starts at z = -1.3, over the player's own half, while the long sweep
    // starts past the middle at z = 0.4; pick and place are left empty.
    const std::vector<Vec3> sweep{{0, 2.75f, -1.3f}, {0, 2.95f, -2.2f}, rest};
    return BuildHands(character, kPlayerStyle,
                      {.sweep = sweep, .cuteHandSweep = sweep, .longSweep = {{0, 2.9f, 0.4f}, {0, 2.95f, -2.2f}, rest}},
                      {0, 2.2f, -5.6f});
}
