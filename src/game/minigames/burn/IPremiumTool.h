#pragma once

#include "engine/scene/Scene.h"

/// A part of a level that can be given a finer object to work with.
class IPremiumTool {
public:
    virtual void SwapToPremiumTool(const Template& tool) = 0;

protected:
    ~IPremiumTool() = default;
};
