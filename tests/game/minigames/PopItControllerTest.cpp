#include "game/minigames/popit/PopItController.h"

#include <set>

#include "support/RuntimeTest.h"

namespace {

using PopItControllerTest = RuntimeTest;

/// Told apart by their gloss.
std::vector<Material> Numbered(int count) {
    std::vector<Material> materials;
    for (int number = 0; number < count; ++number) materials.push_back({.gloss = static_cast<float>(number)});
    return materials;
}

TEST_F(PopItControllerTest, TheSharedBackgroundCursorNeverOvershootsTheShorterList) {
    auto& catalogue =
        Scene::Create("").Add<PopItController>({.backgrounds = Numbered(5), .diceBackgrounds = Numbered(3)});
    std::vector<float> shuffled;
    for (int level = 0; level < 4; ++level) shuffled.push_back(catalogue.GetNormalBackground().gloss);
    EXPECT_EQ(std::set(shuffled.begin(), shuffled.end()).size(), 4u);

    EXPECT_EQ(catalogue.GetDiceBackground().gloss, 0);
    EXPECT_EQ(catalogue.GetDiceBackground().gloss, 1);
    EXPECT_EQ(catalogue.GetNormalBackground().gloss, shuffled[2]);
}

TEST_F(PopItControllerTest, TheBotGetsEveryHandBeforeAnyRepeats) {
    PopItController::Setup setup;
    for (const Material& material : Numbered(4)) setup.handOrder.push_back({.material = material});
    auto& catalogue = Scene::Create("").Add<PopItController>(setup);
    for (int draw = 0; draw < 3; ++draw) {
        std::set<float> hands;
        for (int duel = 0; duel < 4; ++duel) hands.insert(catalogue.DrawBotHand().material.gloss);
        EXPECT_EQ(hands.size(), 4u);
    }
}

}  // namespace
