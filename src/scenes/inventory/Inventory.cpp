/*
 * Sets up the inventory's part of the scene: the catcher of world input, the controllers, the tray
 * on a canvas of its own, and the popup for a purchase the player can't afford. The controllers
 * sit on a plain object beside the tray's canvas, so they stay active while the tray is hidden.
 * The popup is not built here; its builder is registered with `Screens` under its content type.
 */
#include "scenes/inventory/Inventory.h"

#include "engine/ui/Canvas.h"
#include "game/foundation/InputController.h"
#include "game/meta/unlocks/NotEnoughCoinPopup.h"
#include "game/meta/unlocks/ShopController.h"
#include "game/props/ItemController.h"
#include "game/props/PlayerPropController.h"
#include "game/props/slider/InventoryPanelController.h"
#include "game/ui/inventory/InventoryPanel.h"
#include "scenes/inventory/Tray.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/RewardedButtons.h"
#include "scenes/screens/Screens.h"

namespace {

// Lays out the dialog from top to bottom and then hands its changeable parts to
// `NotEnoughCoinPopup`, which has to come last because it takes references to all of them.
void BuildNotEnoughCoinPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.title = "Not enough coins", .size = {920, 1120}, .closable = false});
    Shape& well = Panels::Well(dialog.body, Place::Top({0, -385}, {760, 490}));
    Panels::Burst(well, Place::Sized(Vec2(490)));
    // Picture and price start empty, since they depend on the toy that was asked for; the popup
    // gets both by reference.
    Image& picture = Labels::Icon(well, Place::Sized(Vec2(420)), "");
    const auto price = Labels::CoinAmount(well, Place::Bottom({0, 8}, {420, 84}), "");
    Labels::Paragraph(dialog.body, Place::Top({0, -735}, {780, 90}), "Watch a video and it's yours!");

    // Positions are centres: this button covers 165 to 325 above the bottom and the decline text
    // 46 to 146, so 19 units part them.
    auto& video = RewardedButtons::Make(dialog.body, Place::Bottom({0, 245}, Buttons::kDialogSize),
                                        {.text = "Get it free", .reason = "notEnoughCoin"});
    const auto loseIt =
        Buttons::Decline(dialog.body, "Decline", Place::Bottom({0, 96}, Buttons::kDeclineSize), "No thanks");
    // The video button goes in twice, as the plain button to press and as the behaviour that runs
    // the rewarded video.
    screen.Add<NotEnoughCoinPopup>({.btnClaim = video.RewardedButton(),
                                    .btnLoseIt = loseIt.button,
                                    .rewardedButton = video,
                                    .picture = picture,
                                    .price = price.amount});
}

}  // namespace

void BuildGameInput(GameObject& root) {
    GameObject& input = Canvas::Create(root, "GameInput", CanvasOrder::kWorldInput).GetObject();
    input.Add<Image>({.color = kClear});
    // The full-size clear sheet is what the pointer hits; the controller is told which object that
    // is.
    input.Add<InputController>({.raycastCatcher = Panels::Sheet(input, kClear).GetObject()});
}

void BuildInventory(GameObject& root) {
    GameObject& controllers = root.AddChild("Inventory");
    controllers.Add<PlayerPropController>();
    controllers.Add<ItemController>();
    controllers.Add<ShopController>();

    Canvas& canvas = Canvas::Create(root, "Tray", CanvasOrder::kTray);
    // `Tray::Build` returns an inactive panel, so the controller that shows it can't live on the
    // tray itself.
    controllers.Add<InventoryPanelController>(
        {.inventoryPanel = Tray::Build(canvas.GetObject()), .panelsRaycaster = canvas});
    Screens::AddPopup(GameContentTypes::kNotEnoughCoinPopup, BuildNotEnoughCoinPopup);
}
