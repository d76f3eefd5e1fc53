#pragma once

// HTTP and HTTPS requests on a background worker. The result always arrives on the main thread in a later frame,
// never inside the call that starts the request, through a Callback: when its owner dies first, nothing is called.
// Only http and https URLs are fetched, redirects included (and only to http or https); certificates are checked.
// While offline every request fails at once, in the next frame, and nothing leaves the machine.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Head };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpFilePart {
    std::string field;      // the form field's name
    std::string file_name;  // as the server sees it
    std::string content_type = "application/octet-stream";
    std::vector<std::uint8_t> bytes;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;  // sent as given; a line break in any of them fails the request
    // The raw body; ignored when form fields or a file are given.
    std::string body;
    std::string content_type;  // of the raw body; empty sends none
    // Form data: url-encoded when there is no file, else a multipart form with the file as its last part. Sent as a
    // POST unless the method is Put.
    HttpHeaders form;
    std::optional<HttpFilePart> file;
    // When set, the body is written to this file (atomically, and only on success) instead of kept in memory.
    std::filesystem::path download_to;
    float timeout_seconds = 30;          // the whole exchange, usually 30; 0 waits for ever
    float connect_timeout_seconds = 10;  // usually 10
};

enum class HttpResult {
    Success,          // a response with a status below 400
    ConnectionError,  // no usable response: refused, timed out, bad certificate, refused URL, offline
    ProtocolError,    // the server answered with a status of 400 or more; its body is kept
    Cancelled,        // Http::Cancel, or the app shut down
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;     // 0 without a response
    std::string error;  // empty on success; else what went wrong, for the log
    HttpHeaders headers;
    std::vector<std::uint8_t> body;
    std::string final_url;  // after redirects

    bool ok() const { return result == HttpResult::Success; }
    std::string text() const { return {body.begin(), body.end()}; }
    // The last header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

using HttpRequestId = std::uint64_t;

// Main thread only.
class Http {
public:
    using Done = Callback<const HttpResponse&>;

    static HttpRequestId Send(HttpRequest request, Done done);
    static HttpRequestId Get(std::string url, Done done);
    static HttpRequestId Post(std::string url, std::string body, std::string content_type, Done done);

    // The callback then gets Cancelled in the next frame; harmless for a finished request.
    static void Cancel(HttpRequestId id);
    // Requests started and not yet delivered.
    static int InFlight();

    // Reset to online at shutdown.
    static void SetOffline(bool offline);
    static bool IsOffline();
};

}  // namespace engine
