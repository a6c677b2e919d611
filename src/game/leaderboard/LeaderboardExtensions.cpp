#include "game/leaderboard/LeaderboardExtensions.h"

#include "engine/core/Random.h"

Routine LeaderboardExtensions::SendRequest(HttpForm form, std::string uri, HttpClient::Callback onSuccess,
                                           HttpClient::Callback onFail) {
    const HttpRequest request{.url = uri, .form = form, .timeoutSeconds = 10};
    const HttpCall call(request);
    co_await call;
    (call.Response().IsOk() ? onSuccess : onFail)(call.Response());
}

int LeaderboardExtensions::SeededIndex(int seed, int count) {
    return RandomStream(seed).Range(0, count);
}
