/*
 * Queues each request with its callback until Poll, which hands every queued one to Answer and
 * passes the response on. Answer checks the connection first, then the address, and only then
 * calls the service, turning its reply into a response or an error.
 */
#include "local/service/LocalHttpClient.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "local/service/GameMasterService.h"

void LocalHttpClient::Send(HttpRequest request, Callback callback) {
    _pending.emplace_back(std::move(request), std::move(callback));
}

void LocalHttpClient::Poll() {
    // The queue is emptied before the first callback runs, so a callback may call Send: its
    // request joins the fresh queue and waits for the next Poll, without disturbing this loop.
    for (const auto& [request, callback] : std::exchange(_pending, {})) callback(Answer(request));
}

HttpResponse LocalHttpClient::Answer(const HttpRequest& request) {
    constexpr std::string_view kBase = kUrl;
    if (!Platform::Current().device.IsNetworkReachable()) return {.error = "No connection"};
    if (!request.url.starts_with(kBase)) return {.error = "Unknown host"};

    ServiceReply reply = _service.Handle({.method = request.method == HttpRequest::Method::Get ? "GET" : "POST",
                                          .path = request.url.substr(kBase.size()),
                                          .body = EncodeForm(request.form)});
    // As any client does, so that the game meets the same replies in process as over the network.
    if (reply.body.size() > HttpResponse::kLongestBody) {
        Log::Error(
            fmt::format("The service's reply to {} is longer than the game takes, {} KB; are the settings that "
                        "long?",
                        request.url, HttpResponse::kLongestBody >> 10));
        return {.error = "The reply is too long"};
    }
    return {.status = reply.status, .body = std::move(reply.body)};
}
