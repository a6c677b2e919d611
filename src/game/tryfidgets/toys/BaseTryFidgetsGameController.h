#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BaseObjectData;

class ITryFidgetController {
public:
    /// Starts to listen to the player.
    virtual void Initialize() = 0;
    virtual void CreateFidget(const BaseObjectData& item, Vec3 spawnPosition) = 0;
    /// Stops listening and takes the toy away.
    virtual void Dispose() = 0;

protected:
    ~ITryFidgetController() = default;
};

/// Puts toys of one kind on the stage, one at a time, and lets the player play with them.
class BaseTryFidgetsGameController : public Component, public ITryFidgetController {
public:
    virtual void DestroyFidget() = 0;
};
