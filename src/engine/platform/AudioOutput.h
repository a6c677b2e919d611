#pragma once

/// Where sound goes. This class is silence; a subclass is a loudspeaker.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};
