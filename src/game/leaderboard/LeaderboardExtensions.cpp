/*
 * Posts forms to the service and picks repeatable indices from a seed.
 */
#include "game/leaderboard/LeaderboardExtensions.h"

#include "engine/core/Random.h"

Routine LeaderboardExtensions::SendRequest(HttpForm form, std::string uri, HttpClient::Callback onSuccess,
                                           HttpClient::Callback onFail) {
    // The parameters are taken by value and so live in the routine's frame, which keeps the form
    // and both callbacks alive during the wait.
    const HttpRequest request{.url = uri, .form = form, .timeoutSeconds = 10};
    const HttpCall call(request);
    co_await call;
    (call.Response().IsOk() ? onSuccess : onFail)(call.Response());
}

Routine LeaderboardExtensions::SendRequest(HttpForm form, std::string uri, std::vector<int> ids,
                                           BoardsCallback onSuccess, BoardsCallback onFail) {
    return SendRequest(
        std::move(form), std::move(uri), [=](const HttpResponse& response) { onSuccess(response, ids); },
        [=](const HttpResponse& response) { onFail(response, ids); });
}

int LeaderboardExtensions::SeededIndex(int seed, int count) {
    // A fresh stream each time makes the index depend on seed and count alone, not on earlier
    // draws.
    return RandomStream(seed).Range(0, count);
}
