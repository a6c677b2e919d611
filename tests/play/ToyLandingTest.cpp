/*
 * Drops one toy of every kind onto the player's side of an otherwise empty table, and checks that
 * it settles upright near the spot.
 */
#include "play/TradeTest.h"

namespace {

using ToyLandingTest = TradeTest;

TEST_F(ToyLandingTest, EveryToyComesToRestOnTheTableTheRightWayUp) {
    SitDownAlone();
    for (const PropTemplate& kind : ResourcesController::Instance()->GetAllProps()) {
        PropBehaviour& toy = kind.Instantiate({.parent = referee->GetTransform(), .position = Vec3(0, 2.8f, -0.8f)});
        toy.Drop();
        driver->Wait(2);
        EXPECT_LT(Angle(toy.GetTransform().Up(), kUp), 15) << kind.Data().Model();
        EXPECT_LT(glm::distance(toy.GetTransform().Position(), Vec3(0, 2.4f, -0.8f)), 0.5f) << kind.Data().Model();
        // Clears the table, so that the next toy does not land on this one.
        toy.GetObject().Destroy();
    }
}

}  // namespace
