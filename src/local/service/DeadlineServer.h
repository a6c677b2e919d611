#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <set>

/// Serves one request on each connection, which must have arrived in whole by its deadline. The library's own
/// time-out is for each read, so a client that trickles a byte at a time would hold a thread for as long as it liked.
/// The lines of a request's head and of its chunks must keep within ServiceLimits too, and frame the request strictly,
/// and one that breaks that is refused at once, with nothing more on the connection: the library would hold each line
/// in whole, however long, before it looked at its length, and is lax about framing (RequestLines says how).
class DeadlineServer : public httplib::Server {
public:
    DeadlineServer(std::chrono::milliseconds requestTime, int connectionsAtOnce);

    /// The library listens with room for 5 connections that wait to be accepted. A burst of more would have the
    /// rest retry after a second or more.
    void WidenBacklog();
    /// Cuts the connections that are open, rather than wait for their deadlines.
    void Stop();

    /// For a handler that answers while some of its request's body is still unread: the connection then takes in
    /// and drops the rest, so that the client is there to hear the answer. Handlers run on their connection's thread.
    static void LeaveBodyUnread();

private:
    bool process_and_close_socket(socket_t socket) override;
    bool Open(socket_t socket);

    std::chrono::milliseconds _requestTime;
    std::mutex _openLock;
    std::set<socket_t> _open;
    bool _isStopping = false;
};
