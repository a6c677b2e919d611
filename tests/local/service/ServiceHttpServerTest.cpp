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
#include <optional>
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

/// What the server sends on this connection until it has sent `end`, or else until it hangs up, within 5 s.
std::string Received(int connection, std::string_view end = {}) {
    std::string received;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         (end.empty() || !received.ends_with(end)) && std::chrono::steady_clock::now() < until;) {
        pollfd watched{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, 100) <= 0) continue;
        std::array<char, 512> part{};
        const ssize_t length = recv(connection, part.data(), end.empty() ? part.size() : 1, 0);
        if (length <= 0) break;
        received.append(part.data(), static_cast<std::size_t>(length));
    }
    return received;
}

/// Sends `start`, and then `repeated` again and again, as fast as the server takes it and at most 16 MB of it. Returns
/// what the server answers meanwhile until it hangs up, within 5 s, far less than its deadline for a request.
std::string AnswerWhileSending(int port, std::string_view start, std::string_view repeated = {}) {
    const int connection = ConnectTo(port);
    send(connection, start.data(), start.size(), MSG_NOSIGNAL);
    std::string block;
    while (!repeated.empty() && block.size() < 64 << 10) block += repeated;

    std::string answer;
    std::size_t sent = 0;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         std::chrono::steady_clock::now() < end;) {
        const bool isSending = !block.empty() && sent < 16 << 20;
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
    return answer;
}

/// A reply with this status and no body, and nothing after it.
testing::Matcher<std::string> IsWholeRefusal(int status) {
    return testing::MatchesRegex(fmt::format("HTTP/1\\.1 {} [^\r\n]+\r\n([^\r\n]+\r\n)*\r\n", status));
}

/// Sends a request whose body claims to be 2 GB, or comes in chunks, and then that body.
std::string AnswerWhileAHugeBodyArrives(int port, std::string_view method, std::string_view path, bool isChunked) {
    const std::string head = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", method, path,
                                         isChunked ? "Transfer-Encoding: chunked" : "Content-Length: 2000000000");
    const std::string block(64 << 10, 'a');
    return AnswerWhileSending(port, head, isChunked ? fmt::format("{:x}\r\n{}\r\n", block.size(), block) : block);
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
            EXPECT_THAT(AnswerWhileAHugeBodyArrives(server.Port(), method, path, isChunked), IsWholeRefusal(status));
        }
    }
}

