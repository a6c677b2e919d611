/*
 * Turns two events into calls on one toy controller: a tab change swaps the controller, and a card
 * click replaces its toy.
 */
#include "game/tryfidgets/TryFidgetsGameController.h"

#include "game/tryfidgets/panel/TryFidgetsTabControlElement.h"

void TryFidgetsGameController::RegisterEvents(TryFidgetsTabControlElement& tabs) {
    TryFidgetItemElementBehaviour::Clicked().Subscribe(this, &TryFidgetsGameController::OnSelectedObjectChanged);
    tabs.TabChanged.Subscribe(this, &TryFidgetsGameController::SetCurrentController);
}

void TryFidgetsGameController::Dispose() {
    if (_currentController) _currentController->Dispose();
    _currentController = nullptr;
}

void TryFidgetsGameController::SetCurrentController(TryFidgetTabPage& page) {
    LoadGame(page.ObjectType());
}

void TryFidgetsGameController::LoadGame(TryFidgetObjectType kind) {
    // The old controller goes first; a kind without an entry then throws from at() with none
    // current.
    Dispose();
    _currentController = _setup.controllers.at(kind);
    _currentController->Initialize();
}

void TryFidgetsGameController::OnSelectedObjectChanged(TryFidgetItemElementBehaviour& element) {
    // After Dispose, or before a first tab, a click is ignored.
    if (!_currentController) return;
    _currentController->DestroyFidget();
    _currentController->CreateFidget(element.ObjectData().Data(), _setup.fidgetSpawnPosition);
}
