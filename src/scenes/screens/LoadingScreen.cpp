/*
 * Builds the loading screen: a backdrop, the game's title, a parade of toys and a caption.
 */
#include "engine/ui/Canvas.h"
#include "game/ui/panels/LoadingPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ToyParade.h"
#include "scenes/screens/MainPanels.h"
#include "scenes/screens/Screens.h"

void BuildLoadingPanel(GameObject& screen) {
    // At 170 it covers the panels and the HUD, but popups at 200 still show above it.
    screen.Add<Canvas>({.sortingOrder = CanvasOrder::kLoading});
    Panels::Backdrop(screen, {0, 0});
    Labels::Title(screen, Place::Center({0, 470}, {960, 260}), "Swapsies", 200);
    AddToyParade(screen, {0, 0}, "toys/rainbow", "toys/duck", "toys/avocado");
    Labels::Outlined(screen, Place::Center({0, -520}, {600, 90}), "Loading...", TextSize::kHeading);
    screen.Add<LoadingPanel>();
}
