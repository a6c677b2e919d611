#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// One poured drop. The blend shape of the mesh on its object draws it out from the spout down to the mould.
class PopItSoapLiquidBehaviour : public Component {
public:
    static constexpr float kFallSeconds = 0.2f;

    void Animate();
    /// Once, when the pour stops before this drop has reached the mould.
    void CutOff();
    bool HasLanded() const { return _landed; }

    Event<> Landed;
    Event<> CutOffBeforeLanding;

private:
    void Start() override { Animate(); }

    bool _landed = false;
    bool _cutOff = false;
};
