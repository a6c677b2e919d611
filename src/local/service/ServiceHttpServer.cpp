#include "local/service/ServiceHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <regex>
#include <set>

#include "local/service/ServiceLimits.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kTooBusy = 503;

/// A reply that the client does not take in this long is dropped.
constexpr std::chrono::milliseconds kWriteTime = std::chrono::seconds(5);

/// Set by a handler that answers while some of its request's body is still unread. Handlers run on the thread that
/// serves their connection.
thread_local bool tIsBodyLeftUnread = false;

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

/// The library's default would let a second server share the port without a word.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void AddressOf(socket_t socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((isPeer ? getpeername(socket, raw, &length) : getsockname(socket, raw, &length)) != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

/// A connection whose request must have arrived by a deadline. The library's own time-out is for each read, so a
/// client that trickles a byte at a time would hold a thread for as long as it liked.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, SteadyClock::time_point deadline) : _socket(socket), _deadline(deadline) {}

    bool is_readable() const override { return _unread.size() > 0 || Await(POLLIN, _deadline); }
    bool is_writable() const override { return Await(POLLOUT, SteadyClock::now() + kWriteTime); }

    ssize_t read(char* data, std::size_t size) override {
        if (_unread.empty()) {
            if (!Await(POLLIN, _deadline)) return -1;
            const ssize_t received = Retried([&] { return recv(_socket, _buffer.data(), _buffer.size(), 0); });
            if (received <= 0) return received;
            _unread = std::string_view(_buffer.data(), static_cast<std::size_t>(received));
        }
        const std::size_t taken = std::min(size, _unread.size());
        std::copy_n(_unread.data(), taken, data);
        _unread.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }

    bool IsStillSending() const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return !_unread.empty() || poll(&watched, 1, 0) > 0;
    }

    /// Takes in and drops whatever the client sends until it hangs up or the deadline passes. Else the close would
    /// reset the connection while the client is still sending, and it might lose the answer that it was given.
    void DropTheRest() {
        shutdown(_socket, SHUT_WR);
        _unread = {};
        while (Await(POLLIN, _deadline) &&
               Retried([&] { return recv(_socket, _buffer.data(), _buffer.size(), 0); }) > 0) {
        }
    }

    ssize_t write(const char* data, std::size_t size) override {
        if (!is_writable()) return -1;
        return Retried([&] { return send(_socket, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    template <class Call>
    static ssize_t Retried(const Call& call) {
        ssize_t result = 0;
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
        return result;
    }

    bool Await(short events, SteadyClock::time_point until) const {
        pollfd watched{.fd = _socket, .events = events, .revents = 0};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now());
            if (left.count() <= 0) return false;
            const int ready = poll(&watched, 1, static_cast<int>(left.count()));
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    socket_t _socket;
    SteadyClock::time_point _deadline;
    std::array<char, 4096> _buffer{};
    std::string_view _unread;
};

/// Serves one request on each connection, which must arrive by its deadline.
class DeadlineServer : public httplib::Server {
public:
    explicit DeadlineServer(std::chrono::milliseconds requestTime) : _requestTime(requestTime) {
        new_task_queue = [] { return new httplib::ThreadPool(ServiceHttpServer::kConnectionsAtOnce); };
    }

    /// The library listens with room for 5 connections that wait to be accepted. A burst of more would have the
    /// rest retry after a second or more.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    /// Cuts the connections that are open, rather than wait for their deadlines.
    void Stop() {
        stop();
        const std::lock_guard lock(_openLock);
        _isStopping = true;
        for (const socket_t socket : _open) shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        if (Open(socket)) {
            bool isClosed = false;
            DeadlineStream stream(socket, SteadyClock::now() + _requestTime);
            tIsBodyLeftUnread = false;
            process_request(stream, true, isClosed, nullptr);
            if (tIsBodyLeftUnread || stream.IsStillSending()) stream.DropTheRest();
            const std::lock_guard lock(_openLock);
            _open.erase(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    bool Open(socket_t socket) {
        const std::lock_guard lock(_openLock);
        if (!_isStopping) _open.insert(socket);
        return !_isStopping;
    }

    std::chrono::milliseconds _requestTime;
    std::mutex _openLock;
    std::set<socket_t> _open;
    bool _isStopping = false;
};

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
    : _setup(std::move(setup)), _server(std::make_unique<DeadlineServer>(_setup.requestTime)) {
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
    return fmt::format("http://{}:{}", _setup.host, _setup.port);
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
        if (IsForm(request) || !BringsBody(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = ServiceReply::kTooLarge;
        tIsBodyLeftUnread = true;
        return httplib::Server::HandlerResponse::Handled;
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
        tIsBodyLeftUnread = !isRead || isCut;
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
