#pragma once

#include <string>

/// Makes names like "OtterWizard42", always shorter than the maximum length. Below 13 that may leave no room for a
/// second word, which throws.
///
/// The order of the words in data/name-words.json decides which name a seed gives.
class NameGenerator {
public:
    /// The same for a seed on every device.
    static std::string GenerateName(int maxLength, int seed);
    /// From the run's random source.
    static std::string GenerateName(int maxLength);
};
