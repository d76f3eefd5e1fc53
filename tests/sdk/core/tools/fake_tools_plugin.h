#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/java.h"

namespace tests {

// A tools plugin for the Android bridge to talk to: it records every call, keeps a key store and answers the
// asynchronous calls from a thread of its own, through the listener it was given.
class FakeToolsPlugin {
public:
    FakeToolsPlugin();
    ~FakeToolsPlugin();

    std::vector<std::string> Calls();
    // Calls whose text starts with the prefix.
    std::vector<std::string> CallsTo(const std::string& prefix);
    void Send(std::string event_text);  // from the plugin's thread
    void SendEvent(const std::string& key, const std::string& value);

    std::mutex lock;
    std::map<std::string, std::string> store;
    std::string trackers;                         // the answer of getInstallTrackerByTarget
    std::optional<std::string> get_value_answer;  // when set, getValue answers it
    std::string referrer = "utm_source=store&utm_campaign=spring";
    std::string language = "de-AT";  // the answer of getDeviceLanguage

private:
    engine::JavaValue Record(std::string_view method, const engine::JavaArgs& args);

    std::vector<std::string> calls_;
    engine::JavaRef listener_;
    std::vector<std::thread> threads_;
};

}  // namespace tests
