#pragma once

#include "sdk/gamemaster/ZorbGmControllerBase.h"

/// The game-master controller that this game puts in its scene.
class ZorbGmController : public ZorbGmControllerBase {
public:
    explicit ZorbGmController(Setup setup)
        : ZorbGmControllerBase(std::move(setup), {"ZorbGmController", DebugLevels::Debug}) {}
};
