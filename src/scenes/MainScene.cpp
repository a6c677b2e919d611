/*
 * Assembles the game's main scene and hands it to the engine as three steps: one before the scene,
 * one that fills the root object, and one after it. The first sets up logging, the SDK and the
 * level templates. The second adds the controllers, then the input, screens and room under the
 * same root. Later builders lean on what earlier ones left there, so the order of the calls is
 * part of the code's meaning.
 */
#include "scenes/MainScene.h"

#include "engine/ui/Canvas.h"
#include "engine/visuals/Camera.h"
#include "game/data/GameContentTypes.h"
#include "game/flow/CrossfadeBehaviour.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/flow/InterstitialController.h"
#include "game/flow/PopupPriorityController.h"
#include "game/props/ResourcesController.h"
#include "scenes/Levels.h"
#include "scenes/hud/CoinHud.h"
#include "scenes/hud/DebugPanel.h"
#include "scenes/hud/SaveNoticeCards.h"
#include "scenes/hud/TutorialHints.h"
#include "scenes/inventory/Inventory.h"
#include "scenes/kit/Kit.h"
#include "scenes/leaderboard/LeaderboardScene.h"
#include "scenes/popit/PopItCatalogue.h"
#include "scenes/popit/PopItViews.h"
#include "scenes/room/MetaRoom.h"
#include "scenes/screens/MainPanels.h"
#include "scenes/screens/PackScreens.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/SettingsScreen.h"
#include "scenes/screens/SurpriseBoxScreen.h"
#include "scenes/sdk/SdkScene.h"
#include "scenes/skins/SkinShop.h"
#include "scenes/trade/PropTemplates.h"
#include "scenes/trade/TradeLevels.h"
#include "scenes/tryfidgets/FidgetScreens.h"
#include "scenes/tryfidgets/FidgetStage.h"
#include "sdk/gamemaster/ZorbGmController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

// The root must already have a child named "Dimming" with a Graphic, since it is looked up here
// and used at once. That is why this can't simply move to the top of BuildScene.
void BuildCrossfade(GameObject& root) {
    constexpr Color kCover = Color::Hex(0x8A5CF5);
    // Both colours are the same violet and differ only in alpha, so a fade between them changes
    // the opacity and never passes through another hue.
    Panels::Sheet(Canvas::Create(root, "Crossfade", CanvasOrder::kCrossfade), kCover)
        .GetObject()
        .Add<CrossfadeBehaviour>({
            .uiBlackenImage = root.GetTransform().Find("Dimming")->GetObject().Get<Graphic>(),
            .openColor = kCover,
            .closeColor = kCover.WithAlpha(0),
        });
}

// Panels and popups are registered as a content type with its builder function, so a new one needs
// both. The coin display and the tutorial hints are built directly under the root instead.
void BuildScreens(GameObject& root) {
    CoinHud::Build(root);
    BuildTutorialHints(root);

    Screens::AddPanel(GameContentTypes::kLoadingPanel, BuildLoadingPanel);
    Screens::AddPanel(GameContentTypes::kMainMenuPanel, BuildMainMenuPanel);
    Screens::AddPanel(GameContentTypes::kInGamePanel, BuildInGamePanel);
    Screens::AddPanel(GameContentTypes::kGameOverPanel, BuildGameOverPanel);

    Screens::AddPopup(GameContentTypes::kSettingsPopup, BuildSettingsPopup);
    Screens::AddPopup(GameContentTypes::kItemPack, BuildItemPackPopup);
    Screens::AddPopup(GameContentTypes::kPremiumPopItPopup, PopItViews::BuildPremiumPopup);
    Screens::AddPopup(GameContentTypes::kBubbleItemPackPopup, BuildBubbleItemPackPopup);
}

/// Components wake in the order they are built in. GameController loads the save, so all that reads it comes after.
void BuildScene(GameObject& root, const SceneSettings& settings) {
    // Comes first, so the service's address and the account are in place before GameController
    // wakes.
    root.AddChild("GameMaster")
        .Add<ZorbGmController>({
            .serviceUrl = settings.serviceUrl,
            .account = GameMasterAccount::FromEnvironment(),
        });
    root.AddChild("Camera").Add<Camera>({.clearColor = Color::Hex(0xA4E8F5)});
    // The controllers share this one object, which BuildMetaRoom is also given further down.
    GameObject& game = root.AddChild("Game");
    // Must stay ahead of the other controllers on this object, because they may read the save that
    // it loads.
    game.Add<GameController>();
    game.Add<InterstitialController>();
    game.Add<PopupPriorityController>();
    game.Add<InGameController>({});
    game.Add<PopItController>(PopItCatalogue::Read());
    game.Add<ResourcesController>(
        {.buildProp = BuildProp, .propDropParticle = BuildPropDropEffect, .skins = LoadSkins()});

    Screens::BuildNavigation(root);
    SdkScene::Build(root, SdkSettings::FromEnvironment(settings.dataDir));
    BuildGameInput(root);
    BuildInventory(root);
    BuildCrossfade(root);
    FidgetStage::Build(root);
    BuildScreens(root);
    FidgetScreens::Build();
    BuildLeaderboard(root);
    BuildSurpriseBox(root, settings.debug);
    BuildSkinShop(root, settings.debug);
    BuildMetaRoom(root, game);
    BuildTableEffects(root);
    BuildSaveNotice(root);
    // Added last, when everything else in the scene has been built, and only in debug mode.
    if (settings.debug) BuildDebugPanel(root);
}

// Logging is set first, so that the SDK's own preparation already runs in the chosen mode.
void BeforeScene(const SceneSettings& settings) {
    ZorbLog::SetDebugModeOn(settings.debug);
    SdkScene::BeforeScene();
    RegisterLevels();
}

}  // namespace

// The first two closures capture the settings by value: they run after this function has returned,
// when the caller's object may be gone. The last step needs no settings, so the function is passed
// as it is.
StartUp MainScene(const SceneSettings& settings) {
    return {
        .beforeScene = [=] { BeforeScene(settings); },
        .buildScene = [=](GameObject& root) { BuildScene(root, settings); },
        .afterScene = SdkScene::AfterScene,
    };
}
