#pragma once

#include <vector>

#include "engine/scene/Scene.h"

class PopItSoapLiquidBehaviour;

/// The spout of the soap pot.
class PopItSoapPotBehaviour : public Component {
public:
    struct Setup {
        Ref<Transform> pouringPoint;
        Template drop;  ///< It has to remove itself.
    };

    explicit PopItSoapPotBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Lets one drop go. It becomes a sibling of the pot, so that it stays behind when that moves.
    void InstantiateLiquid();
    /// Ends the stream: the drops still falling from the spout let go of it, so none hangs there once the pot has
    /// tilted back or left.
    void StopPouring();

private:
    Setup _setup;
    std::vector<Ref<PopItSoapLiquidBehaviour>> _falling;
};
