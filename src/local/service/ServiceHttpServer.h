#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "local/service/ServiceMessage.h"

namespace httplib {
class Server;
}

/// Puts a service on HTTP for as long as it lives. Requests are handled on its own threads, one at a time.
class ServiceHttpServer {
public:
    struct Setup {
        std::function<ServiceReply(const ServiceRequest&)> handle;
        std::string host = "127.0.0.1";
        int port = 0;  ///< 0 is any free one.
    };

    /// Throws when it can't listen there.
    explicit ServiceHttpServer(Setup setup);
    ~ServiceHttpServer();

    int Port() const { return _setup.port; }
    std::string Url() const;

private:
    void AddRoutes();

    Setup _setup;
    std::mutex _turn;
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
};
