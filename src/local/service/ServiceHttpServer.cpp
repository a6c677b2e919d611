#include "local/service/ServiceHttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace {

constexpr std::size_t kLargestBody = 16 << 20;

/// The library's default would let a second server share the port without a word.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

ServiceHttpServer::ServiceHttpServer(Setup setup)
    : _setup(std::move(setup)), _server(std::make_unique<httplib::Server>()) {
    _server->set_socket_options(ReuseAddressOnly);
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
    _server->set_payload_max_length(kLargestBody);
    AddRoutes();

    if (_setup.port == 0) {
        _setup.port = _server->bind_to_any_port(_setup.host);
    } else if (!_server->bind_to_port(_setup.host, _setup.port)) {
        throw std::runtime_error("Can't listen on " + Url());
    }
    if (_setup.port < 0) throw std::runtime_error("Can't listen on " + _setup.host);

    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // A stop before this would be missed.
}

ServiceHttpServer::~ServiceHttpServer() {
    _server->stop();
    _listener.join();
}

std::string ServiceHttpServer::Url() const {
    return fmt::format("http://{}:{}", _setup.host, _setup.port);
}

void ServiceHttpServer::AddRoutes() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response, std::string body) {
        const std::lock_guard lock(_turn);
        const ServiceReply reply =
            _setup.handle({.method = request.method, .path = request.path, .body = std::move(body)});
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    };
    constexpr char kAnyPath[] = ".{1,200}";

    _server->Get(kAnyPath, [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, {});
    });
    // The body is read here because the library refuses forms above 8 KB, and a long time offline queues more.
    _server->Post(kAnyPath, [answer](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= kLargestBody;
        };
        if (!request.is_multipart_form_data() && read(append)) {
            answer(request, response, std::move(body));
        } else {
            response.status = ServiceReply::kBadRequest;
        }
    });
}
