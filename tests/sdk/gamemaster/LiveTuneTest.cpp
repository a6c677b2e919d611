/*
 * Feeds the live tuning made-up frame rates and checks which quality levels it applies and stores.
 * StartTuned() begins a fresh run with a scripted reply, RunAt() supplies the frames to be
 * measured, and SnapshotAt() asks for a further measurement that can move the quality again. The
 * stored quality survives the restart inside StartTuned(), so a test that wants a new measurement
 * has to delete it first.
 */
#include "engine/core/Json.h"
#include "sdk/gamemaster/ZorbGmLiveTune.h"
#include "support/ServiceTest.h"

namespace {

using testing::ElementsAre;

class LiveTuneTest : public ServiceTest {
protected:
    void StartTuned(const Json& remoteQuality = nullptr) {
        Restart();
        platform.display = {};
        applied.clear();
        scripted["/initialize"] = {.status = 200,
                                   .body = WriteJson({{"ServerReturnCode", 0},
                                                      {"playerId", 42},
                                                      {"gameSettings", R"({"liveTuneEnabled": true})"},
                                                      {"qualitySetting", remoteQuality}})};
        AddGameMaster();
        ZorbGm::LiveTune().QualitySettingsApplied.Subscribe(Owner::Run(),
                                                            [this](int quality) { applied.push_back(quality); });
    }

    void RunAt(int fps, int seconds = 5) {
        // The step length sets the frame rate: 25 fps for 5 seconds is 125 steps of 0.04 seconds.
        for (int frame = 0; frame < fps * seconds; ++frame) runtime->Step(1.0f / static_cast<float>(fps));
    }

    void SnapshotAt(int fps) {
        ZorbGm::LiveTune().TakeSnapshot(1, true);
        RunAt(fps);
    }

    std::vector<int> applied;
};

TEST_F(LiveTuneTest, PrefersTheStoredQualityThenTheServicesThenAMeasurement) {
    StartTuned();
    RunAt(50);
    EXPECT_THAT(applied, ElementsAre());

    StartTuned("broken");
    RunAt(20);
    EXPECT_THAT(applied, ElementsAre(4));

    // The service's -3 is raised to the lowest level, 1. That it counts at all shows that the 4
    // measured in the run before was not stored.
    StartTuned("-3");
    RunAt(20);
    EXPECT_THAT(applied, ElementsAre(1));
    EXPECT_EQ(platform.display.resolution, glm::ivec2(540, 960));

    platform.preferences.SetInt("qualitySetting", 7);
    StartTuned(4);
    RunAt(20);
    EXPECT_THAT(applied, ElementsAre(7));
    EXPECT_EQ(platform.display.resolution, glm::ivec2(900, 1600));
    EXPECT_TRUE(ZorbGm::LiveTune().IsTuningCompleted());
}

TEST_F(LiveTuneTest, SnapshotsLowerTheQualityUntilThatStopsHelpingAndSettleOnTheBest) {
    StartTuned();
    RunAt(25);
    ASSERT_THAT(applied, ElementsAre(5));

    SnapshotAt(42);
    SnapshotAt(35);  // Low enough at this quality to halve the target, which it then meets.
    EXPECT_THAT(applied, ElementsAre(5, 4));
    EXPECT_EQ(platform.preferences.GetInt("qualitySetting"), 4);
    // Only the first digit of the rate is compared, so a measured 24.9 passes as well as 25.
    EXPECT_THAT(EncodeForm(RequestsTo("/performance").at(0).form), testing::HasSubstr("qualitySetting=4&initialFps=2"));

    platform.preferences.Delete("qualitySetting");
    StartTuned();
    RunAt(44);
    SnapshotAt(41);
    SnapshotAt(35);  // A little worse: going back meets a quality that was measured before.
    EXPECT_THAT(applied, ElementsAre(8, 7, 10));
    EXPECT_EQ(platform.preferences.GetInt("qualitySetting"), 10);
}

TEST(FpsSamplerTest, LeavesHitchesOutButNeverEverything) {
    EXPECT_THAT(ZorbGmFpsSampler::SkipOutliers(std::vector{60.f, 59.f, 4.f, 61.f}, 1), ElementsAre(60, 59, 61));
    // Both values are equally far from their mean of 15, so a tight limit rejects both. The full
    // list comes back then, not an empty one.
    EXPECT_THAT(ZorbGmFpsSampler::SkipOutliers(std::vector{10.f, 20.f}, 0.5), ElementsAre(10, 20));
}

}  // namespace
