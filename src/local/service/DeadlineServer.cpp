#include "local/service/DeadlineServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "local/service/RequestLines.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

/// A reply that the client does not take in this long is dropped.
constexpr std::chrono::milliseconds kWriteTime = std::chrono::seconds(5);

thread_local bool tIsBodyLeftUnread = false;  ///< Of the request that this thread serves.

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

std::string RefusalOf(int status) {
    const char* reason = "Bad Request";
    if (status == RequestLines::kLengthRequired) reason = "Length Required";
    if (status == RequestLines::kUnknownContentCoding) reason = "Unsupported Media Type";
    if (status == RequestLines::kUriTooLong) reason = "URI Too Long";
    if (status == RequestLines::kHeadTooLarge) reason = "Request Header Fields Too Large";
    if (status == RequestLines::kUnknownCoding) reason = "Not Implemented";
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reason);
}

/// A connection whose request must have arrived by a deadline, and whose lines must keep within their limits.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, SteadyClock::time_point deadline) : _socket(socket), _deadline(deadline) {}

    bool is_readable() const override {
        return IsRefused() || IsHandingOver() || _lines.IsOver() || Await(POLLIN, _deadline);
    }
    bool is_writable() const override { return Await(POLLOUT, SteadyClock::now() + kWriteTime); }

    /// Hands over only what the request's lines pass on, and then an end of input at the request's end. Once the
    /// request is refused, every read fails. An end of input would not do: the library would take a line that was
    /// cut short for whole, and might then take a body for complete and have it served.
    ssize_t read(char* data, std::size_t size) override {
        while (!IsRefused() && !IsHandingOver()) {
            if (_lines.IsOver()) return 0;
            if (!Await(POLLIN, _deadline)) return -1;
            const ssize_t received = Retried([&] { return recv(_socket, _buffer.data(), _buffer.size(), 0); });
            if (received <= 0) return received;
            _passed.clear();
            _handedOver = 0;
            _refusal = _lines.Follow({_buffer.data(), static_cast<std::size_t>(received)}, _passed);
            if (IsRefused()) SendAll(RefusalOf(_refusal));
        }
        if (IsRefused()) return -1;
        const std::size_t taken = std::min(size, _passed.size() - _handedOver);
        std::copy_n(_passed.data() + _handedOver, taken, data);
        _handedOver += taken;
        return static_cast<ssize_t>(taken);
    }

    bool IsRefused() const { return _refusal != 0; }

    bool IsStillSending() const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return IsHandingOver() || _lines.IsPastItsEnd() || poll(&watched, 1, 0) > 0;
    }

    /// Takes in and drops whatever the client sends until it hangs up or the deadline passes. Else the close would
    /// reset the connection while the client is still sending, and it might lose the answer that it was given.
    void DropTheRest() {
        shutdown(_socket, SHUT_WR);
        _passed.clear();
        _handedOver = 0;
        while (Await(POLLIN, _deadline) &&
               Retried([&] { return recv(_socket, _buffer.data(), _buffer.size(), 0); }) > 0) {
        }
    }

    /// Once the request is refused, its refusal is the whole answer.
    ssize_t write(const char* data, std::size_t size) override {
        if (IsRefused() || !is_writable()) return -1;
        return Retried([&] { return send(_socket, data, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool IsHandingOver() const { return _handedOver < _passed.size(); }

    void SendAll(std::string_view text) {
        while (!text.empty() && is_writable()) {
            const ssize_t sent = Retried([&] { return send(_socket, text.data(), text.size(), MSG_NOSIGNAL); });
            if (sent <= 0) return;
            text.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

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
    std::string _passed;          ///< Of the bytes last received, those that the library is to read.
    std::size_t _handedOver = 0;  ///< Of `_passed`, to the library.
    RequestLines _lines;
    int _refusal = 0;  ///< The status that the request was refused with, once it was.
};

}  // namespace

DeadlineServer::DeadlineServer(std::chrono::milliseconds requestTime, int connectionsAtOnce)
    : _requestTime(requestTime) {
    new_task_queue = [connectionsAtOnce] { return new httplib::ThreadPool(connectionsAtOnce); };
}

void DeadlineServer::WidenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);
}

void DeadlineServer::Stop() {
    stop();
    const std::lock_guard lock(_openLock);
    _isStopping = true;
    for (const socket_t socket : _open) shutdown(socket, SHUT_RDWR);
}

void DeadlineServer::LeaveBodyUnread() {
    tIsBodyLeftUnread = true;
}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    if (Open(socket)) {
        bool isClosed = false;
        DeadlineStream stream(socket, SteadyClock::now() + _requestTime);
        tIsBodyLeftUnread = false;
        process_request(stream, true, isClosed, {});
        if (tIsBodyLeftUnread || stream.IsRefused() || stream.IsStillSending()) stream.DropTheRest();
        const std::lock_guard lock(_openLock);
        _open.erase(socket);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
}

bool DeadlineServer::Open(socket_t socket) {
    const std::lock_guard lock(_openLock);
    if (!_isStopping) _open.insert(socket);
    return !_isStopping;
}
