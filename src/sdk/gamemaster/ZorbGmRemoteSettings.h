#pragma once

#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbRemoteSettingsProvider.h"

/// Takes the remote settings from the service's initialise reply and keeps a copy for a start without the service.
class ZorbGmRemoteSettings : public ZorbRemoteSettingsProvider {
public:
    ZorbGmRemoteSettings();

private:
    void NimbGmOnInitialized();
    void NimbGmOnStatusChanged(ZorbGm::InitializationStatus status);
    void InitializeInOfflineMode();

    bool _hasHadReceipt = false;  ///< The stored copy is only ever a first resort.
};
