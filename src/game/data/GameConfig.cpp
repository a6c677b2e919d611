/*
 * Keeps the remote variables in one registry per variable type and makes each on its first
 * request, so later calls with the same key get the same object. It also turns the star ratio text
 * into fractions, with fallbacks for empty and malformed text.
 */
#include "game/data/GameConfig.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/Strings.h"

namespace {

constexpr int kDefaultStarPercent = 10;
constexpr int kDefaultStarCount = 3;

template <class Remote>
struct Registry {
    // Each variable has its own allocation, so references already handed out stay valid when the
    // map grows. The map holds only views of its keys, so their text must outlive it.
    std::unordered_map<std::string_view, std::unique_ptr<Remote>> variables;
};

// A variable that is made after the remote settings arrived takes its value from them at once.
template <class Remote, class T>
Remote& Setting(std::string_view key, T defaultValue) {
    // A new key gets an empty pointer here, which the next line fills; the default is ignored once
    // the variable exists.
    std::unique_ptr<Remote>& variable = Slot<Registry<Remote>>().variables[key];
    if (!variable) variable = std::make_unique<Remote>(std::string(key), defaultValue);
    return *variable;
}

}  // namespace

std::vector<float> GameConfig::GetStarRatioData(const RemoteString& starRatioData) {
    std::vector<float> ratios;
    for (const std::string& piece : Split(starRatioData.Value(), ',')) {
        // Empty pieces add no ratio: "5,,30" gives just 0.05 and 0.30.
        if (piece.empty()) continue;
        const std::optional<int> percent = ParseInt(piece);
        if (!percent) {
            Log::Warning("Number parse error. Message '" + piece + "' is not a whole number.");
            // One bad piece discards the ratios read so far: "5,x,30" gives three zeros, whereas
            // an empty text gives 0.1 three times.
            return std::vector<float>(kDefaultStarCount, 0);
        }
        ratios.push_back(static_cast<float>(*percent) / 100);
    }
    if (ratios.empty()) ratios.assign(kDefaultStarCount, kDefaultStarPercent / 100.0f);
    return ratios;
}

RemoteBool& GameConfig::Bool(std::string_view key, bool defaultValue) {
    return Setting<RemoteBool>(key, defaultValue);
}

RemoteInt& GameConfig::Int(std::string_view key, int defaultValue) {
    return Setting<RemoteInt>(key, defaultValue);
}

RemoteFloat& GameConfig::Float(std::string_view key, float defaultValue) {
    return Setting<RemoteFloat>(key, defaultValue);
}

RemoteString& GameConfig::Text(std::string_view key, const char* defaultValue) {
    return Setting<RemoteString>(key, defaultValue);
}
