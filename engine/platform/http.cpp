#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/main_thread.h"
#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/url.h"

namespace engine {
namespace {

// One request while the worker has it.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_mime_free(mime);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = static_cast<Transfer*>(user)->response.body;
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new response after a redirect or a 100 Continue
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

std::string EncodeForm(const HttpHeaders& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UriEscape(name) + '=' + UriEscape(value);
    }
    return body;
}

bool SetUp(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* easy = t.easy;
    const HttpRequest& request = t.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout_seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout_seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);

    const bool has_form = !request.form.empty() || request.file;
    HttpMethod method = request.method;
    if (has_form && method != HttpMethod::Put) method = HttpMethod::Post;

    std::string content_type = request.content_type;
    if (request.file) {
        t.mime = curl_mime_init(easy);
        for (const auto& [name, value] : request.form) {
            curl_mimepart* part = curl_mime_addpart(t.mime);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        const HttpFilePart& file = *request.file;
        curl_mimepart* part = curl_mime_addpart(t.mime);
        curl_mime_name(part, file.field.c_str());
        curl_mime_filename(part, file.file_name.c_str());
        curl_mime_type(part, file.content_type.c_str());
        curl_mime_data(part, reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime);
        content_type.clear();  // the library writes the boundary into it
    } else {
        const std::string body = has_form ? EncodeForm(request.form) : request.body;
        if (has_form) content_type = "application/x-www-form-urlencoded";
        if (method != HttpMethod::Get && method != HttpMethod::Head && (method == HttpMethod::Post || !body.empty())) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
    }
    switch (method) {
        case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Post: break;
        case HttpMethod::Put: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"); break;
        case HttpMethod::Delete: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
        case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    }

    if (!content_type.empty()) t.headers = curl_slist_append(t.headers, ("Content-Type: " + content_type).c_str());
    for (const auto& [name, value] : request.headers) {
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (t.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

void Finish(Transfer& t, CURLcode code) {
    HttpResponse& response = t.response;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    const char* final_url = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &final_url);
    if (final_url) response.final_url = final_url;
    response.status = static_cast<int>(status);
    if (code != CURLE_OK) {
        response.result = HttpResult::ConnectionError;
        response.error = t.error[0] ? t.error : curl_easy_strerror(code);
        return;
    }
    if (status >= 400) {
        response.result = HttpResult::ProtocolError;
        response.error = fmt::format("HTTP {}", status);
        return;
    }
    response.result = HttpResult::Success;
    if (!t.request.download_to.empty()) {
        std::string error;
        if (!Files::WriteBytes(t.request.download_to, response.body, &error)) {
            response.result = HttpResult::ConnectionError;
            response.error = error;
        }
        response.body.clear();
    }
}

void Deliver(HttpRequestId id, HttpResponse response);

// The worker thread that runs every transfer through one multi handle.
class Client {
public:
    ~Client() { Stop(); }

    void Start(std::unique_ptr<Transfer> transfer) {
        {
            const std::lock_guard lock(mutex_);
            if (!thread_.joinable()) {
                static std::once_flag global;
                std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
                multi_ = curl_multi_init();
                stopping_ = false;
                thread_ = std::thread([this] { Loop(); });
            }
            incoming_.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi_);
    }

    void Cancel(HttpRequestId id) {
        {
            const std::lock_guard lock(mutex_);
            if (!thread_.joinable()) return;
            cancelled_.insert(id);
        }
        curl_multi_wakeup(multi_);
    }

    // Drops every transfer and ends the thread.
    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            if (!thread_.joinable()) return;
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
        incoming_.clear();
        cancelled_.clear();
    }

private:
    void Loop() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        while (true) {
            {
                const std::lock_guard lock(mutex_);
                if (stopping_) break;
                for (auto& transfer : incoming_) {
                    if (!SetUp(*transfer)) {
                        transfer->response.error = "the transfer could not be set up";
                        Post(std::move(transfer));
                        continue;
                    }
                    CURL* easy = transfer->easy;
                    curl_multi_add_handle(multi_, easy);
                    active.emplace(easy, std::move(transfer));
                }
                incoming_.clear();
                for (auto it = active.begin(); it != active.end();) {
                    if (cancelled_.contains(it->second->id)) {
                        curl_multi_remove_handle(multi_, it->first);
                        it = active.erase(it);
                    } else {
                        ++it;
                    }
                }
                cancelled_.clear();
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto found = active.find(message->easy_handle);
                if (found == active.end()) continue;
                Finish(*found->second, message->data.result);
                curl_multi_remove_handle(multi_, found->first);
                Post(std::move(found->second));
                active.erase(found);
            }
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi_, easy);
    }

    static void Post(std::unique_ptr<Transfer> transfer) {
        MainThread::Post([id = transfer->id, response = std::move(transfer->response)]() mutable {
            Deliver(id, std::move(response));
        });
    }

    std::mutex mutex_;
    std::thread thread_;
    CURLM* multi_ = nullptr;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    std::set<HttpRequestId> cancelled_;
};

Client& client() {
    static Client instance;
    return instance;
}

// Main thread only.
std::map<HttpRequestId, Http::Done> waiting;
std::atomic<HttpRequestId> last_id = 0;
bool offline = false;

void Deliver(HttpRequestId id, HttpResponse response) {
    const auto found = waiting.find(id);
    if (found == waiting.end()) return;  // cancelled, or from before a relaunch
    const Http::Done done = std::move(found->second);
    waiting.erase(found);
    done(response);
}

// A line break in a header would let text from elsewhere add headers or a whole request of its own.
bool HasSafeHeaders(const HttpRequest& request) {
    const auto breaks = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    if (breaks(request.content_type)) return false;
    return std::none_of(request.headers.begin(), request.headers.end(), [&](const auto& header) {
        return header.first.empty() || header.first.find(':') != std::string::npos || breaks(header.first) ||
               breaks(header.second);
    });
}

void Fail(HttpRequestId id, HttpResult result, std::string error) {
    HttpResponse response;
    response.result = result;
    response.error = std::move(error);
    MainThread::Post([id, response = std::move(response)]() mutable { Deliver(id, std::move(response)); });
}

const PhaseHook kStopOnShutdown{Phase::Shutdown, [] {
                                    client().Stop();
                                    waiting.clear();
                                }};
const StaticReset kReset{offline};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (EqualsIgnoringCase(it->first, name)) return it->second;
    }
    return std::nullopt;
}

