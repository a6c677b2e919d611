/*
 * Checks by raycast that a toy's collider follows its visible mesh, at rest and when scaled.
 */
#include "game/tryfidgets/toys/ScaleBehaviour.h"

#include "engine/assets/Primitives.h"
#include "engine/physics/Physics.h"
#include "support/RuntimeTest.h"

namespace {

using ScaleBehaviourTest = RuntimeTest;

TEST_F(ScaleBehaviourTest, TheColliderTakesTheShownMeshAndGrowsWithIt) {
    GameObject& toy = Scene::Create("Toy");
    toy.Add<MeshRenderer>({.mesh = Primitives::Box(Vec3(2))});
    toy.Add<MeshCollider>({.mesh = Primitives::Box(Vec3(0.1f))});
    GameObject& deformer = toy.AddChild("Deformer");
    auto& handles = toy.Add<ScaleBehaviour>({toy.GetTransform(), deformer});
    EXPECT_FALSE(deformer.IsActiveSelf());
    StepFrames();

    // At x = 1.5 the ray passes the shown box, whose side is at 1, and meets it once doubled to 2.
    // The collider's own small box would be missed both times.
    const Ray besideIt{.origin = {1.5f, 0.1f, -9}};
    EXPECT_FALSE(Physics::Raycast(besideIt));
    handles.Scale(Vec3(2));
    EXPECT_TRUE(Physics::Raycast(besideIt));
}

}  // namespace