// Each is refused while the client is still sending, or else while it waits for the answer, and the refusal is the
// whole reply.
TEST(ServiceHttpServerTest, ABrokenOrEndlessRequestIsRefusedAtOnceAndReachesNoService) {
    std::atomic<int> served = 0;
    std::optional<ServiceHttpServer> server;
    server.emplace(ServiceHttpServer::Setup{.handle = [&](const ServiceRequest& request) {
        ++served;
        return Echo(request);
    }});
    const std::string form = "POST /tracker/initialize HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const std::string chunked = form + "Transfer-Encoding: chunked\r\n\r\n";
    const std::string tooLarge = std::to_string(ServiceLimits::kLargestRequest + 1);
    const struct {
        std::string_view attack;
        std::string start;
        std::string repeated;
        int status;
    } cases[] = {
        {"request line", "GET /", "a", 414},
        {"header line", "GET / HTTP/1.1\r\nX-Long: ", "a", 431},
        {"long header lines", "GET / HTTP/1.1\r\n", "X-Run: " + std::string(8000, 'a') + "\r\n", 431},
        {"short header lines", "GET / HTTP/1.1\r\n", "X: 1\r\n", 431},
        {"chunk size line", chunked, "0", 400},
        {"line after a chunk of a whole form", chunked + "3\r\na=1", "a", 400},
        {"trailer", chunked + "1\r\na\r\n0\r\nX-Trailer: ", "a", 400},
        // The library would take each of these for a whole form, or a number.
        {"chunk not followed by its line end", chunked + "3\r\na=10\r\n0\r\n\r\n", "a", 400},
        {"chunk longer than its size", chunked + "3\r\na=1b\r\n0\r\n\r\n", "a", 400},
        {"chunk size with 0x", chunked + "0x3\r\na=1\r\n0\r\n\r\n", "a", 400},
        {"chunk size with a word after it", chunked + "3 junk\r\na=1\r\n0\r\n\r\n", "a", 400},
        {"length with letters after it", form + "Content-Length: 3abc\r\n\r\na=1", "a", 400},
        {"length in percent escapes", form + "Content-Length: %33\r\n\r\na=1", "a", 400},
        {"two lengths", form + "Content-Length: 3\r\nContent-Length: 5\r\n\r\na=1", "a", 400},
        // The library would unpack these into a form many times their size.
        {"form in gzip", form + "Content-Encoding: gzip\r\nContent-Length: 1000\r\n\r\n", "a", 415},
        {"form in brotli", form + "Content-Length: 1000\r\nContent-Encoding: br\r\n\r\n", "a", 415},
        // The library would wait for the rest of these until the deadline.
        {"form with no length", form + "\r\n", "", 411},
        {"body with no length that no route reads", "PUT /x HTTP/1.1\r\n\r\n", "", 404},  // It has none.
        {"negative length", form + "Content-Length: -1\r\n\r\n", "", 400},
        {"length past 2^63", form + "Content-Length: 9223372036854775808\r\n\r\n", "", 400},
        {"length and chunks", form + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", "", 400},
        {"coding other than chunks", form + "Transfer-Encoding: gzip\r\n\r\n", "", 501},
        {"coding before chunks", form + "Transfer-Encoding: gzip, chunked\r\n\r\n", "", 501},
        {"header lines that end in LF alone", form + "Content-Length: 3\n\n", "", 400},
        {"header line that ends in LF alone", form + "X: 1\nContent-Length: 3\r\n\r\na=1", "", 400},
        // Told to go on, these would send a body only to have it refused.
        {"expected body that no route reads",
         "PUT /tracker/initialize HTTP/1.1\r\nContent-Length: 100\r\nExpect: 100-continue\r\n\r\n", "a", 413},
        {"expected form that is too large", form + "Content-Length: 2000000000\r\nExpect: 100-continue\r\n\r\n", "a",
         413},
        {"expected form a byte too large", form + "Content-Length: " + tooLarge + "\r\nExpect: 100-continue\r\n\r\n",
         "a", 413},
    };
    for (const auto& [attack, start, repeated, status] : cases) {
        SCOPED_TRACE(attack);
        EXPECT_THAT(AnswerWhileSending(server->Port(), start, repeated), IsWholeRefusal(status));
    }
    server.reset();  // And with it, every connection.
    EXPECT_EQ(served, 0);
}

TEST(ServiceHttpServerTest, AFormThatWaitsToBeToldToGoOnIsToldAndServed) {
    const ServiceHttpServer server({.handle = Echo});
    const int connection = ConnectTo(server.Port());
    const std::string head =
        "POST /tracker/initialize HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 3\r\nExpect: 100-continue\r\n\r\n";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    EXPECT_EQ(Received(connection, "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    send(connection, "a=1", 3, MSG_NOSIGNAL);
    EXPECT_THAT(Received(connection), testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), testing::EndsWith("\r\n3")));
    close(connection);
}

TEST(ServiceHttpServerTest, ARequestAtEveryLimitOfItsLinesIsServed) {
    const ServiceHttpServer server({.handle = Echo});
    const auto line = [](std::string_view start, std::size_t length, std::string_view end = "\r\n") {
        return fmt::format("{}{}{}", start, std::string(length - start.size() - end.size(), 'a'), end);
    };
    std::string head = line("POST /tracker/initialize?", ServiceLimits::kLongestLine, " HTTP/1.1\r\n") +
                       "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n" +
                       line("X-Long: ", ServiceLimits::kLongestLine) + line("X-Long: ", ServiceLimits::kLongestLine);
    for (int header = 4; header < ServiceLimits::kMostHeaderLines - 1; ++header) head += "X: 1\r\n";
    head += line("X-Last: ", ServiceLimits::kLargestHead - head.size() - 2) + "\r\n";
    ASSERT_EQ(head.size(), ServiceLimits::kLargestHead);
    const std::string request = head + line("3;", ServiceLimits::kLongestLine) + "a=1\r\n0\r\n" +
                                line("X-Trailer: ", ServiceLimits::kLongestLine) + "\r\n";

    const int connection = ConnectTo(server.Port());
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_THAT(Received(connection), testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), testing::EndsWith("\r\n3")));
    close(connection);
}

TEST(ServiceHttpServerTest, ARequestForRangesIsAnsweredInWhole) {
    const std::string whole(1000, 'a');
    const ServiceHttpServer server({.handle = [&](const ServiceRequest&) { return ServiceReply{.body = whole}; }});
    httplib::Client client(server.Url());
    const auto expectWhole = [&](const httplib::Result& reply) {
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, whole);
    };
    for (const char* ranges : {"bytes=0-0", "bytes=0-,0-,0-", "bytes=-1", "bytes=x"}) {
        SCOPED_TRACE(ranges);
        const httplib::Headers headers{{"Range", ranges}};
        expectWhole(client.Get("/getServerTime", headers));
        expectWhole(client.Post("/tracker/initialize", headers, "a=1", "application/x-www-form-urlencoded"));
    }
}

TEST(ServiceHttpServerTest, OnAnIpv6AddressItsUrlWorksAsItIs) {
    const ServiceHttpServer server({.handle = Echo, .host = "::1"});
    EXPECT_EQ(server.Url(), fmt::format("http://[::1]:{}", server.Port()));
    httplib::Client client(server.Url());
    const httplib::Result reply = client.Get("/getServerTime");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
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
