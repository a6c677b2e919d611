/*
 * Picks the game's HTTP client once, at construction: curl when an address was given, otherwise an
 * in-process service with its own store. Send hands requests to that client or, when the device is
 * offline, keeps only their callbacks for Poll to fail.
 */
#include "app/ServiceLink.h"

#include "app/Options.h"
#include "backend/http/CurlHttpClient.h"
#include "backend/storage/SqlitePreferences.h"
#include "engine/platform/Device.h"
#include "local/service/GameMasterService.h"
#include "local/service/LocalHttpClient.h"

ServiceLink::ServiceLink(const Options& options, std::uint64_t seed, Clock& clock, const Device& device)
    : _device(device), _url(options.serviceUrl) {
    if (!_url.empty()) {
        _client = std::make_unique<CurlHttpClient>();
        return;
    }
    _url = LocalHttpClient::kUrl;
    _serviceStore = std::make_unique<SqlitePreferences>(options.dataDir / "service.sqlite");
    _service = std::make_unique<GameMasterService>(GameMasterService::Setup{
        .store = *_serviceStore,
        .clock = clock,
        .account = GameMasterAccount::FromEnvironment(),
        .settings = options.settings.value_or(GameMasterService::ReadSettings()),
        .seed = seed,
    });
    _client = std::make_unique<LocalHttpClient>(*_service);
}

// Defined here because the owned types are complete only in this file.
ServiceLink::~ServiceLink() = default;

void ServiceLink::Send(HttpRequest request, Callback callback) {
    if (_device.IsNetworkReachable()) return _client->Send(std::move(request), std::move(callback));
    _refused.push_back(std::move(callback));
}

void ServiceLink::Poll() {
    // The list is emptied before the callbacks run, so one that sends again while offline adds to
    // a fresh list and is answered at the next Poll, not in an endless loop.
    for (const Callback& callback : std::exchange(_refused, {})) callback({.error = "There is no connection"});
    _client->Poll();
}
