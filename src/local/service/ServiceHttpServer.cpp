#include "local/service/ServiceHttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <regex>

#include "local/service/DeadlineServer.h"
#include "local/service/ServiceLimits.h"

namespace {

constexpr int kTooBusy = 503;

/// The paths that the routes take.
constexpr char kAnyPath[] = ".{1,200}";

/// Whether the route for forms takes this request, as the library routes it.
bool IsForm(const httplib::Request& request) {
    static const std::regex formPaths(kAnyPath);
    return request.method == "POST" && std::regex_match(request.path, formPaths);
}

bool BringsBody(const httplib::Request& request) {
    const auto [first, end] = request.headers.equal_range("Content-Length");
    return request.has_header("Transfer-Encoding") ||
           std::any_of(first, end, [](const auto& header) { return header.second != "0"; });
}

/// Whether the request brings a body that no route reads.
bool BringsBodyForNoRoute(const httplib::Request& request) {
    return !IsForm(request) && BringsBody(request);
}

/// The library's default would let a second server share the port without a word.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

bool ServiceHttpServer::BodyRoom::Take(std::size_t bytes) {
    std::size_t used = _used.load();
    do {
        if (used + bytes > kBodyBytesAtOnce) return false;
    } while (!_used.compare_exchange_weak(used, used + bytes));
    return true;
}

void ServiceHttpServer::BodyRoom::Give(std::size_t bytes) {
    _used -= bytes;
}

ServiceHttpServer::ServiceHttpServer(Setup setup)
    : _setup(std::move(setup)), _server(std::make_unique<DeadlineServer>(_setup.requestTime, kConnectionsAtOnce)) {
    _server->set_socket_options(ReuseAddressOnly);
    _server->set_tcp_nodelay(true);
    AddRoutes();

    if (_setup.port == 0) {
        _setup.port = _server->bind_to_any_port(_setup.host);
    } else if (!_server->bind_to_port(_setup.host, _setup.port)) {
        throw std::runtime_error("Can't listen on " + Url());
    }
    if (_setup.port < 0) throw std::runtime_error("Can't listen on " + _setup.host);
    static_cast<DeadlineServer&>(*_server).WidenBacklog();

    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // A stop before this would be missed.
}

ServiceHttpServer::~ServiceHttpServer() {
    static_cast<DeadlineServer&>(*_server).Stop();
    _listener.join();
}

std::string ServiceHttpServer::Url() const {
    // An IPv6 address goes in brackets, or its colons would run into the port's.
    const bool isIpv6 = _setup.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + _setup.host + "]" : _setup.host, _setup.port);
}

void ServiceHttpServer::AddRoutes() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response, std::string body) {
        const ServiceReply reply =
            _setup.handle({.method = request.method, .path = request.path, .body = std::move(body)});
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    };

    // Only the route for forms reads a body, and no more of it than the service takes. The library would read any
    // other in whole, however large, so a request that brings one anyway is refused before any of it is read.
    _server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!BringsBodyForNoRoute(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = ServiceReply::kTooLarge;
        DeadlineServer::LeaveBodyUnread();
        return httplib::Server::HandlerResponse::Handled;
    });
    // A client that waits to be told to go on before it sends its body hears at once when that body would be refused.
    // Of several lengths, the library reads by the first.
    _server->set_expect_100_continue_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!BringsBodyForNoRoute(request) &&
            request.get_header_value<std::uint64_t>("Content-Length") <= ServiceLimits::kLargestRequest) {
            return 100;
        }
        response.status = ServiceReply::kTooLarge;
        DeadlineServer::LeaveBodyUnread();
        return response.status;
    });
    _server->Get(kAnyPath, [answer](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, {});
    });
    // The body is read here because the library refuses forms above 8 KB, and a long time offline queues more.
    // Of one that is too large, a byte more than the service takes is read, and the service refuses it at once; the
    // connection drops the rest.
    _server->Post(kAnyPath, [this, answer](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& read) {
        std::string body;
        std::size_t taken = 0;  // Of the bodies' room.
        bool isTooBusy = false;
        bool isCut = false;  // The reading stopped before the body's end, because the answer is known.
        const auto append = [&](const char* data, std::size_t size) {
            const std::size_t kept = std::min(size, ServiceLimits::kLargestRequest + 1 - body.size());
            isTooBusy = isTooBusy || !_bodies.Take(kept);
            if (!isTooBusy) {
                taken += kept;
                body.append(data, kept);
            }
            isCut = isTooBusy || body.size() > ServiceLimits::kLargestRequest;
            return !isCut;
        };
        const bool isRead = !request.is_multipart_form_data() && (read(append) || isCut);
        if (!isRead || isCut) DeadlineServer::LeaveBodyUnread();
        if (isRead && !isTooBusy) {
            answer(request, response, std::move(body));
        } else if (isRead) {
            response.status = kTooBusy;
            response.set_header("Retry-After", "10");
        } else {
            response.status = ServiceReply::kBadRequest;
        }
        _bodies.Give(taken);
    });
}
