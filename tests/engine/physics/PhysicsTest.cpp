/*
 * Steps small scenes and compares where bodies end up, what their listeners were told and what
 * queries find. Helpers build a table with its top at 0, unit cubes, random pebbles and a V-shaped
 * mesh, so expected heights follow from simple sums. Witness components record contact and trigger
 * calls as text, in order, and can run a reaction in the middle of a report. Tests that need a
 * settled scene first wait for the bodies' velocity to be exactly zero.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Mesh.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "support/RuntimeTest.h"
#include "support/VectorMatchers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what it is told.
class Witness : public Component, public IContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override {
        point = collision.point;
        Note("hit " + collision.object.Name());
    }
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.GetObject().Name()); }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.GetObject().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }

    std::vector<std::string> notes;
    Vec3 point{0};
    int stays = 0;
    // Runs inside the callback, after the note is stored, so a test can change the scene while
    // contacts are being reported.
    Action reaction;

private:
    void Note(std::string note) {
        notes.push_back(std::move(note));
        if (reaction) reaction();
    }
};

GameObject& At(std::string name, Vec3 position) {
    GameObject& object = Scene::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    return object;
}

/// Its top is at a height of 0.
GameObject& Table() {
    GameObject& table = At("Table", {0, -0.5f, 0});
    table.Add<BoxCollider>({.size = {20, 1, 20}});
    return table;
}

Rigidbody& Cube(Vec3 position, Rigidbody::Setup setup = {}) {
    GameObject& cube = At("Cube", position);
    cube.Add<BoxCollider>();
    return cube.Add<Rigidbody>(setup);
}

/// A lumpy pebble about 0.6 wide.
Rigidbody& Toy(Vec3 position) {
    std::vector<Vec3> points(100);
    // The points are drawn from the shared random stream, so the shape of a toy depends on how
    // many draws came before it.
    for (Vec3& point : points) point = Random::OnUnitSphere() * Vec3(0.3f, 0.15f, 0.25f);
    GameObject& toy = At("Toy", position);
    toy.Add<HullCollider>({.points = points});
    return toy.Add<Rigidbody>();
}

/// A valley along z, with its floor at the origin and its rims at x = ±2, y = 2.
std::shared_ptr<const Mesh> Valley() {
    std::vector<Vertex> vertices;
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        // The vertices come in pairs along z: 0 and 1 on the left rim, 2 and 3 on the floor line,
        // 4 and 5 on the right rim. The indices below make two triangles for each slope.
        for (const float z : {-2.0f, 2.0f}) vertices.push_back({.position = {x, std::abs(x), z}});
    }
    return std::make_shared<Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
}

Vec3 PositionOf(const Component& component) {
    return component.GetTransform().Position();
}

class PhysicsTest : public RuntimeTest {
protected:
    bool ComesToRest(const std::vector<Rigidbody*>& bodies) {
        // A body that was just made has no velocity yet and would pass for resting, so it gets a
        // few frames to start falling.
        StepFrames(3);
        // The exact comparison needs a body at rest to report zero and not a small remainder.
        const auto rests = [](const Rigidbody* body) { return body->Velocity() == Vec3(0); };
        return StepUntil([&] { return std::ranges::all_of(bodies, rests); }, 8);
    }
};

TEST_F(PhysicsTest, ABodyLandsOnItsScaledChildCollidersTellsBothSidesOnceAndRests) {
    auto& table = Table().Add<Witness>();
    GameObject& sledge = At("Sledge", {3, 1, 0});
    sledge.GetTransform().SetLocalScale(0.5f);
    // Under the scale of 0.5 the runners' centres lie 0.5 below the sledge and their half height
    // is 0.25. The sledge therefore rests at 0.5 + 0.25 = 0.75.
    for (const float x : {-1.0f, 1.0f}) sledge.AddChild("Runner", {x, -1, 0}).Add<BoxCollider>();
    auto& body = sledge.Add<Rigidbody>({.bounciness = 0});
    auto& witness = sledge.Add<Witness>();

    ASSERT_TRUE(ComesToRest({&body}));
    EXPECT_THAT(PositionOf(body), IsNear({3, 0.75f, 0}, 0.02f));
    // One report for each runner, since each is a collider of its own. Without bounce neither
    // lifts off to hit again.
    EXPECT_THAT(witness.notes, ElementsAre("hit Table", "hit Table"));
    EXPECT_THAT(table.notes, ElementsAre("hit Sledge", "hit Sledge"));
    EXPECT_NEAR(witness.point.y, 0, 0.05f);
}

TEST_F(PhysicsTest, ARestingBodyWakesWhenPushedOrWhenItsSupportGoes) {
    GameObject& table = Table();
    Rigidbody& cube = Cube({0, 0.5f, 0});
    ASSERT_TRUE(ComesToRest({&cube}));
    cube.AddForce({200, 0, 0});
    // The push shows in the velocity at once, before any step: 200 for a step of 0.02 s adds 4 at
    // a mass of 1.
    EXPECT_THAT(cube.Velocity(), IsNear({4, 0, 0}));
    ASSERT_TRUE(ComesToRest({&cube}));
    EXPECT_GT(PositionOf(cube).x, 1);

    // The top sinks from 0 to -1, so the cube must wake, fall and rest with its centre at -0.5.
    table.GetTransform().SetPosition({0, -1.5f, 0});
    ASSERT_TRUE(ComesToRest({&cube}));
    EXPECT_NEAR(PositionOf(cube).y, -0.5f, 0.02f);
    table.Get<Collider>()->SetEnabled(false);
    StepSeconds(1);
    // A free fall of one second covers about 5, from -0.5 to near -5.5. A cube left asleep would
    // stay where it is.
    EXPECT_LT(PositionOf(cube).y, -4);
}

TEST_F(PhysicsTest, WritingTheTransformTeleportsAndAKinematicBodyRidesItsParent) {
    Rigidbody& cube = Cube({0, 0, 0});
    StepSeconds(1);
    cube.GetTransform().SetPosition({7, 0, 0});
    runtime->Step(0.02f);
    // A teleport keeps the speed gained so far: at about -10, one step of 0.02 s moves the cube
    // down by 0.2.
    EXPECT_THAT(PositionOf(cube), IsNear({7, -0.2f, 0}, 0.01f));
    EXPECT_NEAR(cube.Velocity().y, -10, 0.25f);

    Transform& hand = At("Hand", {0, 0, 0}).GetTransform();
    cube.SetKinematic(true);
    // The local position has to be set after the parent, because taking a parent keeps the world
    // pose and changes the local one.
    cube.GetTransform().SetParent(hand).SetLocalPosition(kUp);
    hand.SetPosition({1, 2, 3});
    StepSeconds(1);
    // The hand's (1, 2, 3) plus one up, compared exactly: a kinematic body takes its place from
    // the parent and gathers no error or fall.
    EXPECT_EQ(PositionOf(cube), Vec3(1, 3, 3));
    EXPECT_EQ(cube.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, BodiesSpawnedAtOnePointPartGentlyAndTheSameWayEachRun) {
    const auto heap = [&] {
        // Both heaps must begin from the same state, the random stream included, or the toys would
        // differ in shape between runs.
        Restart();
        Table();
        std::vector<Rigidbody*> toys(10);
        for (Rigidbody*& toy : toys) toy = &Toy({0, 0.5f, 0});
        EXPECT_TRUE(ComesToRest(toys));
        std::vector<Vec3> places;
        for (const Rigidbody* toy : toys) places.push_back(PositionOf(*toy));
        return places;
    };
    const std::vector<Vec3> places = heap();
    for (const Vec3& place : places) {
        // Toys thrown apart by their overlap would land farther from the middle than 2.
        EXPECT_THAT(place, IsNear(Vec3(0), 2));
        EXPECT_GT(place.y, 0.1f);
        const auto isInsideIt = [&](Vec3 other) { return glm::distance(place, other) < 0.2f; };
        // The count of 1 is the toy itself, so no other centre lies within 0.2 of it.
        EXPECT_EQ(std::ranges::count_if(places, isInsideIt), 1);
    }
    // Exact equality: the same run must give the same floats, not just similar places.
    EXPECT_EQ(heap(), places);
}

TEST_F(PhysicsTest, AMeshIsHollowUntilItFalls) {
    Table();
    GameObject& mould = At("Mould", {0, 1, 0});
    mould.Add<MeshCollider>({.mesh = Valley()});
    auto& body = mould.Add<Rigidbody>({.isKinematic = true});
    // Off the middle, so that the ball meets a slope and has to roll down to the floor line.
    GameObject& ball = At("Ball", {0.3f, 3, 0});
    ball.Add<SphereCollider>();
    ASSERT_TRUE(ComesToRest({&ball.Add<Rigidbody>()}));
    // Between two slopes of 45 degrees a ball of radius 0.5 has its centre 0.5 * √2 = 0.71 above
    // the floor line, which is at 1. On a filled-in mesh it would lie higher.
    EXPECT_THAT(ball.GetTransform().Position(), IsNear({0, 1.71f, 0}, 0.1f));

    // The ball goes first, so that the mould falls alone.
    ball.Destroy();
    body.SetKinematic(false);
    StepSeconds(3);
    // Bounds are used instead of the position because the mould may tip over as it lands. Its
    // lowest point must be on the table top.
    EXPECT_NEAR(mould.Get<Collider>()->WorldBounds().min.y, 0, 0.05f);
}

TEST_F(PhysicsTest, ATriggerReportsToBothSidesWhenOneHasABody) {
    Table();
    GameObject& area = At("Area", {0, 1, 0});
    // The area reaches from -1 to 3 in height, so it overlaps the table as well as the cube, which
    // starts inside it.
    area.Add<BoxCollider>({.size = Vec3(4), .isTrigger = true});
    auto& areaSaw = area.Add<Witness>();
    Rigidbody& cube = Cube({0, 0.5f, 0});
    auto& cubeSaw = cube.GetObject().Add<Witness>();
    ASSERT_TRUE(ComesToRest({&cube}));
    EXPECT_THAT(std::exchange(areaSaw.notes, {}), ElementsAre("enter Cube")) << "and nothing of the static table";
    // The cube overlaps the area from the start and is told of that before it lands.
    EXPECT_THAT(std::exchange(cubeSaw.notes, {}), ElementsAre("enter Area", "hit Table"));

    const int staysBefore = areaSaw.stays;
    for (int step = 0; step < 10; ++step) runtime->Step(0.02f);
    // One stay for each physics step, though the cube is at rest and may be asleep.
    EXPECT_EQ(areaSaw.stays - staysBefore, 10);

    const Ref<Collider> collider = cube.GetObject().Get<Collider>();
    // Turning kinematic and then into a trigger while inside must cause neither an exit nor a
    // second enter.
    cube.SetKinematic(true);
    collider->SetTrigger(true);
    StepFrames(3);
    EXPECT_THAT(areaSaw.notes, IsEmpty()) << "it never left";
    // Switching off and on forgets the overlap without an exit, so the cube is reported as
    // entering anew.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    StepFrames(3);
    // The cube now spans 2.1 to 3.1 in x and the area ends at 2, which leaves a gap of 0.1.
    cube.GetTransform().SetPosition({2.6f, 2, 0});
    StepFrames(3);
    EXPECT_THAT(areaSaw.notes, ElementsAre("enter Cube", "exit Cube"));
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatIsStillToBeReported) {
    GameObject& table = Table();
    // Equal heights make both cubes land in the same step, so one hit is still waiting when the
    // first is reported.
    const Ref<GameObject> cubes[] = {Cube({-2, 1, 0}).GetObject(), Cube({2, 1, 0}).GetObject()};
    auto& witness = table.Add<Witness>();
    witness.reaction = [&] {
        for (const Ref<GameObject>& cube : cubes) cube->DestroyImmediate();
    };
    StepSeconds(1);
    // The reaction to the first hit destroys both cubes, and the second hit is dropped. Only the
    // table's collider is left.
    EXPECT_THAT(witness.notes, ElementsAre("hit Cube"));
    EXPECT_EQ(Physics::BodyCount(), 0);
    EXPECT_EQ(Physics::ColliderCount(), 1);
}

TEST_F(PhysicsTest, CastsSeeEveryKindOfColliderAsItIsNow) {
    const Ray down{{0, 10, 0}, -kUp};
    const auto namesOf = [](const std::vector<RaycastHit>& hits) {
        std::string names;
        for (const RaycastHit& hit : hits) names += fmt::format("{} {:.1f}, ", hit.object->Name(), hit.distance);
        return names;
    };
    Table().SetLayer(Layer{3});
    // The ray starts inside both of these, and a cast doesn't report a collider it starts in.
    At("Around", down.origin).Add<SphereCollider>();
    At("Around", down.origin).Add<BoxCollider>();
    At("Valley", {1, 1, 0}).Add<MeshCollider>({.mesh = Valley()});
    At("Gem", {0, 4, 0}).Add<HullCollider>({.points = {kUp, -kUp, kRight, -kRight, kForward, -kForward}});
    GameObject& ball = At("Ball", {9, 7, 0});
    ball.Add<SphereCollider>({.isTrigger = true});
    // The gem's tip is at 5. The ray meets the valley at its local x = -1, which is 1 up from a
    // floor at 1, so at a height of 2. The table top is at 0.
    EXPECT_EQ(namesOf(Physics::RaycastAll(down)), "Gem 5.0, Valley 8.0, Table 10.0, ");
    // The box is 1 wide and its lower face starts at 9.5. It touches the valley first at local x =
    // -1.5, a height of 2.5, hence 7.0.
    EXPECT_EQ(namesOf(Physics::BoxCastAll(Bounds::Around(down.origin, Vec3(1)), -kUp)),
              "Gem 4.5, Valley 7.0, Table 9.5, ");

    ball.GetTransform().SetPosition({0, 7, 0}).SetLocalScale(2);
    // Scaled by 2 the ball has a radius of 1 and its top at 8. No step runs in between, so a query
    // must pick up transform changes itself; it also hits triggers.
    EXPECT_THAT(Physics::Raycast(down)->point, IsNear({0, 8, 0}, 0.01f));
    ball.SetActive(false);
    // With the ball inactive the nearest hit is the gem at 5.0, just out of reach.
    EXPECT_FALSE(Physics::Raycast(down, 4.9f));
    // The mask lets the ray pass the gem and the valley and reach the table.
    EXPECT_EQ(Physics::Raycast(down, 50, MaskOf(Layer{3}))->normal, kUp);
}

TEST_F(PhysicsTest, FindsTheClosestPoint) {
    GameObject& object = At("Shapes", {0, 1, 0});
    // The turn lays the box's long side along z and the scale doubles it: half sizes 1, 1 and 2
    // around (0, 1, 0). The ball's centre goes to (0, 3, 0) with a radius of 1.
    object.GetTransform().SetEulerAngles({0, 90, 0}).SetLocalScale(2);
    const Collider& box = object.Add<BoxCollider>({.size = {2, 1, 1}});
    const Collider& ball = object.Add<SphereCollider>({.center = kUp});
    EXPECT_THAT(box.ClosestPoint({9, 9, 9}), IsNear({1, 2, 2}));
    EXPECT_THAT(ball.ClosestPoint({5, 3, 0}), IsNear({1, 3, 0}));
    // A point inside is returned as it is. A z of 1.5 is inside only if the rotation was taken
    // into account.
    EXPECT_EQ(box.ClosestPoint({0.5f, 1, 1.5f}), Vec3(0.5f, 1, 1.5f));
    EXPECT_EQ(ball.ClosestPoint({0.5f, 3, 0}), Vec3(0.5f, 3, 0));
}

}  // namespace
