// One HTTP request and, once done, its response. Made by the factory functions (GET,
// POST with a raw body, a URL-encoded form or a multipart form), given headers and a
// timeout (every request has one: 30 s unless set), then sent through Web, which
// completes it on the main thread. Holds the whole response in memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequest {
public:
    enum class Result {
        InProgress,       // not sent yet, or waiting for the reply
        Success,          // a reply with a status below 400
        ConnectionError,  // no reply: host unreachable, refused, timed out, aborted
        ProtocolError,    // a reply with a status of 400 or more (its body is kept)
    };

    // One part of a multipart form: a field, or a file when `fileName` is set.
    struct FormPart {
        std::string name;
        std::string data;
        std::string fileName;
        std::string contentType;
    };

    static constexpr float kDefaultTimeoutSeconds = 30.f;

    static std::shared_ptr<WebRequest> get(std::string url);
    static std::shared_ptr<WebRequest> post(std::string url, std::string body, std::string contentType);
    // Fields in order, sent as application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> postForm(std::string url,
                                                const std::vector<std::pair<std::string, std::string>>& fields);
    static std::shared_ptr<WebRequest> postMultipart(std::string url, std::vector<FormPart> parts);

    // Percent-encodes everything but letters, digits and "-._~".
    static std::string urlEncode(std::string_view text);

    void setRequestHeader(std::string name, std::string value);
    // Seconds until the request gives up with a connection error; values <= 0 keep the default.
    void setTimeout(float seconds);

    const std::string& url() const { return _url; }
    const std::string& method() const { return _method; }
    float timeout() const { return _timeout; }

    bool isDone() const { return _result != Result::InProgress; }
    Result result() const { return _result; }
    // The HTTP status, 0 without a reply.
    long responseCode() const { return _responseCode; }
    // The reply body (also for an HTTP error).
    const std::string& text() const { return _body; }
    // What went wrong ("HTTP/1.1 404 Not Found", "Request timeout", ...); empty on success.
    const std::string& error() const { return _error; }
    // A reply header by name, compared without letter case.
    std::optional<std::string> responseHeader(std::string_view name) const;

private:
    friend class Web;
    friend struct WebHeaderSink;
    WebRequest(std::string method, std::string url) : _method(std::move(method)), _url(std::move(url)) {}

    std::string _method;
    std::string _url;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::string _requestBody;
    std::vector<FormPart> _parts;
    float _timeout = kDefaultTimeoutSeconds;

    Result _result = Result::InProgress;
    long _responseCode = 0;
    std::string _body;
    std::string _error;
    std::vector<std::pair<std::string, std::string>> _responseHeaders;
    bool _sent = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
