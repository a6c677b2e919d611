/*
 * Checks how long particle systems live, where their particles go and what they leave untouched.
 * Time advances only by stepping, so the expected counts follow from rate, duration and lifetime.
 * Several cases depend on the difference between ending emission, which lets living particles run
 * out, and hiding the object, which removes them at once.
 */
#include "engine/visuals/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/visuals/TrailRenderer.h"
#include "support/RuntimeTest.h"

namespace {

class ParticleSystemTest : public RuntimeTest {
protected:
    static std::vector<Vec3> PositionsOf(const ParticleSystem& system) {
        std::vector<Vec3> positions;
        system.VisitParticles(
            [&](const ParticleSystem::Appearance& particle) { positions.push_back(particle.position); });
        return positions;
    }

    GameObject& object = Scene::Create("Effect");
};

TEST_F(ParticleSystemTest, ReportsItsStopOnceWhenTheSystemsBelowAreDoneToo) {
    auto& system = object.Add<ParticleSystem>({.emission = {.burst = 5, .lifetime = 0.2f}});
    // Emits 0.52 * 20 = 10.4, so 10 particles, and the last of them outlives the parent's burst by
    // far.
    auto& below =
        object.AddChild("Below").Add<ParticleSystem>({.emission = {.rate = 20, .duration = 0.52f, .lifetime = 1}});
    int stops = 0;
    system.Stopped.Subscribe(&system, [&] { ++stops; });

    // Also starts the system below, which is not played by itself.
    system.Play();
    // The burst is there at once, before any frame is stepped.
    EXPECT_EQ(system.ParticleCount(), 5);
    StepSeconds(0.8f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(below.ParticleCount(), 10);
    // Its own particles are gone, but it counts as playing until the system below has finished.
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stops, 0);

    StepSeconds(2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopRunsBoundedUntilStoppedAndThenTakesItsObjectAlong) {
    // Held by a Ref because the system destroys its own object in the end; the Ref then tests as
    // false, where a plain reference would dangle.
    const Ref<ParticleSystem> system = object.Add<ParticleSystem>(
        {.emission = {.rate = 5000, .loop = true, .lifetime = 1}, .playOnEnable = true, .destroyWhenStopped = true});
    StepSeconds(3.5f);
    // At this rate and lifetime 5000 would be alive at once, so the limit is what holds the count.
    EXPECT_EQ(system->ParticleCount(), ParticleSystem::kMostParticles);

    system->Stop();
    StepFrames();
    ASSERT_TRUE(system);
    // Stopping ends only the emission. The particles live on for up to a second, and the object
    // goes after the last of them.
    EXPECT_GT(system->ParticleCount(), 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, WorldParticlesTakeTheObjectsPoseAtBirthAndStayBehind) {
    // The turn points the object's up axis along x, and the scale doubles the speed: 1 + 3 * 2 = 7
    // after one second.
    object.GetTransform().SetPosition({1, 2, 3}).SetEulerAngles({0, 0, -90}).SetLocalScale(2);
    auto& system = object.Add<ParticleSystem>({.emission = {.angle = 0, .speed = 3, .lifetime = 5}});
    system.Emit(1);
    // Comes after the birth, so it must not carry the particle along.
    object.GetTransform().SetPosition({50, 0, 0});
    StepSeconds(1);
    EXPECT_LT(glm::distance(PositionsOf(system).at(0), Vec3(7, 2, 3)), 0.01f);
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsRunWhileTimeStandsStill) {
    auto& scaled = object.Add<ParticleSystem>({.emission = {.burst = 1}, .playOnEnable = true});
    auto& unscaled = Scene::Create("Other").Add<ParticleSystem>(
        {.emission = {.burst = 1}, .playOnEnable = true, .unscaledTime = true});
    Time::SetScale(0);
    // Steps real time; with a scale of 0 only the unscaled system gets any older.
    StepSeconds(2);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FALSE(unscaled.IsPlaying());
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    // Must be a copy. It stays where the stream was, so the next numbers agree only if the
    // particles drew none from the shared stream.
    RandomStream untouched = Random::Stream();
    object.Add<ParticleSystem>({.emission = {.burst = 20, .rate = 60, .loop = true}, .playOnEnable = true});
    StepSeconds(0.5f);
    EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, HidingWipesParticlesAndTrailsWithoutAStopReport) {
    auto& system = object.Add<ParticleSystem>({.emission = {.burst = 5}});
    auto& trail = object.Add<TrailRenderer>({});
    // Fails the test if a stop is ever reported, also during the two seconds after the object is
    // shown again.
    system.Stopped.Subscribe(&system, [] { ADD_FAILURE(); });
    system.Play();
    for (int step = 0; step < 5; ++step) {
        object.GetTransform().SetPosition(Vec3(step));
        StepFrames();
    }
    // One point for each frame in which the object had moved on.
    EXPECT_EQ(trail.PointCount(), 5);

    object.SetActive(false);
    object.SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(system.ParticleCount(), 0);
    // The trail starts afresh with a single point where the object is now, with no line back to
    // the old ones.
    EXPECT_EQ(trail.PointCount(), 1);
}

}  // namespace
