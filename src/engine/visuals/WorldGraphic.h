#pragma once

#include "engine/scene/Component.h"

class WorldPainter;

/// Something flat and unlit in the world. These are blended over the meshes, the farthest object first.
class WorldGraphic : public Component {
public:
    virtual void Paint(WorldPainter& painter) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
