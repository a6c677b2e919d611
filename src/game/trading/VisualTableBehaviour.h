#pragma once

#include "game/trading/TableBehaviour.h"

/// Gives a table that is only looked at the buttons and the paint of the real one.
class VisualTableBehaviour : public Component {
public:
    struct Setup {
        std::vector<Ref<GameObject>> sphereButtons;  ///< Of both sides; inactive until chosen.
        std::vector<Ref<GameObject>> squareButtons;
        TableTop top;
    };

    explicit VisualTableBehaviour(Setup setup) : _setup(std::move(setup)) {}

private:
    void Awake() override;

    Setup _setup;
};
