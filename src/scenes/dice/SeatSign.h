#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// A mascot and a name that tell whose half of the duel's table this is. It dances while that side has the turn.
class SeatSign : public Component {
public:
    struct Setup {
        std::string mascot;  ///< A model.
        std::string name;
        Color outline;
    };

    explicit SeatSign(Setup setup) : _setup(std::move(setup)) {}

    void SetInTurn(bool inTurn);

private:
    void OnAttached() override;

    Setup _setup;
};
