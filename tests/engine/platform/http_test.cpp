#include "engine/platform/http.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/platform/files.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace tests;

struct Owner : Tracked {};

// A real server on loopback, and a client driven by frames.
class HttpTest : public EngineTest {
protected:
    HttpTest() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Pond", "frog");
            res.set_content("hi", "text/plain");
        });
        server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\0\1\2\0", 4), "application/octet-stream");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Token") + "|" + req.body,
                "text/plain");
        });
        const auto method = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + ":" + req.body, "text/plain");
        };
        server_.Put("/method", method);
        server_.Delete("/method", method);
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string text;
            for (const auto& [key, value] : req.params) text += key + "=" + value + ";";
            res.set_content(text, "text/plain");
        });
        server_.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
            const auto file = req.get_file_value("photo");
            const auto note = req.get_file_value("note");
            res.set_content(file.filename + "|" + file.content_type + "|" + std::to_string(file.content.size()) + "|" +
                                note.content,
                            "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/to-file",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 200 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.set_logger([this](const httplib::Request&, const httplib::Response&) { ++requests_; });
        server_.set_keep_alive_max_count(1);  // else stopping waits out the connections the client keeps
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    // Runs frames until the response has come, waiting for the network in real time.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        Http::Send(std::move(request), Http::Done(kNoOwner, [&](const HttpResponse& r) { got = r; }));
        EXPECT_FALSE(got) << "delivered inside the call";
        WaitFor([&] { return got.has_value(); });
        return got.value_or(HttpResponse{});
    }

    void WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "no answer within 10 s";
    }

    std::atomic<int> requests_ = 0;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
};

TEST_F(HttpTest, GetsTextHeadersAndBytes) {
    const HttpResponse hello = Fetch({.url = Url("/hello")});
    EXPECT_TRUE(hello.ok()) << hello.error;
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.text(), "hi");
    EXPECT_EQ(hello.Header("x-pond"), "frog");
    EXPECT_FALSE(hello.Header("X-None"));

    const HttpResponse bytes = Fetch({.url = Url("/bytes")});
    EXPECT_EQ(bytes.body, (std::vector<std::uint8_t>{0, 1, 2, 0}));
}

TEST_F(HttpTest, PostsBodiesFormsAndFiles) {
    const HttpResponse echo = Fetch({.method = HttpMethod::Post,
                                     .url = Url("/echo"),
                                     .headers = {{"X-Token", "abc"}},
                                     .body = R"({"a":1})",
                                     .content_type = "application/json"});
    EXPECT_EQ(echo.text(), R"(application/json|abc|{"a":1})");

    const HttpResponse form = Fetch({.url = Url("/form"), .form = {{"a", "1 & 2"}, {"name", "Pip=Rex"}}});
    EXPECT_EQ(form.text(), "a=1 & 2;name=Pip=Rex;");

    const HttpResponse upload = Fetch({.url = Url("/upload"),
                                       .form = {{"note", "hello"}},
                                       .file = HttpFilePart{.field = "photo",
                                                            .file_name = "snap.zip",
                                                            .content_type = "application/zip",
                                                            .bytes = std::vector<std::uint8_t>(3000, 7)}});
    EXPECT_EQ(upload.text(), "snap.zip|application/zip|3000|hello");
}

TEST_F(HttpTest, SendsEachMethod) {
    EXPECT_EQ(Fetch({.method = HttpMethod::Put, .url = Url("/method"), .body = "new"}).text(), "PUT:new");
    EXPECT_EQ(Fetch({.method = HttpMethod::Delete, .url = Url("/method")}).text(), "DELETE:");
    const HttpResponse head = Fetch({.method = HttpMethod::Head, .url = Url("/hello")});
    EXPECT_TRUE(head.ok()) << head.error;
    EXPECT_TRUE(head.body.empty());
    EXPECT_EQ(head.Header("X-Pond"), "frog");
}

TEST_F(HttpTest, ErrorStatusIsAFailureThatKeepsItsBody) {
    const HttpResponse response = Fetch({.url = Url("/missing")});
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.result, HttpResult::ProtocolError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.text(), "no such page");
    EXPECT_NE(response.error.find("404"), std::string::npos);
}

TEST_F(HttpTest, FollowsRedirectsOnlyToHttp) {
    const HttpResponse followed = Fetch({.url = Url("/redirect")});
    EXPECT_TRUE(followed.ok());
    EXPECT_EQ(followed.text(), "hi");
    EXPECT_EQ(followed.final_url, Url("/hello"));

    const HttpResponse refused = Fetch({.url = Url("/to-file")});
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(refused.text().find("root:"), std::string::npos);
}

TEST_F(HttpTest, RefusesOtherSchemesWithoutSending) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "not a url", "http:///path"}) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
}

