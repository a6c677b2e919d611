#pragma once

#include "engine/scene/Component.h"

/// The root of the room: shows and hides it, and decides on every entry whether a pet is offered.
class MetaGameBehaviour : public Component {
public:
    struct Setup {
        Ref<GameObject> visualTable;
        Ref<GameObject> cam;  ///< Carries the room's virtual camera.
        Ref<GameObject> environment;
        Ref<GameObject> bloom;  ///< The halos around the room's lights.
    };

    explicit MetaGameBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// On leaving, the environment stays until the camera has blended away from it.
    void Activate(bool entered);

    /// The action runs once the camera is at rest.
    void ToggleMetaGameCamera(bool live, Action onBlended = {});
    void ToggleEnvironment(bool shown);
    void ToggleTable(bool shown);
    void ToggleBloom(bool shown);
    /// Offers a pet on a run's first entry, and then at the remote interval.
    void ShowPetPopup();

private:
    Routine WaitForBlend(Action onBlended);

    Setup _setup;
    int _petPopupCounter = 0;  ///< Entries since the last offer.
    bool _firstPopupShow = false;
};
