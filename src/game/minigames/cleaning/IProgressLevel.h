#pragma once

#include "engine/core/Event.h"

/// A level that reports its progress, and is ended by the bar that shows it.
class IProgressLevel {
public:
    virtual Action CompleteCallback() = 0;
    virtual float CompleteThreshold() const = 0;
    virtual bool DisplayProgressBar() const = 0;
    /// The last value reported.
    virtual float Progress() const = 0;

    Event<float> ProgressChanged;

protected:
    ~IProgressLevel() = default;
};
