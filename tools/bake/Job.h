#pragma once

#include <functional>
#include <string>
#include <vector>

/// The making of one or two baked files from one source.
struct Job {
    std::string source;                ///< The file to blame when it fails.
    std::vector<std::string> outputs;  ///< Paths within the baked folder.
    std::string recipe;                ///< Everything that the outputs depend on, apart from the baker's own code.
    /// The bytes of each output. Without it, the recipe itself is the one output.
    std::function<std::vector<std::string>()> make;
};
