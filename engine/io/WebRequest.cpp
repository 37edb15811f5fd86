/*
 * Builds requests and reads their reply headers; the sending is left to Web, which fills in the
 * reply fields as a friend. The factories call new directly because the constructor is private and
 * out of reach for make_shared.
 */
#include "engine/io/WebRequest.h"

#include <cctype>

namespace engine {

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, std::string body, std::string contentType) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    r->_requestBody = std::move(body);
    if (!contentType.empty()) r->setRequestHeader("Content-Type", std::move(contentType));
    return r;
}

std::string WebRequest::urlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Bytes are taken as unsigned so that those above 127 give valid table indexes: 0xE9 splits
    // into 14 and 9 and becomes "%E9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::postForm(std::string url,
                                                 const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [k, v] : fields) {
        // Each field adds at least "=", so an empty body means the first field. The pairs a, 1 and
        // b, "x y" give "a=1&b=x%20y".
        if (!body.empty()) body += '&';
        body += urlEncode(k) + "=" + urlEncode(v);
    }
    return post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

// Sets no Content-Type, since libcurl writes that header itself with the boundary it chose.
std::shared_ptr<WebRequest> WebRequest::postMultipart(std::string url, std::vector<FormPart> parts) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    r->_parts = std::move(parts);
    return r;
}

void WebRequest::setRequestHeader(std::string name, std::string value) {
    for (auto& h : _headers)
        if (h.first == name) {
            h.second = std::move(value);
            return;
        }
    _headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::setTimeout(float seconds) {
    // Zero, negative and NaN values fail the test and keep the timeout set so far.
    if (seconds > 0.f) _timeout = seconds;
}

std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
    auto lower = [](std::string_view s) {
        std::string o(s);
        for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return o;
    };
    const std::string want = lower(name);
    // When a header was repeated in the reply, the first one is returned.
    for (const auto& [k, v] : _responseHeaders)
        if (lower(k) == want) return v;
    return std::nullopt;
}

}  // namespace engine
