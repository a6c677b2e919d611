#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Marks an object in the world as something to press, so that the remote control can list it under its name.
class WorldTarget : public Component {
public:
    struct Setup {
        std::function<bool()> isAvailable;  ///< Empty for always.
    };

    explicit WorldTarget(Setup setup = {}) : _setup(std::move(setup)) {}

    bool IsAvailable() const { return IsActiveAndEnabled() && (!_setup.isAvailable || _setup.isAvailable()); }

private:
    Setup _setup;
};
