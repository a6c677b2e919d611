/*
 * Checks the approve button that plays a video, using a deal so poor that the opponent's own
 * judgement would refuse it. `decisions` then tells the two paths apart: `Approve` means the video
 * swayed the opponent, `Request` means it judged the deal as usual.
 */
#include "game/trading/RewardedApproveButtonBehaviour.h"

#include "engine/physics/Colliders.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/ParticleSystem.h"
#include "game/ui/RewardedButtonBehaviour3D.h"
#include "play/TradeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RewardedApproveButtonTest : public TradeTest {
protected:
    /// Lays a deal that the opponent would never take, and gives the player the button.
    BaseButtonBehaviour& SitDownToAHopelessDeal() {
        SitDownAlone();
        Put(*player, 150);
        Put(*opponent, 75000);
        // The opponent may act from here on, so its answer comes as soon as the player has
        // approved.
        opponent->SetCanPlay(true);

        GameObject& object = Scene::Create("Rewarded approve");
        // The button is assembled by hand on a bare object. The interstitial on press is off,
        // which leaves the rewarded video as the one ad in play.
        auto& button = object.Add<RewardedApproveButtonBehaviour>({
            .button = {.cap = object.Add<MeshRenderer>({.model = "table/round_approve"}),
                       .hitParticle = object.Add<ParticleSystem>({}),
                       .showInterstitialOnPress = false},
            .rewardedButton =
                object.Add<RewardedButtonBehaviour3D>({.collider = object.Add<BoxCollider>(), .reason = "approve"}),
        });
        button.SetOwner(player);
        return button;
    }
};

TEST_F(RewardedApproveButtonTest, AWatchedVideoMakesTheOpponentApproveToo) {
    SitDownToAHopelessDeal().Press(*player);
    ASSERT_TRUE(driver->WaitUntil([&] { return !exchanges.empty(); }));
    EXPECT_THAT(decisions, ElementsAre(TradeActionType::Approve));
}

TEST_F(RewardedApproveButtonTest, OfflineItIsAPlainApprovalOnceTheNoticeHasClosed) {
    BaseButtonBehaviour& button = SitDownToAHopelessDeal();
    driver->SetOnline(false);
    driver->Wait(2);
    button.Press(*player);
    driver->Wait(0.5f);
    // Still empty, because the approval is held back until the offline notice closes; `PlayUntil`
    // then lets the bot close it.
    EXPECT_THAT(decisions, IsEmpty());
    ASSERT_TRUE(PlayUntil([&] { return driver->Overlay().empty(); }));
    EXPECT_THAT(decisions, ElementsAre(TradeActionType::Request));
}

}  // namespace
