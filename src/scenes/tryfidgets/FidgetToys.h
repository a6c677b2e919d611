#pragma once

#include "game/tryfidgets/catalogue/TryFidgetsResourcesController.h"

/// The sandbox's toys, from data/try_fidgets.json. Each template sizes its model to fill the stage.
struct FidgetToys {
    /// Those under a path such as "TryFidgets/PopIt". Until a remote list says otherwise, only the first is free.
    static ObjectDataList Load(const std::string& path);
};
