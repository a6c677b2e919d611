#pragma once

#include "sdk/ads/AdFormatDriver.h"

/// Keeps one interstitial loaded and shows it on request.
class InterstitialDriver : public AdFormatDriver {
public:
    using AdFormatDriver::AdFormatDriver;

    bool IsReady() const { return Network().IsInterstitialReady(); }
    /// Whether one will be shown, a physics step from now.
    bool Start();

private:
    void ListenAndLoad() override;
    void OnReady();
    void OnLoadFailed(const SdkError& error);
    void OnShowSucceeded();
    void OnShowFailed(const SdkError& error);
    void OnClosed();

    bool _showPending = false;
};