TEST_F(HttpTest, RefusesHeadersThatCouldSplitTheRequest) {
    const HttpRequest cases[] = {
        {.url = Url("/hello"), .headers = {{"X-Token", "abc\r\nX-Admin: yes"}}},
        {.url = Url("/hello"), .headers = {{"X-Token\nX-Admin", "yes"}}},
        {.url = Url("/hello"), .headers = {{"X-Admin: yes\r\nX-Token", "abc"}}},
        {.url = Url("/hello"), .headers = {{"", "abc"}}},
        {.method = HttpMethod::Post, .url = Url("/echo"), .body = "x", .content_type = "text/plain\r\nX-Admin: yes"},
    };
    for (const HttpRequest& request : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_FALSE(response.error.empty());
    }
    EXPECT_EQ(requests_, 0);
}

TEST_F(HttpTest, ReportsConnectionFailuresAndTimeouts) {
    const HttpResponse refused = Fetch({.url = "http://127.0.0.1:1/"});
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_EQ(refused.status, 0);

    const HttpResponse slow = Fetch({.url = Url("/slow"), .timeout_seconds = 0.2f});
    EXPECT_EQ(slow.result, HttpResult::ConnectionError);
    EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
}

// Made for this test with:
//   openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out cert.pem
//       -days 36500 -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1"
constexpr const char* kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUMAcSJrM1k97zJAI0H4PzN4lOz84wCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA1MjEyMVoYDzIxMjYxMjA1
MDUyMTIxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQO9RwQew0Qfi6qQUX0TMqWyvSkAFoCZRh1UqsrY8N1jaZp9kVy8uDT
LBOhfxvhGa16cm9fssvFwv/H14jOHCnuo2QwYjAdBgNVHQ4EFgQUv34JESyAScO+
/3A5DGzLbMH7P2gwHwYDVR0jBBgwFoAUv34JESyAScO+/3A5DGzLbMH7P2gwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQDB5F73FFYAZB+NSEqIZLBhtvpUTDEDUp59DJ7FRavjtAIhAIiHXWtqz0YpQRlq
C2dZJOjDlUKpYozHr97lR2AFu8W8
-----END CERTIFICATE-----
)";
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg2tbZZFY2VssVG/Tz
wK1dYrSi9yza4FlRYHkrL9/fHgOhRANCAAQO9RwQew0Qfi6qQUX0TMqWyvSkAFoC
ZRh1UqsrY8N1jaZp9kVy8uDTLBOhfxvhGa16cm9fssvFwv/H14jOHCnu
-----END PRIVATE KEY-----
)";

TEST_F(HttpTest, ChecksCertificates) {
    const auto certificate = data_folder.path() / "cert.pem";
    const auto key = data_folder.path() / "key.pem";
    Files::WriteText(certificate, kSelfSignedCertificate);
    Files::WriteText(key, kSelfSignedKey);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    ASSERT_TRUE(secure.is_valid());
    secure.set_keep_alive_max_count(1);
    std::atomic<int> answered = 0;
    secure.Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
        ++answered;
        res.set_content("hi", "text/plain");
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::yield();

    const HttpResponse response = Fetch({.url = fmt::format("https://127.0.0.1:{}/hello", port)});
    secure.stop();
    thread.join();
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_EQ(answered, 0);
}

TEST_F(HttpTest, DownloadsToAFile) {
    const auto path = data_folder.path() / "page.txt";
    const HttpResponse response = Fetch({.url = Url("/hello"), .download_to = path});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(Files::ReadText(path), "hi");

    // A failed download leaves no file behind.
    const auto missing = data_folder.path() / "missing.txt";
    EXPECT_FALSE(Fetch({.url = Url("/missing"), .download_to = missing}).ok());
    EXPECT_FALSE(Files::Exists(missing));
}

TEST_F(HttpTest, OfflineFailsEveryRequestNextFrame) {
    Http::SetOffline(true);
    std::optional<HttpResponse> got;
    Http::Get(Url("/hello"), Http::Done(kNoOwner, [&](const HttpResponse& r) { got = r; }));
    EXPECT_FALSE(got);
    RunFrames();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResult::ConnectionError);
    EXPECT_FALSE(got->error.empty());
    EXPECT_EQ(requests_, 0);

    Relaunch();  // the switch is the app's to set again
    EXPECT_FALSE(Http::IsOffline());
}

TEST_F(HttpTest, DropsTheCallbackWhenItsOwnerDies) {
    auto owner = std::make_unique<Owner>();
    bool called = false;
    Http::Get(Url("/hello"), Http::Done(*owner, [&](const HttpResponse&) { called = true; }));
    owner.reset();
    WaitFor([] { return Http::InFlight() == 0; });
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, CancelsARunningRequest) {
    std::optional<HttpResponse> got;
    const HttpRequestId id = Http::Get(Url("/slow"), Http::Done(kNoOwner, [&](const HttpResponse& r) { got = r; }));
    Http::Cancel(id);
    EXPECT_FALSE(got);
    RunFrames();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResult::Cancelled);
    EXPECT_EQ(Http::InFlight(), 0);
}

}  // namespace
