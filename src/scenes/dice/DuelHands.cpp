/*
 * Builds the four looks of a jointed hand from one table of fingers. DuelHands picks a skin and a
 * sleeve colour for each look, and Look keeps the sleeve in a callback that runs BuildArm for a
 * given root. BuildArm hangs the palm, cuff, sleeve and two-bone fingers under that root, and
 * gives ArmBehaviour the poses, fingertip targets and skin renderers gathered on the way.
 */
#include "scenes/dice/DuelHands.h"

#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/FingerSolver.h"

namespace {

/// Of a right hand that points along +z. The first presses at the origin.
struct Finger {
    Vec3 knuckle;
    Vec3 openTip;
    float scale;
};

// Poses and targetClickOrder both walk this table in order, so an index means the same finger in
// both.
constexpr Finger kFingers[] = {{{-0.06f, 0.46f, -0.62f}, {-0.14f, 0.26f, 0.1f}, 1},
                               {{0.19f, 0.48f, -0.58f}, {0.19f, 0.26f, 0.16f}, 1.02f},
                               {{0.43f, 0.46f, -0.62f}, {0.5f, 0.26f, 0.08f}, 0.98f},
                               {{0.64f, 0.42f, -0.72f}, {0.79f, 0.24f, -0.16f}, 0.82f}};
// Two bones reach 0.82; the first finger's open tip lies about 0.75 from its knuckle, so it stays
// slightly bent.
constexpr float kBoneLength = 0.41f;  ///< As in the model of a bone.

// The enumerator's number is the count of open fingers. With 2, the third finger curls to (0.43,
// 0.12, -0.6).
ArmBehaviour::Hand Pose(OpenedFingers opened) {
    constexpr Vec3 kCurl{0, -0.34f, 0.02f};
    ArmBehaviour::Hand pose{opened};
    for (int i = 0; i < std::ssize(kFingers); ++i) {
        const Finger& finger = kFingers[i];
        pose.PointData.FingerLocalPositions.push_back(i < static_cast<int>(opened) ? finger.openTip
                                                                                   : finger.knuckle + kCurl);
    }
    return pose;
}

void BuildArm(GameObject& root, Color sleeve) {
    using enum OpenedFingers;
    ArmBehaviour::Setup arm{.handTypes = {Pose(One), Pose(Two), Pose(Three), Pose(Four)}};
    // Cuff and sleeve bypass this helper, so arm.skin holds only the palm and the bones.
    const auto addSkin = [&arm](GameObject& parent, const char* model) -> Transform& {
        GameObject& piece = parent.AddChild("Skin");
        arm.skin.emplace_back(piece.Add<MeshRenderer>({.model = model}));
        return piece.GetTransform();
    };

    GameObject& hand = root.AddChild("Hand");
    hand.GetTransform().SetLocalEulerAngles({0, 180, 0});
    addSkin(hand, "dice/palm");
    hand.AddChild("Cuff").Add<MeshRenderer>({.model = "dice/cuff"});
    hand.AddChild("Sleeve").Add<MeshRenderer>({.model = "dice/sleeve", .material = {.color = sleeve}});
    for (const Finger& finger : kFingers) {
        Transform& target = hand.AddChild("Fingertip", finger.openTip).GetTransform();
        GameObject& knuckle = hand.AddChild("Knuckle", finger.knuckle);
        knuckle.GetTransform().SetLocalScale(finger.scale);
        knuckle.Add<FingerSolver>({.target = target,
                                   .innerBone = addSkin(knuckle, "dice/finger_bone"),
                                   .outerBone = addSkin(knuckle, "dice/finger_bone"),
                                   .boneLength = kBoneLength});
        arm.targetClickOrder.emplace_back(target);
    }
    root.Add<ArmBehaviour>(std::move(arm));
}

PopItHand Look(std::uint32_t skin, std::uint32_t sleeve) {
    // The sleeve is captured by value because the callback outlives this call.
    return {.arm = [sleeve](GameObject& root) { BuildArm(root, Color::Hex(sleeve)); },
            .material = {.color = Color::Hex(skin)}};
}

}  // namespace

std::vector<PopItHand> DuelHands() {
    return {Look(0xFFCFA8, 0x4DB8FF), Look(0xC98A5E, 0xFFD23F), Look(0xFFE0CF, 0xFF6FAE), Look(0xF2B27E, 0x9A6BFF)};
}
