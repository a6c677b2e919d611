/*
 * Fills the cards from the pack before the view opens, and keeps the result at failure until
 * CloseWith records the player's choice.
 */
#include "game/meta/packs/BubbleItemPackPopup.h"

#include "game/meta/ItemPackPopupParams.h"
#include "game/meta/packs/ItemPackElement.h"

void BubbleItemPackPopup::Open(const std::shared_ptr<PopupParams>& params) {
    SetIsSuccess(false);
    ItemPackElement::Fill(_setup.itemPackElements, dynamic_cast<const ItemPackPopupParams&>(*params).Pack);
    PopupView::Open(params);
}

void BubbleItemPackPopup::CloseWith(bool success) {
    SetIsSuccess(success);
    ClosePopup();
}
