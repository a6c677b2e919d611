#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "local/service/ServiceMessage.h"

namespace httplib {
class Server;
}

/// Puts a service on HTTP for as long as it lives. Requests are handled on its own threads, several at once, so
/// `handle` must be safe for that.
///
/// Clients that are slow or gone cannot hold it up: a connection carries one request, which must have arrived in
/// whole within `requestTime`, and many are served at once. What the bodies of those requests take is bounded too:
/// only a POST to a path of the routes has its body read, and no more of it than the service takes; any other request
/// that brings a body is refused before it is read, and a request that finds no room is told to come back later. Each
/// line of a head, or of a body's chunks, is bounded as well, and the framing is read strictly. No reply is cut into
/// ranges.
class ServiceHttpServer {
public:
    /// Connections served at once; more wait their turn.
    static constexpr int kConnectionsAtOnce = 64;
    /// Of the requests' bodies, from their arrival until they are answered. Each costs some times its size while it
    /// is parsed.
    static constexpr std::size_t kBodyBytesAtOnce = 16 << 20;

    struct Setup {
        std::function<ServiceReply(const ServiceRequest&)> handle;
        std::string host = "127.0.0.1";
        int port = 0;  ///< 0 is any free one.
        std::chrono::milliseconds requestTime = std::chrono::seconds(15);
    };

    /// Throws when it can't listen there.
    explicit ServiceHttpServer(Setup setup);
    ~ServiceHttpServer();

    int Port() const { return _setup.port; }
    /// As a client would write it.
    std::string Url() const;

private:
    class BodyRoom {
    public:
        bool Take(std::size_t bytes);
        void Give(std::size_t bytes);

    private:
        std::atomic<std::size_t> _used = 0;
    };

    void AddRoutes();

    Setup _setup;
    BodyRoom _bodies;
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
};
