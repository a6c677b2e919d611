/*
 * Covers the skin shop, where a roulette hands out table and floor skins, and the debug keys that
 * open the shop and the surprise box. Skins are checked twice over: by the number stored as
 * unlocked, and by whether an object in the level wears the active one.
 */
#include "engine/visuals/MeshRenderer.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/meta/skins/SkinBehaviour.h"
#include "game/meta/skins/SkinController.h"
#include "game/meta/skins/SkinShopPanel.h"
#include "game/props/ResourcesController.h"
#include "game/ui/panels/MainMenuPanel.h"
#include "play/PlayTest.h"
#include "sdk/gamemaster/PlayerNames.h"

namespace {

class SkinShopTest : public PlayTest {
protected:
    void Spin() {
        Press("Accept");
        driver->Wait(4);
        // The way back is blocked while the roulette runs, so `Back` turning up again marks the
        // end of a spin.
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->FindTarget("Back").has_value(); })) << "still blocked";
    }

    /// Whether something in the level shows the active skin's texture.
    static bool IsWorn(SkinTarget target) {
        const SkinData& skin = *ResourcesController::Instance()->GetSkin(SkinController::ActiveSkin(target));
        return std::ranges::any_of(Scene::FindAll<SkinBehaviour>(), [&](const Ref<SkinBehaviour>& wearer) {
            // A skin's thumbnail is also the texture its wearers use, so comparing the two is
            // enough.
            return wearer->GetObject().Get<MeshRenderer>()->GetMaterial().texture == skin.SkinThumbnail;
        });
    }
};

// One table skin is owned at the start, so five spins make 6 only if no prize is drawn twice.
// After that `Accept` is gone. The floor has a single skin left to win, which makes 2.
TEST_F(SkinShopTest, TheRouletteGivesEverySkinOnceAndTheyLastARestart) {
    LaunchInLevel("Trade", R"({"rouletteStepCount":0,"miniGameEnabled":false})");
    Press("Skins");
    for (int spin = 0; spin < 5; ++spin) Spin();
    EXPECT_FALSE(driver->FindTarget("Accept"));
    Press("Floor");
    Spin();
    Press("Back");
    EXPECT_TRUE(Play(1).front().won);

    Restart();
    EXPECT_EQ(PlayerData::UnlockedTableSkins().Count(), 6);
    EXPECT_EQ(PlayerData::UnlockedGroundSkins().Count(), 2);
    EXPECT_TRUE(IsWorn(SkinTarget::Table));
    EXPECT_TRUE(IsWorn(SkinTarget::Ground));
}

TEST_F(SkinShopTest, ThePrizeIsGivenEvenIfTheShopClosesDuringTheRoulette) {
    LaunchInLevel("Trade");
    Press("Skins");
    // Closes the shop at the roulette's first change of state, before the prize has been shown.
    // The subscription fires once, so the end of the roulette does not switch panels again.
    SkinShopPage::RouleteAnimationStateChange().SubscribeOnce(
        Scene::Find<SkinShopPanel>(Search::IncludeInactive), [] { Scene::Find<SkinShopPanel>()->SwitchToMainPanel(); });
    Press("Accept");
    driver->Wait(8);
    EXPECT_EQ(driver->Panel(), "MainMenuPanel");
    EXPECT_EQ(PlayerData::UnlockedTableSkins().Count(), 2);
    EXPECT_TRUE(IsWorn(SkinTarget::Table));
}

TEST_F(SkinShopTest, NeitherALockedCellNorAKeyGivesAnything) {
    LaunchInLevel("Trade");
    // These are the debug keys; without the debug option they must do nothing, even on the main
    // menu.
    driver->Type("ad");
    driver->Wait(1);
    EXPECT_EQ(driver->Popup(), "");
    EXPECT_EQ(driver->Panel(), "MainMenuPanel");

    const Guid worn = PlayerData::ActiveTableSkin();
    Press("Skins");
    driver->Wait(0.5f);
    int cells = 0;
    for (const auto& [name, point] : driver->Targets()) {
        if (name != "Skin") continue;
        driver->Tap(point);
        ++cells;
    }
    // Guards the loop: without cells to tap, the check below would pass for nothing.
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(PlayerData::ActiveTableSkin(), worn);
}

TEST_F(SkinShopTest, TheDebugKeysActOnlyOnTheMainMenuAlone) {
    options.debug = true;
    LaunchInLevel("Trade", R"({"surpriseBoxLevelInterval":0,"miniGameEnabled":false})");
    Press("Settings");
    Press("Name");
    const std::string settings = driver->Popup();
    // A drawn name may fill the field, which would turn the keys away; emptied, it has room for them whatever the name.
    driver->Type(std::string(PlayerNames::kLongest, '\b'));
    // The same two letters that act as keys later must end up as text while the field is being
    // edited, and Enter must close neither the popup nor the panel.
    driver->Type("ad");
    EXPECT_TRUE(Shows("ad"));
    driver->Type("\n");
    EXPECT_EQ(driver->Panel(), "MainMenuPanel");
    EXPECT_EQ(driver->Popup(), settings);
    Press("Close");
    driver->Wait(1);
    EXPECT_EQ(driver->Popup(), "");

    const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
    level->Complete(true, 0);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Panel() == GameContentTypes::kGameOverPanel; }));
    driver->Type("da");
    EXPECT_EQ(driver->Panel(), GameContentTypes::kGameOverPanel);
    // `level` turns false once its object is destroyed, so this waits for the old level to be
    // gone.
    EXPECT_TRUE(PlayUntil([&] { return !level; })) << "the level never ended";

    ASSERT_TRUE(driver->WaitUntil([&] { return MainMenuPanel::IsShownAlone(); }));
    // The keys are tried one at a time with a return in between, as each opens something that
    // covers the menu and so turns the other away.
    driver->Type("d");
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Panel() == GameContentTypes::kSkinShopPanel; }));
    Press("Back");
    ASSERT_TRUE(driver->WaitUntil([&] { return MainMenuPanel::IsShownAlone(); }));
    driver->Type("a");
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Popup() == GameContentTypes::kSurpriseBoxPopup; }));
}

}  // namespace
