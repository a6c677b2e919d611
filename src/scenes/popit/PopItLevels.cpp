/*
 * Sets up the scenery of the two pop-it levels and joins it to their level and player behaviours.
 * AddStage does the shared part: camera with light, mat, trinkets, the stand for the board and the
 * cloth. It returns a Stage with the two things that the level behaviours need, the point for the
 * board and the cloth that serves as background. The stage therefore has to be built before those
 * behaviours are added.
 */
#include "scenes/popit/PopItLevels.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/AudioSource.h"
#include "engine/visuals/Lighting.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/VirtualCamera.h"
#include "game/minigames/popit/PopItAsmrLevelBehaviour.h"
#include "game/minigames/popit/PopItAsmrPlayerBehaviour.h"
#include "game/minigames/popit/mega/MegaPopItLevelBehaviour.h"
#include "game/minigames/popit/mega/MegaPopItPlayerBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/popit/BoardCheer.h"

namespace {

constexpr float kCameraPitch = 70;

/// A thing that lies about on the cloth. It has no collider, as only pops may catch a press.
struct Trinket {
    const char* model;
    Vec3 position;
    Vec3 angles;
    float scale;
};

// What sets one level's scenery apart from the other's; the rest is fixed in AddStage.
struct StageSetup {
    float cameraDistance;
    float boardHeight;  ///< Enough for its edges to clear the mat at the steepest tilt.
    const char* mat;
    std::vector<Trinket> trinkets;
};

struct Stage {
    Ref<Transform> boardPoint;
    Ref<MeshRenderer> cloth;
};

void AddCamera(GameObject& root, Vec3 focus, float distance) {
    const Quat gaze = Euler(kCameraPitch, 0, 0);
    // Backs away from the focus along the line of sight, which keeps the focus in the middle of
    // the picture at any pitch or distance. At 70 degrees and 7.7 units, the camera is about 7.2
    // above the focus and 2.6 to its side.
    GameObject& camera = root.AddChild("View", focus - gaze * kForward * distance);
    camera.GetTransform().SetLocalRotation(gaze);
    camera.Add<VirtualCamera>({.fieldOfView = 34, .blendDuration = 0});
    camera.Add<Lighting>({.towardsLight = glm::normalize(Vec3(-0.42f, 0.82f, 0.3f)), .shadowSoftness = 0.07f});
}

MeshRenderer& AddCloth(GameObject& root) {
    // Below the mat, which lies at height 0, so that the two surfaces do not flicker through each
    // other.
    GameObject& cloth = root.AddChild("Cloth", {0, -0.08f, 0});
    // A box, whose top has x and z for the cloth's pattern to go by.
    return cloth.Add<MeshRenderer>({.mesh = Primitives::Box({6, 0.02f, 8}), .castsShadow = false});
}

void AddTrinket(GameObject& root, const Trinket& trinket) {
    GameObject& object = root.AddChild("Trinket", trinket.position);
    object.GetTransform().SetLocalEulerAngles(trinket.angles).SetLocalScale(trinket.scale);
    object.Add<MeshRenderer>({.model = trinket.model});
}

/// A board's place over a mat on a table cloth, seen from almost straight above.
Stage AddStage(GameObject& root, const StageSetup& setup) {
    AddCamera(root, {0, setup.boardHeight, 0.16f}, setup.cameraDistance);
    // The mat is one more trinket, laid flat at the origin by a quarter turn about x.
    AddTrinket(root, {setup.mat, Vec3(0), {90, 0, 0}, 1});
    for (const Trinket& trinket : setup.trinkets) AddTrinket(root, trinket);

    GameObject& stand = root.AddChild("Stand", {0, setup.boardHeight, 0});
    // The board point hangs under the stand that carries the cheer, so any movement of the stand
    // takes the board along. The sparkles and the audio source are arguments, and are thus in
    // place before the BoardCheer is made.
    stand.Add<BoardCheer>({.sparkles = Effects::Add(stand, Effects::Sparkle(), {0, 0.9f, 0}, 0.5f),
                           .audio = stand.Add<AudioSource>({.clip = Assets::GetSound("popit/cleared")})});
    return {.boardPoint = stand.AddChild("Board point").GetTransform(), .cloth = AddCloth(root)};
}

Transform& AddTouchTrail(GameObject& root) {
    GameObject& trail = root.AddChild("Trail");
    trail.Add<TrailRenderer>({.time = 0.25f, .width = 0.13f, .endColor = Color::Hex(0xFFE04A, 0.5f)});
    // The trail is handed over switched off, so nothing is drawn until it is activated.
    trail.SetActive(false);
    return trail.GetTransform();
}

}  // namespace

void BuildPopItLevel(GameObject& root) {
    const Stage stage = AddStage(root, {.cameraDistance = 7.7f,
                                        .boardHeight = 0.3f,
                                        .mat = "popit/doily",
                                        .trinkets = {{"toys/duck", {-1.1f, 0.2f, 1.86f}, {45, -25, 0}, 0.36f},
                                                     {"toys/spinner", {1.12f, 0.02f, 1.92f}, {90, 20, 0}, 0.42f},
                                                     {"toys/starspinner", {-1.08f, 0.08f, -1.5f}, {90, 0, 0}, 0.34f},
                                                     {"toys/octopus", {1.05f, 0.24f, -1.52f}, {50, 20, 0}, 0.27f}}});
    // A spot on the cloth between the duck and the spinner, where a premium board is shown at a
    // quarter of its size.
    GameObject& showPlace = root.AddChild("Premium point", {0, 0.12f, 1.86f});
    showPlace.GetTransform().SetLocalEulerAngles({0, -12, 0}).SetLocalScale(0.25f);

    root.Add<PopItAsmrLevelBehaviour>({.playerBoardSpawnPoint = stage.boardPoint,
                                       .premiumBoardSpawnPoint = showPlace.GetTransform(),
                                       .background = stage.cloth});
    root.Add<PopItAsmrPlayerBehaviour>({.isAsmrPopIt = true});
}

void BuildMegaPopItLevel(GameObject& root) {
    const auto coin = [](float x, float z, float turn, float height = 0) {
        // A raised coin leans as if propped on its neighbour: height 0 gives 90 degrees, which is
        // flat, and height 0.1 gives 90 - 12 = 78.
        return Trinket{"coin", {x, height, z}, {90 - height * 120, turn, 0}, 0.2f};
    };
    const Stage stage =
        AddStage(root, {.cameraDistance = 8.3f,
                        .boardHeight = 0.6f,
                        .mat = "popit/tray",
                        .trinkets = {coin(-1.35f, 2.55f, 20), coin(-1.05f, 2.45f, -30, 0.1f), coin(-0.7f, 2.75f, 5),
                                     coin(1.3f, 2.5f, -15), coin(0.9f, 2.7f, 40), coin(-1.15f, -1.86f, -20),
                                     coin(1.2f, -1.86f, 25), coin(0.92f, -1.84f, 0, 0.1f)}});
    // Takes the same two parts of the stage as the other level, but has no place for a premium
    // board.
    root.Add<MegaPopItLevelBehaviour>({.playerBoardSpawnPoint = stage.boardPoint, .background = stage.cloth});
    root.Add<MegaPopItPlayerBehaviour>({.trail = AddTouchTrail(root), .trailDistance = 6});
}
