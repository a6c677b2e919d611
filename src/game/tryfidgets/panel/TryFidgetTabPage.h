/*
 * Gives the three kinds of toy one page behaviour; the subclasses only fix the kind, the hint and
 * its text. Open and Close serve the tab interface, while TryFidgetsController calls Initialize
 * and Dispose.
 */
#pragma once

#include "game/tryfidgets/panel/TryFidgetsItemPanelController.h"
#include "game/ui/tabs/BaseTabControlElement.h"
#include "game/ui/tutorials/TutorialType.h"

class TryFidgetProgressBarBehaviour;

/// The sandbox's page for one kind of toy: its cards, its hint and its reward bar.
class TryFidgetTabPage : public Component, public ITabView {
public:
    struct Setup {
        Ref<TryFidgetsItemPanelController> itemPanelController;
        Ref<TryFidgetProgressBarBehaviour> progressBarBehaviour;
    };

    TryFidgetObjectType ObjectType() const { return _objectType; }

    // Call before the tab control starts, so that the first page opened already has its cards.
    void Initialize(TryFidgetsObjectsController& objectsController);
    void Dispose();
    void Open() override;
    // Deactivation also drops a hint that Open has queued but not yet played.
    void Close() override { GetObject().SetActive(false); }

protected:
    // The kind is set here once and never changes, as the cards, the selection mark and
    // TryFidgetsGameController's choice of controller all follow from it.
    TryFidgetTabPage(Setup setup, TryFidgetObjectType objectType, TutorialType hint, std::string hintText)
        : _setup(std::move(setup)), _objectType(objectType), _hint(hint), _hintText(std::move(hintText)) {}

private:
    std::shared_ptr<ObjectDataWrapper> Wrap(std::shared_ptr<BaseObjectData> data,
                                            TryFidgetsObjectsController& objectsController) const;
    void OnSelectedItemChanged(Guid id);
    void PlayTutorial();
    void OpenProgressBar();

    Setup _setup;
    TryFidgetObjectType _objectType;
    TutorialType _hint;
    std::string _hintText;
};

class PopItTabPage : public TryFidgetTabPage {
public:
    explicit PopItTabPage(Setup setup)
        : TryFidgetTabPage(std::move(setup), TryFidgetObjectType::PopIt, TutorialType::TapToPop, "") {}
};

class ScaleObjectTabPage : public TryFidgetTabPage {
public:
    // Shares DragToRotate with the spinner's page; only the text tells the two hints apart.
    explicit ScaleObjectTabPage(Setup setup)
        : TryFidgetTabPage(std::move(setup), TryFidgetObjectType::ScaleObject, TutorialType::DragToRotate,
                           "Drag to Scale") {}
};

class FidgetSpinnerTabPage : public TryFidgetTabPage {
public:
    explicit FidgetSpinnerTabPage(Setup setup)
        : TryFidgetTabPage(std::move(setup), TryFidgetObjectType::FidgetSpinner, TutorialType::DragToRotate,
                           "Drag to Rotate") {}
};
