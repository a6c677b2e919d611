#pragma once

#include "game/data/TierStarsData.h"

/// Shows a card's tier as stars in the colour of its rank, where the remote settings ask for that.
class StarsController : public Component {
public:
    struct Setup {
        Ref<GameObject> starsParent;
        TierStarsData data;
    };

    explicit StarsController(Setup setup) : _setup(std::move(setup)) {}

    void Initialize();
    void ClearStars();

private:
    void OnEnable() override;

    Setup _setup;
};
