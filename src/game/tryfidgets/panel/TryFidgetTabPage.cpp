/*
 * Runs one kind's page. Initialize wraps the kind's catalogue entries for the card panel; Open
 * then activates the page, asks for its hint and shows or hides the reward bar. A pick reported by
 * the panel moves the selection mark in the player's data.
 */
#include "game/tryfidgets/panel/TryFidgetTabPage.h"

#include "game/data/GameConfig.h"
#include "game/data/GameContentTypes.h"
#include "game/tryfidgets/panel/TryFidgetProgressBarBehaviour.h"
#include "game/ui/tutorials/TutorialController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

void TryFidgetTabPage::Initialize(TryFidgetsObjectsController& objectsController) {
    // Subscribed first, so a pick made while the panel initialises still moves the mark.
    _setup.itemPanelController->SelecetedItemChanged.Subscribe(this, &TryFidgetTabPage::OnSelectedItemChanged);
    ObjectDataWrappers objects;
    for (const auto& data : objectsController.GetObjectDataList(_objectType)) {
        objects.push_back(Wrap(data, objectsController));
    }
    _setup.itemPanelController->Initialize(objects);
}

void TryFidgetTabPage::Dispose() {
    _setup.itemPanelController->Dispose();
    _setup.itemPanelController->SelecetedItemChanged.UnsubscribeAll(this);
}

void TryFidgetTabPage::Open() {
    GetObject().SetActive(true);
    PlayTutorial();
    OpenProgressBar();
}

std::shared_ptr<ObjectDataWrapper> TryFidgetTabPage::Wrap(std::shared_ptr<BaseObjectData> data,
                                                          TryFidgetsObjectsController& objectsController) const {
    switch (_objectType) {
        case TryFidgetObjectType::PopIt: return std::make_shared<PopItObjectData>(data, objectsController);
        case TryFidgetObjectType::ScaleObject: return std::make_shared<ScaleObjectData>(data, objectsController);
        default: return std::make_shared<FidgetSpinnerObject>(data, objectsController);
    }
}

void TryFidgetTabPage::OnSelectedItemChanged(Guid id) {
    TryFidgetsObjectsController::ChangeSelectedItemForType(id, _objectType);
}

void TryFidgetTabPage::PlayTutorial() {
    // While another panel is active, its hint is neither stopped nor replaced.
    if (Nav::Panel().ActiveContentType() != GameContentTypes::kTryFidgetsPanel) return;
    TutorialController::Instance()->StopTutorialIfActive();
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        // Checked again, as the tab may have been switched meanwhile; a closed page must not put
        // its hint over the new one's.
        if (IsActiveAndEnabled()) TutorialController::Instance()->Play(_hint, _hintText);
    });
}

void TryFidgetTabPage::OpenProgressBar() {
    // While off, the bar does not listen to the toys, so no claim popup comes.
    _setup.progressBarBehaviour->GetObject().SetActive(GameConfig::NewInterstitialSystemEnabled());
}
