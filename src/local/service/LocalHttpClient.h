#pragma once

#include <utility>
#include <vector>

#include "engine/platform/Http.h"

class GameMasterService;

/// Carries the game's requests to the local service inside the process, a frame each, with no port open.
/// They fail like real ones while the device reports no connection.
class LocalHttpClient : public HttpClient {
public:
    /// The base address to give the game-master controller. Nothing is ever looked up under it.
    static constexpr char kUrl[] = "local://game-master";

    explicit LocalHttpClient(GameMasterService& service) : _service(service) {}

    void Send(HttpRequest request, Callback callback) override;
    void Poll() override;
    /// Answers at once.
    HttpResponse Answer(const HttpRequest& request);

private:
    GameMasterService& _service;
    std::vector<std::pair<HttpRequest, Callback>> _pending;
};
