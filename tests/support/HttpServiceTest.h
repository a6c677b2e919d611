#pragma once

#include <chrono>
#include <thread>

#include "backend/http/CurlHttpClient.h"
#include "local/service/ServiceHttpServer.h"
#include "support/ServiceTest.h"

/// A ServiceTest whose requests really travel: through libcurl and loopback to the service behind its HTTP server.
class HttpServiceTest : public ServiceTest {
protected:
    HttpServiceTest() {
        StartServer();
        // The run stands still while a request is out, so that the service's thread has its state to itself.
        platform.http.respond = [this](const HttpRequest& request) {
            std::optional<HttpResponse> response;
            _curl.Send(request, [&](const HttpResponse& reply) { response = reply; });
            for (_curl.Poll(); !response; _curl.Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            return response;
        };
    }

    /// Again on the same port, after a StopServer.
    void StartServer() {
        const auto handle = [this](const ServiceRequest& request) {
            return tamper ? tamper(request) : service->Handle(request);
        };
        _server.emplace(ServiceHttpServer::Setup{.handle = handle, .port = _port});
        _port = _server->Port();
        _url = _server->Url();
    }

    void StopServer() { _server.reset(); }

    void StartGameMaster() {
        AddGameMaster({.serviceUrl = _url});
        ASSERT_TRUE(StepUntil(ZorbGmControllerBase::IsInitialized));
    }

    /// Answers in the service's place, on the server's thread.
    std::function<ServiceReply(const ServiceRequest&)> tamper;

private:
    CurlHttpClient _curl;
    std::optional<ServiceHttpServer> _server;
    int _port = 0;
    std::string _url;
};
