/*
 * Puts a run together in member order, save first and runtime last, then launches the main scene
 * with the address that the service link settled on. The destructor quits the runtime while the
 * members it uses still live.
 */
#include "app/Game.h"

#include <random>

#include "engine/core/Log.h"
#include "scenes/MainScene.h"

Game::Game(const Options& options, Clock& clock, AudioOutput& audio)
    : _seed(options.seed.value_or(std::random_device()())),
      _save(options.dataDir / kSaveFile),
      _device(options.dataDir / "device-id", !options.offline),
      _service(options, _seed, clock, _device),
      _runtime({clock, _save, _service, _device, _display, audio}, _seed) {
    Log::SetLeastPrinted(options.debug ? LogType::Info : LogType::Error);
    _runtime.Launch(MainScene({.serviceUrl = _service.Url(), .dataDir = options.dataDir, .debug = options.debug}));
}

Game::~Game() {
    _runtime.Quit();
}
