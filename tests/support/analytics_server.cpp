/*
 * Runs an HTTP server on its own thread and keeps what clients send for tests to query. Handlers
 * and accessors meet in fields guarded by mutex_: setters change what the next request is answered
 * with, and getters return copies that stay valid while more requests arrive. Posted bodies are
 * kept whatever the answer, but their records count as accepted only when the status is below 400.
 */
#include "tests/support/analytics_server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace tests {

AnalyticsServer::AnalyticsServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get("/api/v1/config", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        const auto query = request.target.find('?');
        // A request without a query still adds an empty text, so the list has one entry per
        // request. "/api/v1/config?a=1" adds "a=1".
        queries_.push_back(query == std::string::npos ? std::string() : request.target.substr(query + 1));
        response.status = config_status_;
        response.set_content(config_body_, "application/json");
    });
    server_->Get(R"(/config/.*)", [this](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        if (app_config_body_.empty()) {
            response.status = 404;
        } else {
            response.set_content(app_config_body_, "application/json");
        }
    });
    server_->Post(kTrackPath, [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        // Stored before the status is looked at, so refused batches show up in Bodies() and
        // Posts() too. With a track status of 500 a batch adds one body and no accepted records; a
        // retry that succeeds adds a second body and its records.
        bodies_.push_back(request.body);
        response.status = track_status_;
        if (track_status_ < 400) {
            for (engine::Json& record : RecordsIn(request.body)) accepted_.push_back(std::move(record));
        }
        response.set_content("{}", "application/json");
    });
    server_->set_keep_alive_max_count(1);  // so that stopping need not wait for idle connections
    const int port = server_->bind_to_any_port("127.0.0.1");
    base_ = fmt::format("http://127.0.0.1:{}", port);
    // Needs base_, which needs the bound port, and must be ready before the thread starts to serve
    // it. No lock is taken, as no other thread can reach the fields yet.
    config_body_ = StandardConfig().Dump();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

AnalyticsServer::~AnalyticsServer() {
    // Makes listen_after_bind() return, so that the join can finish. Both come before the members
    // that the handlers use are destroyed.
    server_->stop();
    thread_.join();
}

engine::Json AnalyticsServer::Config(const std::string& endpoint, const std::vector<std::string>& default_events,
                                     const std::vector<std::string>& custom_events) {
    // Turns each name into an enabled rule with the same values, so an event left out of both
    // lists has no rule at all.
    const auto rules = [](const std::vector<std::string>& names) {
        engine::Json list = engine::Json::MakeArray();
        for (const std::string& name : names) {
            list.Append(engine::Json::Object{{"ev", name}, {"en", true}, {"mts", -1}, {"mp", -1}, {"p", 1.0}});
        }
        return list;
    };
    return engine::Json::Object{
        {"country", "LT"},
        {"trackingEndpoint", endpoint},
        {"defaultEventsEnabled", true},
        {"customEventsEnabled", true},
        {"maxSessionLength", 100000.0},
        {"value_schema", ""},
        {"platformId", 3},
        {"timestamp", 1700000000000LL},
        {"defaultEvents", rules(default_events)},
        {"customEvents", rules(custom_events)},
    };
}

engine::Json AnalyticsServer::StandardConfig() const {
    return Config(base_ + kTrackPath,
                  {"first_open", "app_open", "session_start", "gameplay_time", "ping", "ad_impression", "ad_revenue",
                   "ad_load", "ad_finished", "ad_click", "ad_misconfiguration", "app_config", "quorlet_config", "fps",
                   "fps_location", "page_view", "crosspromo_install"},
                  {"level_up", "shop"});
}

// Takes plain text and does not parse it, so a test can serve a malformed configuration as well.
void AnalyticsServer::ServeConfig(std::string body, int status) {
    const std::lock_guard lock(mutex_);
    config_body_ = std::move(body);
    config_status_ = status;
}

void AnalyticsServer::ServeAppConfig(std::string body) {
    const std::lock_guard lock(mutex_);
    app_config_body_ = std::move(body);
}

void AnalyticsServer::SetTrackStatus(int status) {
    const std::lock_guard lock(mutex_);
    track_status_ = status;
}

std::vector<std::string> AnalyticsServer::ConfigQueries() const {
    const std::lock_guard lock(mutex_);
    return queries_;
}

std::vector<std::string> AnalyticsServer::Bodies() const {
    const std::lock_guard lock(mutex_);
    return bodies_;
}

std::vector<engine::Json> AnalyticsServer::AcceptedRecords() const {
    const std::lock_guard lock(mutex_);
    return accepted_;
}

std::vector<std::string> AnalyticsServer::AcceptedNames() const {
    // Takes no lock here: AcceptedRecords() locks mutex_ itself, and locking this non-recursive
    // mutex twice on one thread would deadlock. BodyWith relies on Bodies() in the same way.
    std::vector<std::string> names;
    for (const engine::Json& record : AcceptedRecords()) names.push_back(record["ev"].AsString());
    return names;
}

// Unwraps the batch: {"records":[{"value":{"ev":"ping"}}]} gives the single record {"ev":"ping"}.
// A body that does not parse gives no records.
std::vector<engine::Json> AnalyticsServer::RecordsIn(const std::string& body) {
    std::vector<engine::Json> records;
    if (const auto parsed = engine::Json::Parse(body)) {
        for (const engine::Json& record : (*parsed)["records"].items()) records.push_back(record["value"]);
    }
    return records;
}

// Searches refused bodies too, so a match shows that the event was sent, not that it was accepted.
std::optional<std::string> AnalyticsServer::BodyWith(const std::string& name) const {
    for (const std::string& body : Bodies()) {
        for (const engine::Json& record : RecordsIn(body)) {
            if (record["ev"].AsString() == name) return body;
        }
    }
    return std::nullopt;
}

int AnalyticsServer::Posts() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(bodies_.size());
}

}  // namespace tests
