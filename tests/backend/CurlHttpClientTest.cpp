/*
 * Tests the curl client against a real HTTP server that runs on a thread of this process. The
 * fixture binds a free port, starts listening and waits until the server is up. Fetch sends one
 * request and polls the client until it is idle, checking that exactly one answer comes, and not
 * from within Send.
 */
#include "backend/http/CurlHttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace {

class CurlHttpClientTest : public testing::Test {
protected:
    CurlHttpClientTest() {
        using httplib::Request, httplib::Response;
        // Keeps a proxy set in the environment from taking the loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        _server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("Content-Type") + ' ' + request.body, "text/plain");
        });
        _server.Get("/query", [](const Request& request, Response& response) { response.body = request.target; });
        // A body of exactly the greatest length is accepted, and one byte more, below, must fail.
        _server.Get("/longest",
                    [](const Request&, Response& response) { response.body.assign(HttpResponse::kLongestBody, 'x'); });
        _server.Get("/huge", [](const Request&, Response& response) {
            response.body.assign(HttpResponse::kLongestBody + 1, 'x');
        });
        // Gives no answer until the fixture is torn down, so the client has to time out.
        _server.Get("/silent", [this](const Request&, Response&) { _ended.wait(); });
        // Binding comes before the thread starts, so the port is known here.
        origin = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~CurlHttpClientTest() override {
        // Releases a handler still waiting in /silent; without it the server could not finish and
        // the join would hang.
        _end.set_value();
        _server.stop();
        _listener.join();
    }

    static HttpResponse Fetch(HttpRequest request) {
        CurlHttpClient client;
        std::vector<HttpResponse> answers;
        client.Send(std::move(request), [&](const HttpResponse& response) { answers.push_back(response); });
        EXPECT_TRUE(answers.empty()) << "answered within the sending call";
        for (; client.IsBusy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) client.Poll();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    std::string origin;

private:
    httplib::Server _server;
    std::thread _listener;
    std::promise<void> _end;
    // Declared after _end, which it is made from: members are initialized in this order.
    std::shared_future<void> _ended = _end.get_future();
};

constexpr auto kGet = HttpRequest::Method::Get;

TEST_F(CurlHttpClientTest, SendsFormsInOrderAndHandsBackAnyStatus) {
    const HttpForm form{{"z", "a b&c"}, {"a", "1"}};
    const HttpResponse posted = Fetch({.url = origin + "/echo", .form = form});
    EXPECT_EQ(posted.status, 200);
    // The fields keep their order, z before a. The space becomes %20, and the & within a value
    // %26, so it isn't taken for a separator.
    EXPECT_EQ(posted.body, "application/x-www-form-urlencoded z=a%20b%26c&a=1");
    EXPECT_EQ(Fetch({.method = kGet, .url = origin + "/query", .form = form}).body, "/query?z=a%20b%26c&a=1");
    // A 404 is still an answer from the server, so its status comes through instead of an error.
    EXPECT_EQ(Fetch({.url = origin + "/missing"}).status, 404);
    EXPECT_EQ(Fetch({.method = kGet, .url = origin + "/longest"}).body.size(), HttpResponse::kLongestBody);
}

TEST_F(CurlHttpClientTest, AnswersEveryFailureWithAnErrorAndNoBody) {
    for (const std::string& url : {origin + "/huge", origin + "/silent", std::string("http://127.0.0.1:1/"),
                                   std::string("file:///etc/passwd"), std::string()}) {
        // The bool turns into a number: 1 second for the silent address, 0 for the others.
        const HttpResponse response = Fetch({.method = kGet, .url = url, .timeoutSeconds = url.ends_with("silent")});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.body.empty()) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

}  // namespace
