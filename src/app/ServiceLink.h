#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/Http.h"

class Clock;
class Device;
class GameMasterService;
class Preferences;
struct Options;

/// The game's way to its game-master service: the local one in this process, or another over the network.
/// While the device is offline, requests fail without reaching either.
class ServiceLink : public HttpClient {
public:
    /// The seed is the run's: a local store that is new starts its player ids where it says.
    ServiceLink(const Options& options, std::uint64_t seed, Clock& clock, const Device& device);
    ~ServiceLink() override;

    const std::string& Url() const { return _url; }

    void Send(HttpRequest request, Callback callback) override;
    void Poll() override;
    bool IsBusy() const override { return _client->IsBusy(); }

private:
    const Device& _device;
    std::string _url;
    std::unique_ptr<Preferences> _serviceStore;
    std::unique_ptr<GameMasterService> _service;
    std::unique_ptr<HttpClient> _client;
    std::vector<Callback> _refused;
};
