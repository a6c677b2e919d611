/*
 * Builds a row of toy cards in the order of a remote list, then selects one whenever the row is
 * enabled. Initialize makes the cards, while OnEnable starts a routine that waits until they
 * exist, subscribes to their clicks and picks a first toy. A selection takes effect a frame later:
 * the outline moves to the card, SelecetedItemChanged is raised and the slider scrolls there.
 * OnDisable hides the outline and drops the subscription.
 */
#include "game/tryfidgets/panel/TryFidgetsItemPanelController.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/LinearLayout.h"
#include "game/tryfidgets/FidgetInterstitial.h"

namespace {

// The text before an entry's first colon is the name, and an entry without a colon is dropped:
// "Cube:3,Ball,Star:1" gives Cube and Star.
std::vector<std::string> GetRemoteOrder(TryFidgetObjectType kind) {
    std::vector<std::string> names;
    for (const std::string& entry : Split(TryFidgetsResourcesController::GetRemoteDataString(kind), ',')) {
        if (const size_t colon = entry.find(':'); colon != std::string::npos) names.push_back(entry.substr(0, colon));
    }
    return names;
}

ObjectDataWrappers GetOrdered(const ObjectDataWrappers& objects, const std::vector<std::string>& names) {
    ObjectDataWrappers ordered;
    for (const std::string& name : names) {
        const auto isNamed = [&](const auto& object) { return object->Data().Name() == name; };
        // A name that no object bears, or that several share, is passed over here. The loop below
        // still brings such objects in.
        if (std::ranges::count_if(objects, isNamed) == 1) ordered.push_back(*std::ranges::find_if(objects, isNamed));
    }
    // What the list did not place keeps its given order, so A, B, C with the names C, X become C,
    // A, B.
    for (const auto& object : objects) {
        if (std::ranges::find(ordered, object) == ordered.end()) ordered.push_back(object);
    }
    return ordered;
}

}  // namespace

ObjectDataWrappers TryFidgetsItemPanelController::OrderedObjects(const ObjectDataWrappers& objects) {
    // The first object's kind picks the list for the whole row, so a row must hold a single kind.
    // An empty row has no front() to ask.
    return objects.empty() ? objects : GetOrdered(objects, GetRemoteOrder(objects.front()->ObjectType()));
}

void TryFidgetsItemPanelController::Initialize(const ObjectDataWrappers& objects) {
    const Placement inRow{.parent = _setup.sliderController->HorizontalLayoutGroup().GetTransform(), .active = false};
    for (const auto& object : OrderedObjects(objects)) {
        GameObject& card = Scene::Instantiate("Fidget", _setup.element, inRow);
        _elements.emplace_back(card.Get<TryFidgetItemElementBehaviour>())->Initialize(object);
        card.SetActive(true);  // Only now, as its locks ask for the toy when they wake.
    }
}

void TryFidgetsItemPanelController::Dispose() {
    for (const auto& element : _elements) element->Dispose();
}

void TryFidgetsItemPanelController::OnDisable() {
    _setup.selectionOutline->GetObject().SetActive(false);
    TryFidgetItemElementBehaviour::Clicked().UnsubscribeAll(this);
}

Routine TryFidgetsItemPanelController::SelectFirstUnlocked() {
    // At least a frame, since a tab control that wakes shows and hides its pages before it settles on one.
    const auto hasElements = [this] { return !_elements.empty(); };
    co_await Wait::Until(hasElements);
    TryFidgetItemElementBehaviour::Clicked().Subscribe(this, &TryFidgetsItemPanelController::OnElementSelected);

    const auto unlocked = std::ranges::find_if(
        _elements, [](const auto& element) { return element->UnlockStatus() == UnlockType::Unlocked; });
    // With every toy still locked the first card is taken, which exists because of the wait above.
    const Ref<TryFidgetItemElementBehaviour> first = unlocked == _elements.end() ? _elements.front() : *unlocked;
    if (first->ItemID().IsEmpty()) co_return;
    OnElementSelected(*first);
    co_await Wait::PhysicsStep();
    first->Click();
}

void TryFidgetsItemPanelController::OnElementSelected(TryFidgetItemElementBehaviour& element) {
    // The card is held by a Ref and checked again, since it may be gone by the next frame.
    After(Wait::Frame(), [this, element = Ref<TryFidgetItemElementBehaviour>(element)] {
        if (!element) return;
        SetSelectedObject(*element);
        MoveSliderToElement(element);
    });
    TryFidgetInterstitial();
}

void TryFidgetsItemPanelController::SetSelectedObject(TryFidgetItemElementBehaviour& element) {
    _setup.selectionOutline->SetParent(element.GetTransform());
    _setup.selectionOutline->GetTransform().SetAsFirstSibling();
    _setup.selectionOutline->GetObject().SetActive(true);
    SelecetedItemChanged.Raise(element.ItemID());
}

void TryFidgetsItemPanelController::MoveSliderToElement(Ref<TryFidgetItemElementBehaviour> element) {
    const auto found = std::ranges::find(_elements, element);
    if (found == _elements.end()) return;
    _setup.sliderController->ScrollRect()->StopMovement();
    // The place in _elements serves as the slider's index, so cards must be stored in the order in
    // which they were put in the row.
    _setup.sliderController->MoveSliderToIndex(static_cast<int>(found - _elements.begin()));
}
