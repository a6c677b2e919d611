#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "local/service/ServiceHttpServer.h"
#include "local/service/ServiceLimits.h"

namespace {

using std::chrono::milliseconds;

int ConnectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return connection;
}

/// A client that sends the start of a request and then a byte now and then, as long as the server lets it.
class Trickler {
public:
    explicit Trickler(int port) : _socket(ConnectTo(port)) { Send("POST /tracker/initialize HTTP/1.1\r\nX-Slow: "); }
    ~Trickler() { close(_socket); }

    /// False once the server has hung up.
    bool Send(const char* text) { return send(_socket, text, strlen(text), MSG_NOSIGNAL) > 0; }

    /// Whether the server hangs up within this time, while a byte goes out every tenth of a second.
    bool IsCutWithin(milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&watched, 1, 100) > 0) {
                char answer[512];
                if (recv(_socket, answer, sizeof answer, 0) <= 0) return true;
            }
            if (!Send("x")) return true;
        }
        return false;
    }

private:
    int _socket;
};

/// Sends a request whose body claims to be 2 GB, or comes in chunks, and then that body, as fast as the server takes
/// it and at most 16 MB of it. Returns the first line of what the server answers meanwhile, if it does within 5 s.
std::string AnswerWhileAHugeBodyArrives(int port, std::string_view method, std::string_view path, bool isChunked) {
    const int connection = ConnectTo(port);
    const std::string head = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", method, path,
                                         isChunked ? "Transfer-Encoding: chunked" : "Content-Length: 2000000000");
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    std::string block(64 << 10, 'a');
    if (isChunked) block = fmt::format("{:x}\r\n{}\r\n", block.size(), block);

    std::string answer;
    std::size_t sent = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         answer.find("\r\n") == std::string::npos && std::chrono::steady_clock::now() < end;) {
        const bool isSending = sent < 16 << 20;
        pollfd watched{
            .fd = connection, .events = static_cast<short>(POLLIN | (isSending ? POLLOUT : 0)), .revents = 0};
        if (poll(&watched, 1, 100) <= 0) continue;
        if ((watched.revents & POLLIN) != 0) {
            std::array<char, 512> received{};
            const ssize_t length = recv(connection, received.data(), received.size(), 0);
            if (length <= 0) break;
            answer.append(received.data(), static_cast<std::size_t>(length));
        } else if ((watched.revents & POLLOUT) != 0) {
            const std::size_t at = sent % block.size();
            const ssize_t length = send(connection, block.data() + at, block.size() - at, MSG_NOSIGNAL);
            if (length <= 0) break;
            sent += static_cast<std::size_t>(length);
        } else {
            break;
        }
    }
    close(connection);
    return answer.substr(0, answer.find("\r\n"));
}

ServiceReply Echo(const ServiceRequest& request) {
    return {.body = std::to_string(request.body.size())};
}

TEST(ServiceHttpServerTest, AHugeBodyIsRefusedWhileItArrivesWhateverItsMethodOrPath) {
    const ServiceHttpServer server({.handle = [](const ServiceRequest& request) {
        return ServiceReply{.status = request.body.size() > ServiceLimits::kLargestRequest ? ServiceReply::kTooLarge
                                                                                           : ServiceReply::kOk};
    }});
    const std::string longPath = "/tracker/" + std::string(300, 'a');
    const struct {
        std::string_view method;
        std::string path;
        int status;
    } cases[] = {
        {"POST", "/tracker/initialize", 413},
        {"POST", longPath, 413},  // No route takes it, nor the next.
        {"POST", "/a%0Ab", 413},
        {"PUT", "/tracker/initialize", 413},
        {"PATCH", "/x", 413},
        {"DELETE", "/x", 413},
        {"PRI", "/x", 413},
        {"FOO", "/x", 400},
    };
    for (const auto& [method, path, status] : cases) {
        for (const bool isChunked : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}{}", method, path.substr(0, 30), isChunked ? ", chunked" : ""));
            EXPECT_THAT(AnswerWhileAHugeBodyArrives(server.Port(), method, path, isChunked),
                        testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)));
        }
    }
}

TEST(ServiceHttpServerTest, FiftySlowClientsLeaveRoomForAnotherRequest) {
    const ServiceHttpServer server({.handle = Echo});
    std::vector<std::unique_ptr<Trickler>> slow;
    for (int client = 0; client < 50; ++client) slow.push_back(std::make_unique<Trickler>(server.Port()));
    std::atomic<bool> isOver = false;
    std::thread trickle([&] {
        while (!isOver) {
            for (const auto& client : slow) client->Send("x");
            std::this_thread::sleep_for(milliseconds(200));
        }
    });

    httplib::Client client(server.Url());
    client.set_read_timeout(5);  // Far less than the slow clients may take.
    const httplib::Result reply = client.Post("/anywhere", "a=1", "application/x-www-form-urlencoded");
    isOver = true;
    trickle.join();
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
}

TEST(ServiceHttpServerTest, AClientThatTricklesIsCutAtTheDeadline) {
    const ServiceHttpServer server({.handle = Echo, .requestTime = milliseconds(300)});
    Trickler slow(server.Port());
    EXPECT_TRUE(slow.IsCutWithin(milliseconds(3000)));
}

TEST(ServiceHttpServerTest, ABodyThatIsTooLargeReachesTheServiceOnlyInPartAndItsSenderHearsTheAnswer) {
    const ServiceHttpServer server({.handle = Echo});
    httplib::Client client(server.Url());
    // Far more than the connection holds on its way, so that the client is still sending when it is answered.
    const std::string body(32 * ServiceLimits::kLargestRequest, 'a');
    const httplib::Result posted = client.Post("/anywhere", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(posted) << httplib::to_string(posted.error());
    EXPECT_EQ(posted->body, std::to_string(ServiceLimits::kLargestRequest + 1));

    const httplib::Result put = client.Put("/anywhere", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(put) << httplib::to_string(put.error());
    EXPECT_EQ(put->status, ServiceReply::kTooLarge);
}

}  // namespace
