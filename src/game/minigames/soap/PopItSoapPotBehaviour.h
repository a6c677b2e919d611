#pragma once

#include "engine/scene/Scene.h"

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

private:
    Setup _setup;
};
