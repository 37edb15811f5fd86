/*
 * Drives HTTP transfers on one libcurl multi handle. A sent request becomes a Transfer that shares
 * ownership of it, and libcurl's callbacks write the reply straight into the request. Each pump
 * lets libcurl advance, gives finished, aborted and never-started transfers their result, takes
 * them off the list and only then calls their completions. A Transfer's added flag tells whether
 * its easy handle is attached to the multi handle, and so whether it must be detached before it is
 * freed.
 */
#include "engine/io/Web.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// One request in flight; heap-allocated so libcurl's pointers into it stay valid.
struct Web::Transfer {
    // Keeps the request alive while libcurl holds raw pointers to its body buffers, even if the
    // caller drops its own reference.
    WebRequestPtr request;
    Completion onDone;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string statusLine;
    bool added = false;  // to the multi handle
    bool finished = false;
    bool aborted = false;

    // The easy handle goes first because it still refers to the header list and the form.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
        if (mime) curl_mime_free(mime);
    }
};

namespace {

// A body may arrive in many pieces, so each is appended. Returning anything but the full byte
// count would make libcurl fail the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

// Friend access to the request's reply fields for libcurl's header callback.
struct WebHeaderSink {
    static size_t onHeader(char* data, size_t size, size_t count, void* user);
};

// Receives one header line per call, not zero-terminated, hence the explicit length. The blank
// line that ends the headers has no colon and is dropped.
size_t WebHeaderSink::onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Web::Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    auto& headers = t->request->_responseHeaders;
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect or a 100 Continue): the last one counts.
        t->statusLine = line;
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        // Turns " text/html" into "text/html". For a blank value find_first_not_of gives npos,
        // which min cuts to the value's length, leaving an empty string.
        value.erase(0, std::min(value.size(), value.find_first_not_of(" \t")));
        headers.emplace_back(line.substr(0, colon), value);
    }
    return size * count;
}

Web::Web() {
    // The static makes libcurl's global set-up run once per process, however many clients are
    // created.
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!initialised) log::error("[Web] libcurl could not be initialised");
    _multi = curl_multi_init();
}

// Transfers still in flight are dropped without a completion, and their requests stay InProgress.
// The order matters to libcurl: detach the easy handles, free them, then clean up the multi
// handle.
Web::~Web() {
    for (auto& t : _transfers)
        if (t->added) curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    _transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

Web& Web::shared() { return service<Web>(); }

std::size_t Web::inFlight() const { return _transfers.size(); }

void Web::send(const WebRequestPtr& request, Completion onDone) {
    if (!request) return;
    if (request->_sent) {
        log::error("[Web] A request can be sent only once");
        return;
    }
    request->_sent = true;
    auto owned = std::make_unique<Transfer>();
    Transfer& t = *owned;
    // Listed before any step that can fail, so that pump finds and completes the transfer even if
    // it never starts.
    _transfers.push_back(std::move(owned));
    t.request = request;
    t.onDone = std::move(onDone);
    WebRequest& r = *request;

    t.easy = curl_easy_init();
    if (!t.easy) return;  // completes as a connection error in the next pump
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, r._url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    // At least 1 ms, because libcurl takes 0 as no timeout and 0.0004 s would truncate to 0. The
    // default 30 s gives 30000 ms for the whole request, of which connecting may use 15000.
    const long timeoutMs = std::max(1L, static_cast<long>(r._timeout * 1000.f));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 15000L));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r._body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebHeaderSink::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    for (const auto& [k, v] : r._headers) t.headers = curl_slist_append(t.headers, (k + ": " + v).c_str());
    if (r._method == "POST") {
        // Parts take precedence over a raw body; a multipart request without parts is sent as a
        // plain POST with an empty body.
        if (!r._parts.empty()) {
            t.mime = curl_mime_init(easy);
            for (const auto& p : r._parts) {
                curl_mimepart* part = curl_mime_addpart(t.mime);
                curl_mime_name(part, p.name.c_str());
                curl_mime_data(part, p.data.data(), p.data.size());
                if (!p.fileName.empty()) curl_mime_filename(part, p.fileName.c_str());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime);
        } else {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes. libcurl does not copy
            // POSTFIELDS, so the request's body must stay unchanged until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r._requestBody.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r._requestBody.data());
        }
        t.headers = curl_slist_append(t.headers, "Expect:");  // no 100-continue round trip
    }
    if (t.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    // If adding fails, the flag stays false and the next pump reports that the request could not
    // be started.
    t.added = curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) == CURLM_OK;
}

// Only detaches the transfer and marks it; the result and the completion follow in the next pump.
// A request that is not in the list is ignored.
void Web::abort(const WebRequestPtr& request) {
    for (auto& t : _transfers)
        if (t->request == request && !t->finished) {
            if (t->added) curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
            t->added = false;
            t->aborted = true;
        }
}

void Web::finish(Transfer& t, int code) {
    WebRequest& r = *t.request;
    t.finished = true;
    // Tested before the added flag, which abort clears too; otherwise an aborted request would be
    // reported as never started.
    if (t.aborted) {
        r._result = WebRequest::Result::ConnectionError;
        r._error = "Request aborted";
        return;
    }
    if (!t.easy || !t.added) {
        r._result = WebRequest::Result::ConnectionError;
        r._error = "Request could not be started";
        return;
    }
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r._responseCode = status;
        // To libcurl a complete reply is CURLE_OK whatever its status, so HTTP errors are told
        // apart here: 404 becomes ProtocolError, 304 Success.
        if (status >= 400) {
            r._result = WebRequest::Result::ProtocolError;
            r._error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : t.statusLine;
        } else {
            r._result = WebRequest::Result::Success;
        }
        return;
    }
    r._result = WebRequest::Result::ConnectionError;
    r._responseCode = 0;
    r._error = code == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curl_easy_strerror(static_cast<CURLcode>(code));
}

void Web::pump() {
    if (_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& t : _transfers)
            if (t->easy == msg->easy_handle && !t->finished) {
                curl_multi_remove_handle(multi, t->easy);
                finish(*t, msg->data.result);
                // Cleared only after finish, which reads an unset flag as a request that never
                // started.
                t->added = false;
            }
    }
    // Requests that never started or were aborted end here too.
    for (auto& t : _transfers)
        if (!t->finished && !t->added) finish(*t, CURLE_OK);

    // Completions run after the bookkeeping, so they may send new requests.
    std::vector<std::unique_ptr<Transfer>> done;
    // Moving a transfer out leaves a null entry, which the erase below removes.
    for (auto& t : _transfers)
        if (t->finished) done.push_back(std::move(t));
    std::erase(_transfers, nullptr);
    for (auto& t : done) {
        if (t->request->_result == WebRequest::Result::ConnectionError)
            log::warning("[Web] Request failed: " + t->request->_error);
        if (!t->onDone) continue;
        // A throwing handler is logged here so that the remaining completions still run.
        try {
            t->onDone(*t->request);
        } catch (const std::exception& e) {
            log::error(std::string("[Web] Completion handler failed: ") + e.what());
        } catch (...) {
            log::error("[Web] Completion handler failed");
        }
    }
}

}  // namespace engine
