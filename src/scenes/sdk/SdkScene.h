#pragma once

#include <filesystem>
#include <string>

class GameObject;

/// What the ads and the analytics need to know about the run.
struct SdkSettings {
    /// With the keys from SWAPSIES_AD_APP_KEY and SWAPSIES_ATTRIBUTION_KEY, where those are set.
    static SdkSettings FromEnvironment(std::filesystem::path dataDir);

    std::filesystem::path dataDir;  ///< Where the events are noted.
    std::string adAppKey = "placeholder";
    std::string attributionKey = "PlaceholderKey00000000";
};

/// Ads, consent and analytics with their local stand-ins, and the SDK's own screens: one function for each step of
/// start-up. The scene holds the game-master controller and the navigation before Build.
class SdkScene {
public:
    static void BeforeScene();
    static void Build(GameObject& root, const SdkSettings& settings);
    static void AfterScene();
};
