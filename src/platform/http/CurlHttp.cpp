/*
 * Sends HTTP requests with libcurl's multi interface, which moves only when the caller polls.
 * Constructing an exchange sets its options and attaches the easy handle to the multi handle.
 * Polling then carries the transfer as far as it can go without waiting, while libcurl passes body
 * bytes to `receive`, which gathers them in `_received`. When libcurl posts the outcome, the poll
 * moves that body into the reply.
 */
#include "platform/http/CurlHttp.h"

#include <curl/curl.h>

#include <new>

#include "engine/core/Owned.h"

namespace zest {
namespace {

/// One transfer on a multi handle of its own: the game's few requests share nothing.
class CurlExchange final : public HttpExchange {
public:
    // The exchange keeps its own request, because libcurl does not copy a body given as
    // CURLOPT_POSTFIELDS and reads it during later polls.
    explicit CurlExchange(HttpRequest request) : _request(std::move(request)) {
        if (!_multi || !_easy) throw std::bad_alloc();
        setAddress();
        setLimits();
        if (_request.body) setBody(*_request.body);
        set(CURLOPT_WRITEFUNCTION, &CurlExchange::receive);
        set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // libcurl wants the easy handle detached before either handle is cleaned up, which the members
    // do after this body.
    ~CurlExchange() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    std::optional<HttpReply> poll() override {
        int count = 0;
        if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) return HttpReply{};
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &count);
        // No message means the transfer is still running. A message is read only once, so the
        // reply must be kept by whoever polled it.
        if (!outcome) return std::nullopt;

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // With a `highestStatus` of 399, a 404 fails although the transfer itself went well.
        // Failure drops the bytes received.
        if (outcome->data.result != CURLE_OK || status > _request.highestStatus) return HttpReply{};
        return HttpReply{true, std::move(_received)};
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    // A request that starts on https can be redirected only to https; one that starts on http may
    // go to either.
    void setAddress() {
        constexpr long kMostRedirects = 5;
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http:") ? "http,https" : "https");
    }

    void setLimits() {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeLimit / 1ms));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request waits for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    void setBody(const std::string& body) {
        // A header with no value takes out libcurl's own `Expect: 100-continue`, which could hold
        // a larger body back while the server is asked.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        if (!_request.contentType.empty()) {
            curl_slist_append(_headers.get(), ("Content-Type: " + _request.contentType).c_str());
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_POSTFIELDS, body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<CurlExchange*>(exchange);
        // Returning the error ends the transfer, and the next outcome is a failure. With a limit
        // of 100 and 90 bytes held, 10 more fit but 11 do not.
        if (self._received.size() + count > self._request.sizeLimit) return CURL_WRITEFUNC_ERROR;
        self._received.append(bytes, count);
        return count;
    }

    HttpRequest _request;
    std::string _received;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
};

}  // namespace

std::unique_ptr<HttpExchange> CurlHttp::send(const HttpRequest& request) {
    return std::make_unique<CurlExchange>(request);
}

}  // namespace zest
