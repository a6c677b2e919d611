#pragma once

#include "sdk/ads/AdFormatDriver.h"
#include "sdk/ads/AdSettings.h"

/// Loads the banner, with a growing delay after each failure, and shows or hides it as last asked.
class BannerDriver : public AdFormatDriver {
public:
    BannerDriver(AdEvents& events, BannerAdSettings settings) : AdFormatDriver(events), _settings(settings) {}

    bool IsReady() const { return _loaded; }
    bool IsVisible() const { return _visible; }
    /// Seconds before the next try.
    int RequestDelay() const;

    /// These two take effect when the banner has loaded, if it has not yet.
    void Start();
    void ToggleVisibility(bool show);

    void Show();
    void Hide();

private:
    void ListenAndLoad() override;
    void Load() { Network().LoadBanner(_settings.Position); }
    void OnLoaded();
    void OnLoadFailed(const SdkError& error);

    BannerAdSettings _settings;
    int _failCount = 0;
    bool _loaded = false;
    bool _showOnLoad = false;
    bool _visible = false;
};
