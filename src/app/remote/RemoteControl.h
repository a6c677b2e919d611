#pragma once

#include <memory>
#include <string>

#include "app/remote/Driver.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Random.h"

class CommandLine;
class OffscreenView;

/// Carries out the commands of `drive`, one line at a time.
class RemoteControl {
public:
    RemoteControl(Game& game, std::uint64_t seed);
    ~RemoteControl();

    /// One line of JSON: {"ok":true,...}, or {"ok":false,"error":...} for a command that is bad or fails.
    std::string Execute(const std::string& line);

private:
    Json Carry(CommandLine& command);
    void Act(const std::string& verb, CommandLine& command);
    Json Play(CommandLine& command);
    Json Bench(int frames);
    OffscreenView& View();

    Driver _driver;
    RandomStream _monkeyRandom;
    std::unique_ptr<OffscreenView> _view;  ///< Made for the first picture, so that a run without any needs no GL.
};
