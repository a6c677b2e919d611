/*
 * Holds sent requests in a queue until Poll offers each to `respond`, then runs the callback or
 * queues the request again.
 */
#include "support/TestPlatform.h"

void FakeHttpClient::Send(HttpRequest request, Callback callback) {
    requests.push_back(request);
    _pending.emplace_back(std::move(request), std::move(callback));
}

void FakeHttpClient::Poll() {
    // Emptying the queue first leaves requests sent by a callback for the next Poll.
    for (auto& [request, callback] : std::exchange(_pending, {})) {
        if (const auto response = respond(request)) {
            callback(*response);
        } else {
            _pending.emplace_back(std::move(request), std::move(callback));
        }
    }
}
