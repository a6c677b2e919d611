#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Runtime.h"

/// What the scene has to know about the run it is built for.
struct SceneSettings {
    std::string serviceUrl;
    std::filesystem::path dataDir;
    bool debug = false;
};

/// The scene that lasts for the whole run, with the hooks before and after it.
StartUp MainScene(const SceneSettings& settings);
