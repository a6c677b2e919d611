/*
 * Builds the main menu: the level text, a column of buttons at each side and the settings button.
 * A local setup collects the parts and both sets of column positions, and is moved into
 * MainMenuPanel at the end.
 */
#include "game/meta/skins/SkinController.h"
#include "game/ui/panels/MainMenuPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/leaderboard/LeaderboardScene.h"
#include "scenes/room/RoomScreens.h"
#include "scenes/screens/MainPanels.h"
#include "scenes/tryfidgets/FidgetScreens.h"

void BuildMainMenuPanel(GameObject& screen) {
    MainMenuPanel::Setup menu;
    menu.levelText = Labels::Outlined(screen, Place::Top({0, -86}, {420, 100}), "", TextSize::kHeading);

    // The buttons stand in a column at each side: beside the opponent, or higher up over a mini-game.
    const auto addColumn = [&](std::string name, float x) -> GameObject& {
        // Serves as the starting place and as the default target, so the column begins where that
        // target puts it. The upward target is 80 higher, at -360.
        const Vec2 lowered{x, -440};
        GameObject& column = Panels::Column(screen, Place::Top(lowered, {170, 380}), 20);
        column.SetName(std::move(name));
        const Ref<RectTransform> rect = column.Get<RectTransform>();
        menu.defaultElementTarget.elementTargets.push_back({rect, lowered, true});
        menu.upwardElementTarget.elementTargets.push_back({rect, {x, -360}, true});
        return column;
    };
    GameObject& left = addColumn("Left", -435);
    GameObject& right = addColumn("Right", 435);

    // Two buttons of 170 and the gap of 20 take 360 of the column's 380.
    menu.metaGameButton = AddRoomButton(left, Place::Sized({160, 170}));
    menu.tryFidgetButton = FidgetScreens::AddMenuButton(left, Place::Sized({160, 170}));
    AddLeaderboardButton(screen, right, Place::Sized({160, 170}));
    const ButtonParts skins = Buttons::Icon(right, "Skins", Place::Sized({160, 170}), "brush", Skins::kPink, "Skins");
    skins.button->Clicked.Subscribe(screen, SkinController::OpenSkinShopPanel);
    menu.skinMenuButton = skins.button->GetObject();

    const ButtonParts settings =
        Buttons::Icon(screen, "Settings", Place::TopRight({-90, -90}, Buttons::kIconSize), "gear");

    // The setup is moved away here, so addColumn, which writes into it, must not be called
    // afterwards.
    auto& panel = screen.Add<MainMenuPanel>(std::move(menu));
    settings.button->Clicked.Subscribe(&panel, &MainMenuPanel::OnSettingsButtonClick);
}
