#pragma once

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/runtime/ZorbLog.h"

/// Base of the ad wrapper's three drivers, each of which loads and shows one format.
class AdFormatDriver : public Tracked {
public:
    static constexpr ZorbLog kLog{"ZorbAd", DebugLevels::Debug};

    explicit AdFormatDriver(AdEvents& events) : _events(events) {}
    virtual ~AdFormatDriver() = default;

    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }
    /// Begins to load, once, if the format is switched on.
    void LoadIfActive();

protected:
    static AdMediation& Network() { return ExternalSdk<AdMediation>::Get(); }
    static void WarnOf(const SdkError& error);
    static AdNetworkResult ResultOf(const SdkError& loadError);

    virtual void ListenAndLoad() = 0;

    AdEvents& _events;

private:
    bool _active = false;
    bool _loading = false;
};
