/*
 * Turns the rows of the toy table into catalogue entries, each holding a function that builds its
 * toy under a given root. Load picks the builder by the row's kind, and no toy is built until an
 * entry's function runs. Each builder measures its model, adds an entrance child that springs up,
 * and hangs the visible parts below it. The moving layers are kept on separate objects, so that
 * the entrance, the hover and the toy's own behaviour do not write over one another.
 */
#include "scenes/tryfidgets/FidgetToys.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Model.h"
#include "engine/core/Json.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/WorldSprite.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/tryfidgets/toys/ScaleableObjectBehaviour.h"
#include "game/tryfidgets/toys/SoftBodyInteraction.h"
#include "game/tryfidgets/toys/SoftBodyTouch.h"
#include "game/tryfidgets/toys/SpinnerBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetBoardBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetOffsetBehaviour.h"
#include "game/tryfidgets/toys/TryFidgetPopItPlayerBehaviour.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/popit/BoardBuilder.h"
#include "scenes/tryfidgets/FidgetStage.h"
#include "scenes/tryfidgets/SpinnerLook.h"

namespace {

constexpr Vec2 kBoardSize{3.3f, 3.1f};
constexpr Vec2 kSquishySize{2.7f, 2.6f};
constexpr float kSpinnerRadius = 1.55f;
constexpr Vec3 kOnItsBack{90, 0, 0};
constexpr int kPrice = 2400;

// The smaller ratio wins, so the model keeps its proportions and neither side is too long: 6.6 by
// 3.1 fitted into 3.3 by 3.1 gives min(0.5, 1) = 0.5. Depth is not limited.
float ScaleToFit(const Bounds& bounds, Vec2 size) {
    return std::min(size.x / bounds.Size().x, size.y / bounds.Size().y);
}

/// A child that springs up to its scale as the toy appears.
GameObject& AddEntrance(GameObject& parent, float scale) {
    GameObject& entrance = parent.AddChild("Entrance");
    // A final scale of 0.5 starts at 0.2 and overshoots a little before it settles. Offsets of
    // children are in the model's own units, as this scale applies to them too.
    Tweens::Scale(entrance.GetTransform().SetLocalScale(scale * 0.4f), scale, 0.35f).SetEase(Ease::OutBack);
    AudioController::PlayEffect("table/pick_up");
    return entrance;
}

void Hover(GameObject& object) {
    Tweens::LocalMoveZ(object.GetTransform(), 0.06f, 1.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

// Given to the board builder to make each bubble, which can be pressed at once.
PopBubble& AddReadyPop(GameObject& object, PopBubble::Setup parts) {
    auto& pop = object.Add<PopBehaviour>(std::move(parts));
    pop.CanClick = true;
    return pop;
}

void BuildPopIt(GameObject& root, const std::string& model) {
    const Bounds bounds = Assets::GetModel(model)->bounds;
    GameObject& entrance = AddEntrance(root, ScaleToFit(bounds, kBoardSize));
    Hover(entrance);
    // The model's x and y lie along the toy's x and z, so its centre's y is taken off z. A centre
    // of (0.5, 0.2) moves the board to (-0.5, 0, -0.2).
    GameObject& board = entrance.AddChild("Board", {-bounds.Center().x, 0, -bounds.Center().y});
    // The line count is what the builder returns, so the pops are made before this behaviour is
    // added.
    root.Add<TryFidgetBoardBehaviour>({.boardLineCount = BoardBuilder::AddBodyAndPops(board, model, AddReadyPop)});
    root.Add<TryFidgetPopItPlayerBehaviour>();
    root.Add<TryFidgetOffsetBehaviour>({.spawnRotationEulerOffset = {-4, 0, 0}});
}

void BuildSquishy(GameObject& root, const std::string& name) {
    const auto model = Assets::GetModel(name);
    const Bounds& bounds = model->bounds;
    // Tilted like the stage, so that the foot's drop of kSpawnHeight runs along the stage's own
    // height and ends at the podium.
    root.GetTransform().SetLocalEulerAngles({FidgetStage::kTilt, 0, 0});
    // It swells from its foot, and leans back to look the player in the eye.
    GameObject& foot = root.AddChild("Foot", {0, -FidgetStage::kSpawnHeight, -0.15f});
    foot.GetTransform().SetLocalEulerAngles({8, 12, 0});
    // Taking off min.y, not the centre's y, puts the lowest point at the foot's origin, where
    // scaling leaves it in place.
    GameObject& body = AddEntrance(foot, ScaleToFit(bounds, kSquishySize))
                           .AddChild("Body", -Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));
    body.SetLayer(kFidgetLayer);
    body.Add<MeshRenderer>({.model = name});
    body.Add<HullCollider>({.points = model->hull, .isTrigger = true});
    body.Add<SoftBodyEffect>();
    body.AddChild("Squishy", bounds.Center()).Add<WorldTarget>();

    GameObject& sensor = body.AddChild("Sensor");
    // The behaviour scales the foot while the entrance tween scales its child, so the two multiply
    // instead of clashing.
    root.Add<ScaleableObjectBehaviour>({.scaleObject = foot, .sensor = sensor.Add<SoftBodySensor>()});
    sensor.Add<SoftBodyInteraction>();
    sensor.Add<SoftBodyTouch>();
}

void BuildSpinner(GameObject& root, const std::string& name) {
    float radius = 0;
    // The farthest hull point from the z axis, about which the model must be centred. A reach of
    // 3.1 gives the body a scale of 0.5; a reach of 0 would give no finite scale.
    for (const Vec3& point : Assets::GetModel(name)->hull) radius = std::max(radius, glm::length(Vec2(point)));

    GameObject& entrance = AddEntrance(root, 1);
    Hover(entrance);
    GameObject& rotor = entrance.AddChild("Spinner");
    rotor.Add<WorldTarget>();
    auto& spinner = root.Add<SpinnerBehaviour>(
        {.rotatingTransform = rotor.GetTransform(), .angularVelocity = {0, 22, 0}, .rotateDurationMultiplier = 0.45f});

    // SpinnerLook turns this child, and so leaves the rotor's own rotation to SpinnerBehaviour.
    GameObject& look = rotor.AddChild("Look");
    GameObject& body = look.AddChild("Body");
    body.GetTransform().SetLocalEulerAngles(kOnItsBack).SetLocalScale(kSpinnerRadius / radius);
    body.Add<MeshRenderer>({.model = name});
    GameObject& swirl = look.AddChild("Swirl", {0, 0.3f, 0});
    swirl.GetTransform().SetLocalEulerAngles(kOnItsBack);
    look.Add<SpinnerLook>(
        {spinner, swirl.Add<WorldSprite>(
                      {.sprite = Assets::GetSprite("spin-swirl"), .height = 2.3f * kSpinnerRadius, .color = kClear})});
}

}  // namespace

ObjectDataList FidgetToys::Load(const std::string& path) {
    const std::map<std::string, void (*)(GameObject&, const std::string&)> builders{
        {"PopIt", BuildPopIt}, {"ScaleObject", BuildSquishy}, {"FidgetSpinner", BuildSpinner}};
    const Json table = ParseJson(Assets::ReadText("data/try_fidgets.json")).value();

    ObjectDataList toys;
    for (const Json& row : table) {
        const std::string kind = row.at("kind");
        if (path != "TryFidgets/" + kind) continue;
        const std::string model = row.at("model");
        // The list is still empty when the first matching row is read, so one toy per path is
        // unlocked, not one per table. The function holds copies of the model name and builder,
        // and so outlives the table and the map.
        toys.push_back(std::make_shared<BaseObjectData>(BaseObjectData::Setup{
            .name = row.at("name"),
            .id = row.at("id"),
            .unlockType = toys.empty() ? UnlockType::Unlocked : UnlockType::Coin,
            .unlockPrice = kPrice,
            .unlockedSprite = row.at("icon"),
            .toy = [model, build = builders.at(kind)](GameObject& root) { build(root, model); },
        }));
    }
    return toys;
}
