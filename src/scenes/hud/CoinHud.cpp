/*
 * Builds the coin counter on its own canvas and creates flights of coins aimed at it. AddFlight
 * asks Counter for the target, so Build has to run first.
 */
#include "scenes/hud/CoinHud.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

void CoinHud::Build(GameObject& root) {
    const Anchoring left = Place::TopLeft({160, -86}, {270, 96});
    // Mirrors the left place, giving the counter a parent of equal size on either side.
    const Anchoring right = Place::TopRight({-160, -86}, {270, 96});

    GameObject& hud = Panels::Group(Canvas::Create(root, "Hud", CanvasOrder::kHud), "Coins");
    const Labels::Coins counter = Labels::CoinCounter(hud, left);
    hud.Add<CurrencyElement>({
        .currencyText = counter.amount,
        .coinContainer = counter.root->GetTransform(),
        .tweenLeftParent = Panels::Group(hud, "Left", left).GetTransform(),
        .tweenRightParent = Panels::Group(hud, "Right", right).GetTransform(),
        .coinTarget = counter.coin->GetTransform(),
    });
}

CurrencyElement& CoinHud::Counter() {
    // The search takes in inactive objects, so a hidden counter is found too; the result is
    // dereferenced unchecked.
    return *Scene::Find<CurrencyElement>(Search::IncludeInactive);
}

MovingCoinAnimator& CoinHud::AddFlight(UiParent parent, const Anchoring& place, int coins) {
    GameObject& flight = Panels::Group(parent, "CoinFlight", place);
    flight.Add<Canvas>({.sortingOrder = CanvasOrder::kFlyingCoins});
    MovingCoinAnimator::Setup setup{.targetPosition = Counter().CoinTarget()};
    for (int index = 0; index < coins; ++index) {
        // All coins start stacked in the middle of the flight's place.
        setup.coins.push_back(Labels::Icon(flight, Place::Sized({100, 100}), "coin").GetTransform());
    }
    return flight.Add<MovingCoinAnimator>(std::move(setup));
}
