#pragma once

#include "app/DesktopDevice.h"
#include "app/Options.h"
#include "app/ServiceLink.h"
#include "backend/storage/SqlitePreferences.h"
#include "engine/platform/Display.h"
#include "engine/scene/Runtime.h"

/// The one place where a run is put together. It is launched when it is made and quit when it goes; whoever holds it
/// steps Runtime::Current() in between.
class Game {
public:
    static constexpr char kSaveFile[] = "prefs.sqlite";

    /// Throws a message for the player when the save cannot be opened.
    Game(const Options& options, Clock& clock, AudioOutput& audio);
    ~Game();

    std::uint64_t Seed() const { return _seed; }
    void SetOnline(bool online) { _device.SetOnline(online); }

private:
    std::uint64_t _seed;
    /// Before all that writes to disk, so that it is closed after them: its last commit may need the room they give
    /// back as they close.
    SqlitePreferences _save;
    DesktopDevice _device;
    ServiceLink _service;
    Display _display;
    Runtime _runtime;
};
