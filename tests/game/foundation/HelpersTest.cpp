/*
 * Exercises the small helpers that game code shares: delayed start-up actions, cooldowns, random
 * picks, geometry, colours, text markup and debug drawing. Most checks call a helper directly and
 * compare its result with a value worked out by hand. The late actions also need a running game
 * master with a player id, so that test switches the simulated device offline and online to decide
 * when they may run.
 */
#include "engine/physics/Colliders.h"
#include "engine/visuals/DebugLines.h"
#include "game/foundation/ColorExtensions.h"
#include "game/foundation/CooldownService.h"
#include "game/foundation/GizmosExtensions.h"
#include "game/foundation/ImageExtensions.h"
#include "game/foundation/LateInitializeHelper.h"
#include "game/foundation/ListExtensions.h"
#include "game/foundation/MathExtensions.h"
#include "game/foundation/RichTextExtensions.h"
#include "game/foundation/TransformExtensions.h"
#include "game/foundation/VectorExtensions.h"
#include "game/foundation/WeightedRandomHelper.h"
#include "support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using HelpersTest = ServiceTest;

TEST_F(HelpersTest, LateActionsWaitForThePlayerIdAndRunInOrder) {
    GameObject& stays = Scene::Create("Stays");
    GameObject& withdraws = Scene::Create("Withdraws");
    GameObject& dies = Scene::Create("Dies");
    std::vector<int> ran;
    for (int number = 0; const GameObject* source : {&stays, &withdraws, &dies, &withdraws}) {
        LateInitializeHelper::DoAfterLateInitialize(source, [&ran, n = number++] { ran.push_back(n); });
    }
    // The actions are numbered stays 0, withdraws 1, dies 2, withdraws 3. One removal takes out
    // the earliest entry of its source, so 1 goes and 3 remains, while 2 is dropped with its
    // destroyed object.
    LateInitializeHelper::RemoveFromBuffer(withdraws);
    dies.Destroy();

    platform.device.online = false;
    StartGameMaster();
    EXPECT_TRUE(ran.empty());
    platform.device.online = true;
    ASSERT_TRUE(StepUntil(ZorbGm::IsInitialized));
    // Once the player id is known an action runs within the call itself: 9 is expected with no
    // step in between.
    LateInitializeHelper::DoAfterLateInitialize(stays, [&] { ran.push_back(9); });
    EXPECT_THAT(ran, ElementsAre(0, 3, 9));
}

TEST_F(HelpersTest, ACooldownFinishesOneStepAfterCrossingZero) {
    CooldownService service;
    int finished = 0;
    service.CreateCooldown("dash", 1, true, 2)->OnCooldownFinished.Subscribe(Owner::Run(), [&] { ++finished; });
    // A name that is in use gives back nothing, and the running cooldown keeps its own length
    // instead of taking the 9.
    EXPECT_FALSE(service.CreateCooldown("dash", 9, true));
    for (const bool counting : {true, true, false, false}) {
        // At a rate of 2 each step takes off 0.8, so the time left goes 1, 0.2, -0.6. The second
        // step still counts as running, the third finds the time below zero and finishes, and the
        // fourth must not raise the event again.
        service.Update(0.4f);
        EXPECT_EQ(service.CheckCooldownState("dash"), counting);
        EXPECT_EQ(finished, counting ? 0 : 1);
    }
}

TEST_F(HelpersTest, RandomPicksFollowTheirWeightsAndShufflesReachEveryOrder) {
    struct Prize {
        float Weight() const { return weight; }
        float weight;
    };
    const std::vector<Prize> prizes{{1}, {0}, {3}};
    std::map<float, int> picks;
    std::set<std::string> orders;
    for (int draw = 0; draw < 2000; ++draw) {
        // Picks are counted under their weight, which works because the three weights differ.
        ++picks[WeightedRandomHelper::GetRandom(prizes).weight];
        std::string order = "abc";
        ListExtensions::Shuffle(order);
        orders.insert(order);
    }
    EXPECT_EQ(picks[0], 0);
    // Weight 3 out of a total of 4 gives 1500 of 2000 draws. The standard deviation is about 19,
    // so 80 leaves room for four of them.
    EXPECT_NEAR(picks[3], 1500, 80);
    EXPECT_EQ(orders.size(), 6u);
    // With a total weight of zero there is nothing to pick, and the same holds for an empty list
    // below; both throw instead of returning a default.
    EXPECT_THROW(WeightedRandomHelper::GetRandom(std::vector<Prize>{{0}}), std::logic_error);
    EXPECT_THROW(ListExtensions::GetRandomElement(std::vector<int>()), std::out_of_range);
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector{1, 2, 3}, [](int n) { return n == 2; }), 2);
}

