/*
 * Builds toys and their landing dust. BuildProp adds the body and hands BuildLook to PropBehaviour
 * as a callback, which measures the posed model, adds a simplified collider of the same size and
 * hangs the visible model below the root.
 */
#include "scenes/trade/PropTemplates.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/PropData.h"
#include "game/effects/JellyMeshBehaviour.h"
#include "game/trading/PropBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/trade/TradeLayout.h"

namespace {

/// A mound on a wide foot, in place of the toy's own shape: it cannot topple, and what lands on it slides off.
std::vector<Vec3> Mound(Vec3 size) {
    constexpr int kCorners = 8;
    // Keeps the foot between 0.2 and 0.34 wide from its middle: a toy of 0.84 by 0.84 would get
    // 0.353 and is cut to 0.34.
    const float radius = std::clamp((size.x + size.z) * 0.21f, 0.2f, 0.34f);
    std::vector<Vec3> points;
    for (int corner = 0; corner < kCorners; ++corner) {
        const Vec3 outwards = Euler(0, 360.0f * corner / kCorners, 0) * kForward * radius;
        points.push_back(outwards - kUp * size.y / 2.0f);
        points.push_back(outwards * 0.95f - kUp * size.y * 0.2f);
        points.push_back(outwards * 0.3f + kUp * size.y / 2.0f);
    }
    return points;
}

Transform& BuildLook(GameObject& root, const PropData& data) {
    const auto model = Assets::GetModel(data.Model());
    const Vec3 modelSize = model->bounds.Size();
    // The longest side decides, so every toy fits the same size whatever its proportions.
    const float scale = TradeLayout::kToySize / std::max({modelSize.x, modelSize.y, modelSize.z});
    const Quat pose = Euler(model->liesFlat ? 90 : TradeLayout::kLean, 0, 0);

    // Starts from a real hull point, since starting from the origin could make the box too large.
    // The hull must not be empty.
    Bounds posed = Bounds::Around(pose * model->hull.front() * scale, Vec3(0));
    for (const Vec3& point : model->hull) posed.Include(pose * point * scale);
    const Vec3 halfHeight = kUp * posed.Extents().y;
    root.Add<HullCollider>({.points = Mound(posed.Size())});

    // The look's origin is at the toy's foot, so scaling it squashes the toy towards the ground.
    // The model is then shifted back up, which puts the middle of its box on the root's origin.
    GameObject& look = root.AddChild("Look", -halfHeight);
    GameObject& shown = look.AddChild("Model", halfHeight - posed.Center());
    shown.GetTransform().SetLocalRotation(pose).SetLocalScale(scale);
    shown.Add<MeshRenderer>({.model = data.Model(), .detail = MeshDetail::Light});
    if (data.PropCategory() == PropCategory::Popit || data.PropCategory() == PropCategory::Cute) {
        shown.Add<JellyMeshBehaviour>({.intensity = 0.7f, .stiffness = 0.6f});
    }
    return look.GetTransform();
}

}  // namespace

PropBehaviour& BuildProp(GameObject& root, const PropData& data) {
    root.Add<Rigidbody>({.isKinematic = true, .bounciness = 0.25f, .friction = 0.45f});
    // The setup holds the address of the definition, not a copy, so the definition has to outlive
    // its use there.
    return root.Add<PropBehaviour>({.data = &data, .buildLook = BuildLook});
}

void BuildPropDropEffect(GameObject& root) {
    Effects::Build(root, Effects::AutoPlay(Effects::Dust()), 0.45f).EditSetup().destroyWhenStopped = true;
}
