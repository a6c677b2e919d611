#pragma once

#include <SDL.h>

/// Keeps one of SDL's subsystems running, if it can be started at all.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (_running) SDL_QuitSubSystem(_flag);
    }

    bool IsRunning() const { return _running; }

private:
    Uint32 _flag;
    bool _running;
};
