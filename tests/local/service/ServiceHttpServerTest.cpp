#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "local/service/ServiceHttpServer.h"
#include "local/service/ServiceLimits.h"

namespace {

using std::chrono::milliseconds;

/// A client that sends the start of a request and then a byte now and then, as long as the server lets it.
class Trickler {
public:
    explicit Trickler(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        Send("POST /tracker/initialize HTTP/1.1\r\nX-Slow: ");
    }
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

ServiceReply Echo(const ServiceRequest& request) {
    return {.body = std::to_string(request.body.size())};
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

TEST(ServiceHttpServerTest, ABodyThatIsTooLargeReachesTheServiceOnlyInPart) {
    const ServiceHttpServer server({.handle = Echo});
    httplib::Client client(server.Url());
    const std::string body(3 * ServiceLimits::kLargestRequest, 'a');
    const httplib::Result reply = client.Post("/anywhere", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply) << "the client hears the answer: " << httplib::to_string(reply.error());
    EXPECT_EQ(reply->body, std::to_string(ServiceLimits::kLargestRequest + 1));
}

}  // namespace
