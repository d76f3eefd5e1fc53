#pragma once

// A stand-in for the publisher's event-analytics server on loopback: it serves the service's configuration and
// records every batch posted to its tracking endpoint. Answers can be switched to failures or to hostile texts.
// Its methods may be called while the server thread runs.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/json.h"

namespace httplib {
class Server;
}

namespace tests {

class AnalyticsServer {
public:
    static constexpr const char* kTrackPath = "/track";

    AnalyticsServer();
    ~AnalyticsServer();

    // http://127.0.0.1:port
    const std::string& base() const { return base_; }

    // A configuration that enables every default and custom event named, without limits, posted to this server. The
    // extra members replace or join the top level.
    static engine::Json Config(const std::string& endpoint, const std::vector<std::string>& default_events,
                               const std::vector<std::string>& custom_events = {});
    engine::Json StandardConfig() const;
    // The body served for the configuration, with its status.
    void ServeConfig(std::string body, int status = 200);
    void ServeConfig(const engine::Json& config) { ServeConfig(config.Dump()); }
    void SetTrackStatus(int status);
    // The app configuration served under "/config/"; none answers 404.
    void ServeAppConfig(std::string body);

    // The query texts the configuration was asked with, in order.
    std::vector<std::string> ConfigQueries() const;
    // Bodies posted to the endpoint, in order, and the records of those answered with success.
    std::vector<std::string> Bodies() const;
    std::vector<engine::Json> AcceptedRecords() const;
    std::vector<std::string> AcceptedNames() const;
    int Posts() const;
    // The records of one body. Bodies of overlapping requests may arrive in any order.
    static std::vector<engine::Json> RecordsIn(const std::string& body);
    // The first body that carries an event of that name, or nothing.
    std::optional<std::string> BodyWith(const std::string& name) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string base_;
    mutable std::mutex mutex_;
    std::string config_body_;
    std::string app_config_body_;
    int config_status_ = 200;
    int track_status_ = 200;
    std::vector<std::string> queries_;
    std::vector<std::string> bodies_;
    std::vector<engine::Json> accepted_;
};

}  // namespace tests
