/*
 * Fills a card's star holder with one star for each tier of its prop, each time the card is
 * enabled. The work waits for a fixed update and for the game's initialization, because it needs
 * the settings and the prop data.
 */
#include "game/props/slider/StarsController.h"

#include "game/data/GameConfig.h"
#include "game/data/IItemData.h"
#include "game/flow/GameController.h"
#include "game/foundation/TransformExtensions.h"
#include "game/props/ResourcesController.h"
#include "sdk/runtime/CoroutineController.h"

void StarsController::Initialize() {
    // Cleared first, or enabling a card again would add a second set of stars.
    ClearStars();
    const Ref<IItemData> card = GetObject().Get<IItemData>();
    if (!card || !GameConfig::ShowTierStars()) return;
    const PropData* prop = ResourcesController::Instance()->GetPropData(card->ItemID());
    if (!prop) return;

    for (int star = 0; star < prop->Tier(); ++star)
        _setup.data.GetStar(prop->Rank(), _setup.starsParent->GetTransform());
    _setup.starsParent->SetActive(true);
}

void StarsController::ClearStars() {
    TransformExtensions::RemoveAllChildren(_setup.starsParent->GetTransform());
}

void StarsController::OnEnable() {
    // Stays hidden if Initialize returns early.
    _setup.starsParent->SetActive(false);
    CoroutineController::DoAfterFixedUpdate(
        this, [this] { GameController::DoAfterInitialized(this, [this] { Initialize(); }); });
}
