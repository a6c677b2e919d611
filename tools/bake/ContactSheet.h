#pragma once

#include <filesystem>

#include "bake/BakeCache.h"
#include "bake/picture/Picture.h"

/// A labelled grid of models and icons, for looking them over.
class ContactSheet {
public:
    struct Setup {
        std::vector<std::string> names;  ///< "toys/duck", "toys", "icons/coin", or a path to a recipe or folder.
        std::filesystem::path font;
        int tileSize = 256;     ///< Pixels.
        bool allViews = false;  ///< Also each model's side, back and light mesh.
    };

    /// Throws if a name matches nothing, or a recipe is bad.
    static Picture Draw(const std::vector<Job>& jobs, const BakeCache& cache, const Setup& setup);
};
