#pragma once

// The publisher's event-analytics service on the device. Placed once in the loader scene's content; all its state
// is static. It asks the server for its configuration once per run, gathers the user's identifiers, and then checks
// every event against the remote rules and posts its record at once, alone or in one batch with the records still
// waiting. Events tracked before that wait in an in-memory cache; records of a failed request go back to it when the
// configuration allows and leave with the next send. Main thread; requests overlap, and each completion handles
// exactly the records of its own body.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/http.h"
#include "sdk/analytics/quorlet/quorlet_config.h"
#include "sdk/analytics/quorlet/quorlet_event.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::QuorletPackage {

using QuorletEventPtr = std::shared_ptr<QuorletEvent>;

class QuorletWrapper : public engine::Component {
public:
    static constexpr std::string_view CONFIG_PATH = "/api/v1/config";
    static constexpr int EVENT_FIELDS_LENGTH_LIMIT = 80;
    static constexpr std::string_view PSEUDO_ID_LONG_SAVE_KEY = "quorlet_pseudo_id_long";
    static constexpr std::string_view INSTALL_TIMESTAMP_LONG_SAVE_KEY = "quorlet_install_timestamp";
    static constexpr std::string_view INSTALL_TIMESTAMP_INIT_SAVE_KEY = "quorlet_install_timestamp_init";
    static constexpr std::string_view PERCENTAGE_KEY = "quorlet_percentage";
    static constexpr std::string_view DOUBLE_FORMAT_TEXT = "0.##########";  // as FormatDouble writes
    static constexpr std::string_view DEBUG_TAB_OBJECT_NAME = "DebugConsole_ContentQuorlet";
    static constexpr std::string_view DEBUG_TAB_NAME = "Quorlet";
    static constexpr std::string_view USER_PARAMETERS = "{\"m\":\"n\"}";
    static constexpr int OBJECT_POOL_MAX_SIZE = 100;
    static constexpr int CACHE_ELEMENTS_LIMIT = 100;

    enum class InstallTimestampState { Device = 0, WaitingForConfig = 1, Cached = 2 };

    // The configuration address on the publisher's host; empty when the build has no host.
    static std::string CONFIG_URL();

    // The entry point of the default events. The parameters are written out before the call returns.
    static void TryTrackEvent(const std::string& name, const EventParameters* parameters, EventType type,
                              QuorletEvent::ResultAction callback, bool trimmed, bool mandatory);
    // Default rules first, then custom ones; null when none has the name or nothing is applied.
    static EventConfig* GetConfigForEvent(std::string_view name);

    static bool IsInitialized();
    static const std::optional<QuorletConfig>& Config();
    static std::int64_t UserID();
    static double UserPercentage();
    static std::string UserPercentageString();
    static Utils::ConcurrentEvent<>& OnInitialized();
    static Utils::ConcurrentEvent<>& onInitialized() { return OnInitialized(); }
    // Clamped to [0, 1] in single precision and saved.
    static void SetUserEventsPercentage(double percentage);
    // A new record with the common fields filled; null before initialisation.
    static QuorletEventPtr GetEmptyEvent();
    // Seconds since the configuration was applied (since start-up before that).
    static float RealtimeSinceStartup();
    static InstallTimestampState installTimestampState();
    static int CachedEventCount();

private:
    void OnCreate() override;
    void OnStart() override;

    static void LoadConfig(const std::string& link);
    static engine::Routine OnConfigLoaded(QuorletConfig config);
    static void SendEvent(const QuorletEventPtr& record);
    static bool CanSendEvent(QuorletEvent& record);
    static void PopulateEvent(QuorletEvent& record);
    static void TrySendCachedEvents();
    static void SendMultipleEvents();
    static std::string GeneratePostParam(const std::vector<QuorletEventPtr>& records);
    static void RequestAsync(std::string body, std::function<void(bool)> callback);
    static void CheckEventResult(const QuorletEventPtr& record, bool ok);
    static void Release(const QuorletEventPtr& record);

    static std::int64_t GetUserPseudoId();
    static double GetUserEventsPercentage();
    static std::string GetInstallTimestamp();
    static void RequestIdentifiers();
};

}  // namespace Kestrune::QuorletPackage
