#pragma once

#include "game/props/slider/CategorizedItemsSliderController.h"
#include "game/tryfidgets/panel/TryFidgetItemElementBehaviour.h"

class RectTransform;

/// The sandbox's rows scroll just as the tray's do.
using TryFidgetsItemSliderController = CategorizedItemsSliderController;

/// One kind's row of cards. It picks a toy whenever it is shown, and frames the card of the toy in play.
class TryFidgetsItemPanelController : public Component {
public:
    struct Setup {
        Ref<TryFidgetsItemSliderController> sliderController;
        Template element;
        Ref<RectTransform> selectionOutline;  ///< Anchored to fit any card that is made its parent.
    };

    explicit TryFidgetsItemPanelController(Setup setup) : _setup(std::move(setup)) {}

    /// As their kind's remote list names them, followed by those that it leaves out.
    static ObjectDataWrappers OrderedObjects(const ObjectDataWrappers& objects);

    void Initialize(const ObjectDataWrappers& objects);
    void Dispose();

    Event<Guid> SelecetedItemChanged;

private:
    void OnEnable() override { StartRoutine(SelectFirstUnlocked()); }
    void OnDisable() override;

    Routine SelectFirstUnlocked();
    void OnElementSelected(TryFidgetItemElementBehaviour& element);
    void SetSelectedObject(TryFidgetItemElementBehaviour& element);
    void MoveSliderToElement(Ref<TryFidgetItemElementBehaviour> element);

    Setup _setup;
    std::vector<Ref<TryFidgetItemElementBehaviour>> _elements;
};
