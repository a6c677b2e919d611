#pragma once

#include <map>

#include "game/data/OwnedObjectData.h"
#include "game/tryfidgets/toys/BaseTryFidgetsGameController.h"

class TryFidgetItemElementBehaviour;
class TryFidgetTabPage;
class TryFidgetsTabControlElement;

using ControllersDictionary = std::map<TryFidgetObjectType, Ref<BaseTryFidgetsGameController>>;

/// Keeps the toy controller of the open tab current, and hands it the toys that the player picks.
class TryFidgetsGameController : public Tracked {
public:
    struct Setup {
        ControllersDictionary controllers;  ///< One for every kind.
        Vec3 fidgetSpawnPosition{0};
    };

    explicit TryFidgetsGameController(Setup setup) : _setup(std::move(setup)) {}

    Ref<BaseTryFidgetsGameController> CurrentController() const { return _currentController; }

    /// The subscriptions last as long as this object.
    void RegisterEvents(TryFidgetsTabControlElement& tabs);
    void Dispose();

private:
    void SetCurrentController(TryFidgetTabPage& page);
    void LoadGame(TryFidgetObjectType kind);
    void OnSelectedObjectChanged(TryFidgetItemElementBehaviour& element);

    Setup _setup;
    Ref<BaseTryFidgetsGameController> _currentController;
};
