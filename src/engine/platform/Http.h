#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/routines/Wait.h"

/// The fields of a form, in the order they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", percent-encoded.
std::string EncodeForm(const HttpForm& form);

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Post;
    std::string url;
    HttpForm form;
    int timeoutSeconds = 0;            ///< 0 is none.
    std::vector<std::string> headers;  ///< Each as "Name: value".
};

struct HttpResponse {
    /// Bytes; a client fails a longer reply. Twice the longest that the game has a use for (a ranking of every board
    /// with full profiles, about 250 KB), and short enough that reading it, which is done on the main thread, fits in
    /// a frame.
    static constexpr std::size_t kLongestBody = 512 << 10;

    int status = 0;  ///< 0 when no reply came.
    std::string body;
    std::string error;  ///< Why no reply came.

    bool IsOk() const { return status == 200; }
};

/// Carries requests. Each is answered exactly once, from Poll and never from Send.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, Callback callback) = 0;
    /// Called once a frame.
    virtual void Poll() = 0;
    /// Whether a request is waiting for something that takes real time.
    virtual bool IsBusy() const { return false; }
};

/// A request that a routine can wait for: `HttpCall call(request); co_await call;`.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);

    bool IsDone() const { return _response->has_value(); }
    /// Throws until the call is done.
    const HttpResponse& Response() const { return _response->value(); }
    Wait AsWait() const;

private:
    std::shared_ptr<std::optional<HttpResponse>> _response;
};

/// Sends through the current run's client. The callback lapses with its owner and with the run.
void SendHttp(Owner owner, HttpRequest request, HttpClient::Callback callback);
