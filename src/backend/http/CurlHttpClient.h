#pragma once

#include <list>

#include "engine/platform/Http.h"

/// Carries requests over the network, many at a time and without ever holding up a frame. It speaks only http and
/// https, checks certificates the standard way, and follows no redirects.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    /// Requests still under way are dropped unanswered.
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Callback callback) override;
    void Poll() override;
    bool IsBusy() const override;

private:
    class Transfer;

    void* _multi = nullptr;  ///< A CURLM.
    std::list<Transfer> _transfers;
};
