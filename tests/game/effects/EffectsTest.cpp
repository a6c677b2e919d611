/*
 * Plays prop effects in a simulated scene and checks what is left of them after a stated time. A
 * test creates its objects, starts the effect, moves time on with the Step helpers and then reads
 * transforms, meshes or particle counts. Callbacks write into locals captured by reference, which
 * shows whether an effect has reported its end and when.
 */
#include "engine/assets/Primitives.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/effects/ConfettiBehaviour.h"
#include "game/effects/DiceBehaviour.h"
#include "game/effects/JellyMeshBehaviour.h"
#include "game/effects/ParticleBehaviour.h"
#include "game/effects/ShreddedPieceSpawner.h"
#include "support/RuntimeTest.h"

namespace {

using PropEffectsTest = RuntimeTest;

// Five particles that live half a second: the confetti test counts them, and the pooled particle
// test waits longer than they live.
ParticleSystem& AddBurst(GameObject& object) {
    return object.Add<ParticleSystem>({.emission = {.burst = 5, .lifetime = 0.5f}});
}

TEST_F(PropEffectsTest, ADieSettlesOnItsFaceAndIsGoneASecondLater) {
    const Ref<DiceBehaviour> die = Scene::Create("Die").Add<DiceBehaviour>({.sides = {{{0, 0, 90}, SideValues::Four}}});
    EXPECT_EQ(die->GetRotation(5), Vec3(0));
    bool done = false;
    die->Roll(4, 0.35f, Owner::Run(), [&] { done = true; });
    StepSeconds(1.9f);
    // The side for four is given as 90 degrees about z, which turns the die's right axis from (1,
    // 0, 0) to (0, 1, 0), so y is 1 once it has settled.
    EXPECT_NEAR(die->GetTransform().Right().y, 1, 1e-4);
    EXPECT_FALSE(done);
    StepSeconds(0.25f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(die);
}

TEST_F(PropEffectsTest, JellyLagsAtTheTopOnlyAndSettlesWithoutTouchingTheSharedMesh) {
    const std::shared_ptr<const Mesh> box = Primitives::Box();
    GameObject& jelly = Scene::Create("Jelly");
    const MeshRenderer& renderer = jelly.Add<MeshRenderer>({.mesh = box});
    jelly.Add<JellyMeshBehaviour>();
    StepFrames(3);
    // Compares a box vertex with the one at the same index in the drawn mesh, so both meshes must
    // keep one vertex order. The height must be one the box has, here 0.5 or -0.5.
    const auto lagAt = [&](float height) {
        const auto vertex = std::ranges::find(box->Vertices(), height, [](auto& each) { return each.position.y; });
        return vertex->position.x - renderer.GetMesh()->Vertices()[vertex - box->Vertices().begin()].position.x;
    };

    jelly.GetTransform().SetPosition({1, 0, 0});
    // Stops at the first frame with a lag, when the top trails by a quarter of the one-unit move.
    ASSERT_TRUE(StepUntil([&] { return lagAt(0.5f) != 0; }, 0.1f));
    EXPECT_NEAR(lagAt(0.5f), 0.25f, 1e-4);
    EXPECT_EQ(lagAt(-0.5f), 0);
    StepSeconds(2);
    EXPECT_NEAR(lagAt(0.5f), 0, 1e-3);
    EXPECT_EQ(box->LocalBounds().Size(), Vec3(1));
}

TEST_F(PropEffectsTest, ConfettiFiresBatchByBatchAndANewLaunchStartsOver) {
    EXPECT_FALSE(ConfettiBehaviour::SceneHasConfetti());
    GameObject& shower = Scene::Create("Confetti");
    ParticleSystem& first = AddBurst(shower.AddChild("First"));
    ParticleSystem& second = AddBurst(shower.AddChild("Second"));
    shower.Add<ConfettiBehaviour>({.batches = {{{first}, 0.005f}, {{second}, 0.3f}}, .delayAfterSequence = 0.2f});
    int ends = 0;
    ConfettiBehaviour::LaunchEnd().Subscribe(Owner::Run(), [&] { ++ends; });

    ConfettiBehaviour::Launch();
    EXPECT_TRUE(first.IsPlaying());
    StepSeconds(0.2f);
    // Starts over at 0.2 s. By 0.4 s the first launch would have reached its second batch, so a
    // silent second system shows that its schedule was dropped. Its particles would still be alive
    // too, so a count of 5 and not 10 shows that the bursts don't add up.
    ConfettiBehaviour::Launch();
    StepSeconds(0.2f);
    EXPECT_EQ(first.ParticleCount(), 5);
    EXPECT_FALSE(second.IsPlaying());
    StepSeconds(0.4f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(PropEffectsTest, APooledParticleReportsOnlyToItsLatestPlayer) {
    GameObject& object = Scene::Create("Burst");
    AddBurst(object);
    ParticleBehaviour& particle = object.Add<ParticleBehaviour>();
    std::string told;
    particle.PlayParticle(Owner::Run(), [&] { told += "first"; });
    particle.PlayParticle(Owner::Run(), [&] { told += "second"; });
    StepSeconds(1);
    EXPECT_EQ(told, "second");
}

TEST_F(PropEffectsTest, AboutOneTryInFiveShedsAPieceNearTheSpawnPoint) {
    Transform& plate = Scene::Create("Plate").GetTransform();
    ShreddedPieceSpawner spawner({.pieces = {[](GameObject&) {}}});
    spawner.Activate({3, 2, 1}, plate);
    for (int attempt = 0; attempt < 1000; ++attempt) spawner.TrySpawnPiece();
    // One in five of 1000 tries is 200 with a standard deviation near 13, so a margin of 50 is
    // rarely missed by chance.
    EXPECT_NEAR(plate.ChildCount(), 200, 50);
    for (const Transform* piece : plate.Children())
        EXPECT_LE(glm::distance(piece->Position(), Vec3(3, 1.8f, 1)), 0.501f);
}

}  // namespace
