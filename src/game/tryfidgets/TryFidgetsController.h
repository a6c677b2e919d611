#pragma once

#include <optional>

#include "game/tryfidgets/TryFidgetsGameController.h"
#include "game/tryfidgets/catalogue/TryFidgetsObjectsController.h"

/// Wires the sandbox's catalogue, tabs and toys together on the first visit, and clears the stage after each.
class TryFidgetsController : public Component {
public:
    struct Setup {
        TryFidgetsGameController::Setup game;
        TryFidgetsResourcesController::Loader loadCatalogue;
    };

    explicit TryFidgetsController(Setup setup)
        : _loadCatalogue(std::move(setup.loadCatalogue)), _gameController(std::move(setup.game)) {}

private:
    void Awake() override;
    void OnDisable() override { Dispose(); }

    void Initialize();
    void Dispose();

    TryFidgetsResourcesController::Loader _loadCatalogue;
    TryFidgetsGameController _gameController;
    std::optional<TryFidgetsObjectsController> _objectsController;
    Ref<TryFidgetsTabControlElement> _tabControlElement;
};
