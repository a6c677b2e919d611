#pragma once

/// The keys of the screens that the SDK itself opens or knows of.
struct CommonContentTypes {
    static constexpr char kMainMenuPanel[] = "MainMenuPanel";
    static constexpr char kUpdateRequiredPopup[] = "UpdateRequiredPopup";
    static constexpr char kLoadingOverlay[] = "LoadingOverlay";
    static constexpr char kNoInternetOverlay[] = "NoInternetOverlay";
    static constexpr char kIDFAAuthorizationOverlay[] = "IDFAAuthorizationOverlay";
};

struct AdContentTypes {
    static constexpr char kAdsNotReadyOverlay[] = "AdsNotReadyOverlay";
    static constexpr char kConsentOverlay[] = "ConsentOverlay";
};
