/*
 * Runs HTTP requests on one libcurl multi handle, driven from the caller's thread. Send queues a
 * Transfer, which owns its curl handle, headers and growing response; Poll moves all transfers
 * along, marks the ended ones and then calls their callbacks. Nothing advances between polls, so
 * Poll has to be called regularly.
 */
#include "backend/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guarded.h"

/// One request, from its sending until its answer has been handed over.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Callback callback)
        : _multi(multi), _callback(std::move(callback)) {
        if (_easy) Configure(request);
        // A request that can't start is marked finished at once, so the next Poll answers it with
        // an error and Send itself never calls back.
        if (!_easy || curl_multi_add_handle(_multi, _easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    Transfer(const Transfer&) = delete;

    // The handle leaves the multi handle before it is freed, and the headers go last, since curl
    // uses the list without copying it.
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _easy; }
    bool IsFinished() const { return _isFinished; }

    void Finish(CURLcode result) {
        _isFinished = true;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            _response.status = static_cast<int>(status);
        } else {
            // Replaces the whole response, so a partly received body is dropped. The write error
            // is what Receive provokes by taking too few bytes.
            _response = {.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
        }
    }

    void Answer() const {
        if (_callback) Guarded([this] { _callback(_response); });
    }

private:
    void Configure(const HttpRequest& request) {
        std::string url = request.url;
        const std::string form = EncodeForm(request.form);
        if (request.method == HttpRequest::Method::Post) {
            // Curl must copy the form, as the string ends with this method. Setting it also makes
            // the request a POST, even when the form is empty.
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        } else if (!form.empty()) {
            // A form of `a=1` turns `/x` into `/x?a=1`, and `/x?b=2` into `/x?b=2&a=1`.
            url += (url.find('?') == std::string::npos ? '?' : '&') + form;
        }
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        for (const std::string& header : request.headers) _headers = curl_slist_append(_headers, header.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // Curl takes 0 as no time limit, so a negative timeout means none either.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, request.timeoutSeconds)));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Or a request that ends during a slow name look-up would wait for it, and the frame with it.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a Transfer must not move in memory; a list's nodes stay put,
        // even when spliced.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response.body);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        if (body.size() + count > HttpResponse::kLongestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    /// Without this, a long post first asks whether it may continue.
    curl_slist* _headers = curl_slist_append(nullptr, "Expect:");
    Callback _callback;
    HttpResponse _response;
    bool _isFinished = false;
};

CurlHttpClient::CurlHttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("Cannot start the HTTP client");
}

CurlHttpClient::~CurlHttpClient() {
    // The transfers' destructors still use the multi handle, so they must run before it is cleaned
    // up.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlHttpClient::Send(HttpRequest request, Callback callback) {
    _transfers.emplace_back(_multi, request, std::move(callback));
}

void CurlHttpClient::Poll() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &Transfer::Handle);
        if (message->msg == CURLMSG_DONE && transfer != _transfers.end()) transfer->Finish(message->data.result);
    }

    // Taken out first, as a callback may send the next request.
    std::list<Transfer> finished;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // Steps on before the splice, which carries this node, and any iterator to it, into the
        // other list.
        const auto transfer = next++;
        if (transfer->IsFinished()) finished.splice(finished.end(), _transfers, transfer);
    }
    for (const Transfer& transfer : finished) transfer.Answer();
}

bool CurlHttpClient::IsBusy() const {
    return !_transfers.empty();
}
