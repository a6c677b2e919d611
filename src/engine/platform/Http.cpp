/*
 * Encodes forms and sends requests whose callbacks lapse with their owner. HttpCall goes through
 * SendHttp and leaves the reply in a slot that its copies share, which AsWait tests until it is
 * filled.
 */
#include "engine/platform/Http.h"

#include "engine/core/Guarded.h"
#include "engine/core/Strings.h"
#include "engine/scene/Runtime.h"

std::string EncodeForm(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return body;
}

HttpCall::HttpCall(HttpRequest request) : _response(std::make_shared<std::optional<HttpResponse>>()) {
    // The callback holds the slot as well, so a reply that comes after the call object is gone
    // still has a place to go.
    SendHttp(Owner::Run(), std::move(request), [slot = _response](const HttpResponse& response) { *slot = response; });
}

Wait HttpCall::AsWait() const {
    const auto isDone = [call = *this] { return call.IsDone(); };
    return Wait::Until(isDone);
}

void SendHttp(Owner owner, HttpRequest request, HttpClient::Callback callback) {
    const Owner run = Runtime::Current().Counters();  // A client can outlive the run, in a test that restarts one.
    Platform::Current().http.Send(std::move(request), [=](const HttpResponse& response) {
        if (run.IsAlive() && owner.IsAlive() && callback) Guarded([&] { callback(response); });
    });
}