HttpRequestId Http::Send(HttpRequest request, Done done) {
    const HttpRequestId id = ++last_id;
    waiting.emplace(id, std::move(done));
    if (offline) {
        Fail(id, HttpResult::ConnectionError, "offline: no server was given");
        return id;
    }
    const std::optional<Url> url = Url::Parse(request.url);
    if (!url || (url->scheme != "http" && url->scheme != "https") || url->host.empty()) {
        Fail(id, HttpResult::ConnectionError, fmt::format("only http and https URLs are fetched: {}", request.url));
        return id;
    }
    if (!HasSafeHeaders(request)) {
        Fail(id, HttpResult::ConnectionError, "a header name or value holds a line break or colon");
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    client().Start(std::move(transfer));
    return id;
}

HttpRequestId Http::Get(std::string url, Done done) { return Send({.url = std::move(url)}, std::move(done)); }

HttpRequestId Http::Post(std::string url, std::string body, std::string content_type, Done done) {
    return Send({.method = HttpMethod::Post,
                 .url = std::move(url),
                 .body = std::move(body),
                 .content_type = std::move(content_type)},
                std::move(done));
}

void Http::Cancel(HttpRequestId id) {
    if (!waiting.contains(id)) return;
    client().Cancel(id);
    Fail(id, HttpResult::Cancelled, "cancelled");
}

int Http::InFlight() { return static_cast<int>(waiting.size()); }

void Http::SetOffline(bool value) { offline = value; }
bool Http::IsOffline() { return offline; }

}  // namespace engine