TEST_F(HelpersTest, GeometryFindsNearestPointsAndCrossings) {
    // The distances are 2, 1 and 1, and of the two equal ones the earlier index wins. An empty
    // list has no index to give, hence the -1 below.
    EXPECT_EQ(VectorExtensions::Closest(Vec3(0), std::vector<Vec3>{kUp * 2.0f, kRight, kForward}), 1);
    EXPECT_EQ(VectorExtensions::Closest(Vec3(0), std::vector<Vec3>()), -1);
    EXPECT_EQ(VectorExtensions::SignedDiference(Vec3(0), {3, 9, 0}, {1, 0, 0}), -2);
    EXPECT_EQ(MathExtensions::TryGetIntersectionPoint(Vec3(0), kRight, {2, 0, 5}, kForward), Vec3(2, 0, 0));
    // Raised by one unit, the second line passes over the first without meeting it, so there is no
    // point to return.
    EXPECT_FALSE(MathExtensions::TryGetIntersectionPoint(Vec3(0), kRight, {2, 1, 5}, kForward));
    // Layer numbers wrap at 32, so 63 looks at bit 31.
    EXPECT_TRUE(LayerMaskExtensions::Contains(1u << 31, 63));
}

TEST_F(HelpersTest, AParentMovesToItsChildrensBottomWithoutThem) {
    Transform& parent = Scene::Create("Parent").GetTransform().SetLocalScale(2);
    const Template crate = [](GameObject& object) { object.Add<BoxCollider>({}); };
    // A space of 4 by 2 by 1 around (10, 5, 0) is split into two crates along x. Each measures 2
    // by 2 by 1, whatever the parent's scale of 2, with centres at x = 9 and x = 11. Their
    // underside is at y = 5 - 1 = 4, where the parent must land without shifting them.
    const auto crates = ParentExtensions::FillWithObject({4, 2, 1}, crate, {10, 5, 0}, {2, 1, 1}, parent);
    TransformExtensions::PutParentToChildrenBottom(parent);
    EXPECT_LT(glm::distance(parent.Position(), Vec3(10, 4, 0)), 0.05f);
    EXPECT_LT(glm::distance(crates.at(1)->GetTransform().Position(), Vec3(11, 5, 0)), 0.001f);
    EXPECT_EQ(crates[1]->GetTransform().WorldScale(), Vec3(2, 2, 1));
}

TEST_F(HelpersTest, ColoursReadAndWriteAsText) {
    // A channel above 1 is clamped to FF, and a half is cut down, not rounded: 127.5 becomes 7F.
    EXPECT_EQ(ColorExtensions::ToRGBAHex({2, 0.5f, 0, 1}), "#FF7F00FF");
    EXPECT_EQ(ColorExtensions::HexToColor("0xFF000080"), Color::Hex(0xFF0000, 128 / 255.0f));
    for (const char* bad : {"#FFF", "FFGG00", ""}) EXPECT_ANY_THROW(ColorExtensions::HexToColor(bad)) << bad;
    // Hex digits gain a leading #, a known name is kept as written whatever its case, and an
    // unknown one leaves the text without a tag.
    EXPECT_EQ(RichTextExtensions::Color("x", "abc"), "<color=#abc>x</color>");
    EXPECT_EQ(RichTextExtensions::Color("x", "Red"), "<color=Red>x</color>");
    EXPECT_EQ(RichTextExtensions::Color("x", "pink"), "x");
}

TEST_F(HelpersTest, GizmosDrawInTheScopesColourUnlessGivenOne) {
    const ColorScope scope(kBlack);
    GizmosExtensions::DrawArrow(Vec3(1), Vec3(0));
    GizmosExtensions::DrawLine(Vec3(0), kUp, kWhite);
    GizmosExtensions::DrawBounds({Vec3(0), Vec3(2)});
    // The arrow of zero length adds nothing, the line adds one and the box twelve edges, so the
    // white line comes first.
    ASSERT_EQ(DebugLines::Current().size(), 13u);
    EXPECT_EQ(DebugLines::Current()[0].color, kWhite);
    for (const DebugLines::Line& edge : std::span(DebugLines::Current()).subspan(1)) {
        EXPECT_EQ(edge.color, kBlack);
        EXPECT_EQ(glm::distance(edge.from, edge.to), 2);
    }
}

}  // namespace
