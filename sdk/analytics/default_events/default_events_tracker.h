#pragma once

// Sends the open, session, ping and play-time events by itself. Lives on the persistent object
// "[QUORLET DEFAULT EVENTS]", made after the first scene has loaded.

#include <string_view>

#include "engine/core/component.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::QuorletPackage {

class EventConfig;

class DefaultEventsTracker : public engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "[QUORLET DEFAULT EVENTS]";
    static constexpr char SEPARATOR = '-';
    static constexpr std::string_view SAVED_DATA_PING_KEY = "quorlet_ping_last_timestamp";
    static constexpr std::string_view SAVED_DATA_FIRST_OPEN_KEY = "quorlet_first_open_event_sent";
    static constexpr int DEFAULT_MIN_CLICKS = 3;
    static constexpr float DEFAULT_MIN_SESSION_LENGTH = 5;  // seconds

    enum class FirstOpenEventStatusEnum { Disabled = 0, MarkedToSend = 1, EventSent = 2 };

    // Start-up hook: the persistent object with its tracker.
    static void Init();
    // Seconds of this run.
    static double timer();

    // The play-time range of the "ping" rule for a total play time: the value V of the first "A-B" entry with
    // A < playTime - V < B; -1 when none.
    static int PingRange(const EventConfig& rule, double playTime);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    void HandleFirstOpen();
    void CheckSessionStart();
    void CheckPing();

    int clickCount = 0;
    bool sessionStartTracked = false;
    EventConfig* pingConfig = nullptr;  // rules live in the applied configuration for the whole run
    EventConfig* sessionConfig = nullptr;
    double lastEventTime = -1;
    Utils::ConcurrentEvent<>::Id subscription = 0;
};

}  // namespace Kestrune::QuorletPackage
