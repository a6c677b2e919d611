#pragma once

#include <memory>
#include <string>

#include "engine/core/Slot.h"

/// Why a call to an outside SDK failed.
struct SdkError {
    int code = 0;
    std::string description;
};

/// The run's instance of an outside SDK. Until one is installed, the interface class itself serves: each of them
/// behaves like an SDK that is not there.
template <class Sdk>
class ExternalSdk {
public:
    static Sdk& Get() { return *Slot<ExternalSdk>()._sdk; }

    /// Before the scene wakes.
    template <class Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        Slot<ExternalSdk>()._sdk = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(Get());
    }

private:
    std::unique_ptr<Sdk> _sdk = std::make_unique<Sdk>();
};
