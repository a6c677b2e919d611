#pragma once

#include <string>

struct NimbJsonUtility {
    /// Makes a JSON text the only member of an object. Neither argument is checked or escaped.
    static std::string WrapAsObject(const std::string& rootPropertyName, const std::string& value) {
        return "{ \"" + rootPropertyName + "\": " + value + " }";
    }
};
