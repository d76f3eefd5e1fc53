/*
 * Takes events from the tracking call to the server's answer, sharing one file-level State. A
 * component loads the remote configuration, waits for the identifiers and marks the service
 * initialised; until then tracked events gather in a cache. Afterwards an event is checked against
 * the session, type and rule limits, filled with the common data and posted together with whatever
 * the cache holds. The answer goes to the event's callbacks, and the record returns to the pool
 * or, after a failure, possibly to the cache. OnCreate must run before OnStart, which acts only
 * for the component OnCreate registered.
 */
#include "sdk/analytics/quorlet/quorlet_wrapper.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "engine/platform/url.h"
#include "sdk/analytics/default_events/default_events.h"
#include "sdk/analytics/quorlet/device_info.h"
#include "sdk/analytics/quorlet/event_cache.h"
#include "sdk/analytics/quorlet/number_text.h"
#include "sdk/analytics/quorlet/quorlet_logger.h"
#include "sdk/analytics/quorlet/quorlet_package_versions.h"
#include "sdk/core/abtest/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/install/install_referer_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/utils/generator_constants.h"
#include "sdk/core/utils/object_pool.h"
#include "sdk/core/utils/system_utils.h"

namespace Kestrune::QuorletPackage {
namespace {

constexpr const char* kName = "QuorletWrapper";

// A function, so that each new State can build its own pool. Records are cleared through Dispose
// on their way back, which also frees the callbacks they hold.
Utils::ObjectPool<QuorletEventPtr> MakePool() {
    return Utils::ObjectPool<QuorletEventPtr>([] { return std::make_shared<QuorletEvent>(); }, {},
                                              [](QuorletEventPtr& record) { record->Dispose(); }, 0,
                                              QuorletWrapper::OBJECT_POOL_MAX_SIZE);
}

// Everything the service remembers during a run, in one struct so that a reset is a single
// assignment.
struct State {
    engine::Ref<QuorletWrapper> instance;
    std::optional<QuorletConfig> config;
    // Set only after the configuration and both identifier answers are in; code that reads config
    // without a test relies on it.
    bool initialized = false;
    Utils::ObjectPool<QuorletEventPtr> eventObjectsPool = MakePool();
    std::vector<QuorletEventPtr> cachedEvents;
    bool walkingCache = false;  // TrySendCachedEvents is going through cachedEvents
    std::string endpointUri;
    // Zero until a configuration is accepted, then the engine time of that moment, which becomes
    // zero on the service clock.
    float realtimeOffset = 0;
    std::int64_t userID = 0;
    double userEventsPercentage = 0;
    std::int32_t appVersion = 0;
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
    std::string installTimestamp;
    QuorletWrapper::InstallTimestampState installTimestampState = QuorletWrapper::InstallTimestampState::Device;
    std::optional<InstallRefererData> installSource;
    // Separate from installSource because an answer without a source must end the wait too.
    bool installSourceLoaded = false;
    std::optional<std::string> deviceId;
    bool deviceIdLoaded = false;
    std::optional<std::int32_t> abTestId;
    std::optional<std::int32_t> abTestVariantId;
    // Kept here so that each handler can remove itself.
    Utils::ConcurrentEvent<>::Id refererSubscription = 0;
    Utils::ConcurrentEvent<>::Id deviceIdSubscription = 0;
};

State g_state;
Utils::ConcurrentEvent<> g_on_initialized;
// Subscribers live outside State and are therefore dropped separately.
const engine::StaticReset kReset{[] {
    g_state = State{};
    g_on_initialized.RemoveAll();
}};

// The whole text must be one number: "12a", an empty text and a value beyond 64 bits all give
// nothing.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Empty when no host is set, which OnCreate takes as the sign not to load anything.
std::string QuorletWrapper::CONFIG_URL() {
    const std::string& host = SdkSettings::Current().api_host;
    return host.empty() ? std::string() : host + std::string(CONFIG_PATH);
}

bool QuorletWrapper::IsInitialized() { return g_state.initialized; }
const std::optional<QuorletConfig>& QuorletWrapper::Config() { return g_state.config; }
// Reads the saved id and creates one if there is none, so it also works before the service has
// initialised.
std::int64_t QuorletWrapper::UserID() { return GetUserPseudoId(); }
double QuorletWrapper::UserPercentage() { return g_state.userEventsPercentage; }
std::string QuorletWrapper::UserPercentageString() { return FormatDouble(g_state.userEventsPercentage); }
Utils::ConcurrentEvent<>& QuorletWrapper::OnInitialized() { return g_on_initialized; }
QuorletWrapper::InstallTimestampState QuorletWrapper::installTimestampState() { return g_state.installTimestampState; }
int QuorletWrapper::CachedEventCount() { return static_cast<int>(g_state.cachedEvents.size()); }

// Service-clock seconds: with an offset of 4, engine time 10 reads as 6.
float QuorletWrapper::RealtimeSinceStartup() {
    return static_cast<float>(engine::Time::RealNow()) - g_state.realtimeOffset;
}

void QuorletWrapper::SetUserEventsPercentage(double percentage) {
    // The value passes through single precision, so 0.1 is stored as about 0.10000000149; 1.5
    // becomes 1 and -2 becomes 0.
    const float clamped = std::clamp(static_cast<float>(percentage), 0.f, 1.f);
    g_state.userEventsPercentage = clamped;
    SavedData::SetDouble(PERCENTAGE_KEY, g_state.userEventsPercentage);
}

// Filling a record reads the configuration, hence nothing before initialisation. The record is
// made outside the pool and simply freed by its last holder.
QuorletEventPtr QuorletWrapper::GetEmptyEvent() {
    if (!g_state.initialized) return nullptr;
    auto record = std::make_shared<QuorletEvent>();
    PopulateEvent(*record);
    return record;
}

// The pointer leads into the stored configuration, so that checks and counters change the real
// rule; it must not be kept beyond a change of configuration.
EventConfig* QuorletWrapper::GetConfigForEvent(std::string_view name) {
    if (!g_state.config) return nullptr;
    // Default rules are searched first and win when a name is in both lists, whatever the event's
    // type.
    for (auto* rules : {&g_state.config->defaultEvents, &g_state.config->customEvents}) {
        for (EventConfig& rule : *rules) {
            if (rule.ev == name) return &rule;
        }
    }
    return nullptr;
}

void QuorletWrapper::OnCreate() {
    // Only the first component serves; a later one removes itself without touching the state.
    if (g_state.instance && g_state.instance.get() != this) {
        engine::Destroy(engine::Ref<engine::Component>(this));
        return;
    }
    g_state.instance = this;
    SavedData::Init(false);
    // The marker outlives the run: if a first run ends before a configuration arrives, the next
    // run still waits for the server's time instead of falling back to the device's.
    if (SavedData::first_run() || SavedData::GetString(INSTALL_TIMESTAMP_INIT_SAVE_KEY, "") == "1") {
        g_state.installTimestampState = InstallTimestampState::WaitingForConfig;
        SavedData::SetString(INSTALL_TIMESTAMP_INIT_SAVE_KEY, "1");
    } else {
        // Past the first run, a saved timestamp is used if there is one, otherwise the device's
        // first launch time.
        g_state.installTimestampState = SavedData::HasKey(INSTALL_TIMESTAMP_LONG_SAVE_KEY)
                                            ? InstallTimestampState::Cached
                                            : InstallTimestampState::Device;
    }
    // With a wrong bundle id no configuration is requested, so the service stays uninitialised and
    // tracked events remain in the cache.
    if (!Utils::SystemUtils::IsBundleIdValid()) {
        Logger::LogError("Bundle id is wrong\n{0}\n{1}", Utils::SystemUtils::GetBundleID(),
                         GeneratorConstants::BUNDLE_ID);
        return;
    }
    const std::string base = CONFIG_URL();
    if (base.empty()) return;  // no host: nothing leaves the machine
    // The language comes from the device: escaped, so that it stays one query value.
    LoadConfig(base + "?bundle_id=" + Utils::SystemUtils::GetBundleID() + "&app_id=" + AppConfig::app_id +
               "&platform=" + Utils::PlatformUtils::GetCurrentPlatformName() +
               "&cl=" + engine::UriEscape(Utils::SystemUtils::GetSystemLanguageBCPCode()));
}

void QuorletWrapper::OnStart() {
    // A component that gave way in OnCreate must not subscribe or request anything a second time.
    if (g_state.instance.get() != this) return;
    SDKDebug::InitDebugService(SDKDebug::ServiceName::Quorlet);
    RequestIdentifiers();
    // The console may be missing from this build or not made yet: then there is no tab to add.
    if (engine::Templates::Load(DEBUG_TAB_OBJECT_NAME) && SDKDebug::Slots::ConsoleExists() &&
        SDKDebug::Slots::replace_tab) {
        SDKDebug::Slots::replace_tab(std::string(DEBUG_TAB_NAME), std::string(DEBUG_TAB_OBJECT_NAME));
    }
}

// Subscribes before requesting, so that an answer given during the request call isn't missed.
void QuorletWrapper::RequestIdentifiers() {
    g_state.refererSubscription = OrvaTools::onReceivedInstallReferer.Add([](const InstallRefererData& data) {
        // Each handler unsubscribes first and so takes one answer only.
        OrvaTools::onReceivedInstallReferer.Remove(g_state.refererSubscription);
        // An answer with an empty source is not kept, yet it still counts as received below.
        if (data.source && !data.source->empty()) g_state.installSource = data;
        g_state.installSourceLoaded = true;
    });
    g_state.deviceIdSubscription = OrvaTools::onReceivedDeviceAppSetId.Add([](const std::string& id) {
        OrvaTools::onReceivedDeviceAppSetId.Remove(g_state.deviceIdSubscription);
        g_state.deviceId = id;
        g_state.deviceIdLoaded = true;
    });
    // Without the native tools neither answer comes, and the service waits for the rest of the run.
    const engine::Ref<OrvaTools> tools = OrvaTools::instance();
    if (!tools) return;
    tools->RequestInstallReferer();
    tools->RequestDeviceId();
}

// A failed download clears the configuration, while a text that doesn't parse leaves it as it was.
// In both cases OnConfigLoaded isn't started.
void QuorletWrapper::LoadConfig(const std::string& link) {
    Logger::LogInfo("{0}::{1}(string) - Config Link\n{2}", kName, "LoadConfig", link);
    engine::Http::Get(link, engine::Http::Done(*g_state.instance, [link](const engine::HttpResponse& response) {
                          if (!response.ok()) {
                              Logger::LogError("{0}::{1}(string) - Could not download config\n{2}", kName, "LoadConfig",
                                               response.text().empty() ? response.error : response.text());
                              g_state.config.reset();
                              return;
                          }
                          std::string error;
                          auto config = QuorletConfig::Parse(response.text(), &error);
                          if (!config) {
                              Logger::LogError("{0}::{1}(string) - {2}", kName, "LoadConfig", error);
                              return;
                          }
                          // The configuration is moved into the routine, which outlives this
                          // handler and the response.
                          engine::StartTask(*g_state.instance, OnConfigLoaded(std::move(*config)));
                          DefaultEvents::TrackQuorletConfigLoaded(link,
                                                                  static_cast<int>(g_state.realtimeOffset * 1000));
                      }));
}

// Taken by value because the routine pauses: a reference would point to an object that is gone
// when it resumes. The work is in stages, with initialized set last, so events tracked during the
// waits are cached.
engine::Routine QuorletWrapper::OnConfigLoaded(QuorletConfig config) {
    constexpr const char* kStep = "OnConfigLoaded";
    // Without an endpoint there is nowhere to send to, so such a configuration is refused before
    // anything is stored.
    if (config.trackingEndpoint.empty()) {
        Logger::LogError("{0}::{1}(QuorletConfig) - Config is null", kName, kStep);
        co_return;
    }
    // The first accepted configuration stays for the run; replacing it would reset the rules' send
    // counters and throttles.
    if (g_state.config && !g_state.config->trackingEndpoint.empty()) {
        Logger::LogError("{0}::{1}(QuorletConfig) - Config is not null, package is already initialized!", kName, kStep);
        co_return;
    }
    g_state.config = std::move(config);
    g_state.realtimeOffset = static_cast<float>(engine::Time::RealNow());
    // Works on the stored rules, so it follows the move.
    g_state.config->UpdateEventThrottling();
    g_state.userID = GetUserPseudoId();
    g_state.userEventsPercentage = GetUserEventsPercentage();
    g_state.endpointUri = g_state.config->trackingEndpoint;

    while (ABTesting::state() == ABTesting::STATE_INITIALIZING) co_await engine::RealSeconds(0.1f);
    // A finished test setup that isn't enabled, or has id 0, counts as no test, and both fields
    // are left out of play.
    if (ABTesting::state() == ABTesting::STATE_ENABLED && ABTesting::test_id != 0) {
        g_state.abTestId = ABTesting::test_id;
        g_state.abTestVariantId = ABTesting::variant_id;
    } else {
        g_state.abTestId.reset();
        g_state.abTestVariantId.reset();
    }
    g_state.majorVersion = QuorletPackageVersions::GetMajorVersion();
    g_state.minorVersion = QuorletPackageVersions::GetMinorVersion();
    try {
        // A version text that can't be converted gives code 0 instead of ending the routine.
        g_state.appVersion = Utils::SystemUtils::ConvertVersionStringToCode(engine::Device::App().version);
    } catch (const std::exception&) {
        g_state.appVersion = 0;
    }
    // For a first run this takes the configuration's timestamp, so it can't come before the
    // configuration is stored.
    g_state.installTimestamp = GetInstallTimestamp();

    while (!g_state.installSourceLoaded || !g_state.deviceIdLoaded) co_await engine::RealSeconds(0.1f);

    Logger::LogInfo("{0}::{1}(QuorletConfig) - Package initialized", kName, kStep);
    // Set before the subscribers run, so that they find the service initialised.
    g_state.initialized = true;
    // A throwing subscriber is logged and must not keep the cached events from being sent.
    try {
        g_on_initialized.Invoke();
    } catch (const std::exception& error) {
        Logger::LogError("{0}::{1}(QuorletConfig) - OnLoad Exception\n{2}", kName, kStep, error.what());
    }
    TrySendCachedEvents();
}

// Copies all it needs from its arguments into a pooled record, so the caller's parameters may go
// away after the call. The callback's result comes later, or during the call when a check fails.
void QuorletWrapper::TryTrackEvent(const std::string& name, const EventParameters* parameters, EventType type,
                                   QuorletEvent::ResultAction callback, bool trimmed, bool mandatory) {
    QuorletEventPtr record = g_state.eventObjectsPool.Get();
    record->eventName = name;
    record->eventType = type;
    record->isTrimmed = trimmed;
    record->mandatoryEvent = mandatory;
    // Read at tracking time and not at sending, so time spent in the cache doesn't move the event.
    record->realtimeSinceStartup = RealtimeSinceStartup();
    record->SetEventParameters(parameters);
    record->AddResultAction(std::move(callback));
    if (g_state.initialized) {
        SendEvent(record);
    } else {
        // Neither checked nor filled yet, since both need the configuration.
        g_state.cachedEvents.push_back(record);
    }
}

// Checks and fills the record, then sends it alone or behind what the cache already holds. A
// refused record goes straight back to the pool, its callbacks having been told the reason by the
// check.
void QuorletWrapper::SendEvent(const QuorletEventPtr& record) {
    if (!CanSendEvent(*record)) {
        Release(record);
        return;
    }
    // Must come before the record joins the cache, because SendMultipleEvents fills nothing in.
    PopulateEvent(*record);
    const std::string name = record->eventName.value_or("");
    if (g_state.walkingCache) {
        // Tracked by a result callback while the cache is being gone through: it leaves with that batch.
        g_state.cachedEvents.push_back(record);
        return;
    }
    if (g_state.cachedEvents.empty()) {
        std::string body = GeneratePostParam({record});
        Logger::LogInfo("{0}::{1}(QuorletEvent) - {2}, event sent.", kName, "SendEvent", name);
        // The handler's copy of the pointer keeps the record alive until the answer comes.
        RequestAsync(std::move(body), [record](bool ok) { CheckEventResult(record, ok); });
        return;
    }
    Logger::LogInfo("{0}::{1}(QuorletEvent) - {2}, sending event with cached events.", kName, "SendEvent", name);
    // Appended last, so it is not among the first to go if the batch is over the limit.
    g_state.cachedEvents.push_back(record);
    SendMultipleEvents();
}

// Not a pure question: a pass uses up one send of the rule and feeds its throttle, and a refusal
// runs the callbacks. Call it once for each intended send. Records put back after a server failure
// go out again without a new check and aren't counted twice.
bool QuorletWrapper::CanSendEvent(QuorletEvent& record) {
    // The one refusal that tells the callbacks nothing.
    if (!g_state.initialized) return false;
    constexpr const char* kStep = "CanSendEvent";
    const std::string name = record.eventName.value_or("");
    const QuorletConfig& config = *g_state.config;
    // With a maximum of 3600, an event at 3600.5 seconds is refused; a configuration without the
    // value gives 0 and refuses as soon as the clock has moved.
    if (config.maxSessionLength < RealtimeSinceStartup()) {
        Logger::LogError("{0}::{1}(QuorletEvent) - {2}, Session is too long!", kName, kStep, name);
        record.InvokeResultAction(SendResult::FailedSessionTooLong);
        return false;
    }
    if (record.eventType == EventType::defaultEvent && !config.defaultEventsEnabled) {
        Logger::LogError("{0}::{1}(QuorletEvent) - {2}, Default events disabled!", kName, kStep, name);
        record.InvokeResultAction(SendResult::FailedEventTypeDisabled);
        return false;
    }
    if (record.eventType == EventType::customEvent && !config.customEventsEnabled) {
        record.InvokeResultAction(SendResult::FailedEventTypeDisabled);
        Logger::LogError("{0}::{1}(QuorletEvent) - {2}, Custom events disabled!", kName, kStep, name);
        return false;
    }
    // An event needs a rule under its exact name; enabling its type is not enough.
    EventConfig* rule = GetConfigForEvent(name);
    if (!rule) {
        Logger::LogError("{0}::{1}(QuorletEvent) - {2}, Cannot send event!\nEvent config is null", kName, kStep, name);
        record.InvokeResultAction(SendResult::FailedEventConfigDoesNotExist);
        return false;
    }
    SendResult reason = SendResult::Success;
    if (!rule->CanSend(g_state.userEventsPercentage, reason)) {
        Logger::LogError("{0}::{1}(QuorletEvent) - {2}, Cannot send event!\n{3}", kName, kStep, name,
                         engine::EnumName(reason));
        record.InvokeResultAction(reason);
        return false;
    }
    // A negative mp sets no limit. With mp 3, a record of three parameters passes and one of four
    // is refused, including those without a value.
    if (rule->mp >= 0 && rule->mp < record.eventParametersCount) {
        Logger::LogError(
            "{0}::{1}(QuorletEvent) - {2}, Cannot send event! Optional parameters count is higher than "
            "allowed!",
            kName, kStep, name);
        record.InvokeResultAction(SendResult::FailedParameterCountExceeded);
        return false;
    }
    // Comes after the last test, so a refused event costs the rule nothing.
    rule->UpdateStats(record, RealtimeSinceStartup());
    return true;
}

// Fills in what is the same for all records of the run plus the values worked out from the
// record's own clock reading. It reads the configuration without a test, so one must be loaded.
void QuorletWrapper::PopulateEvent(QuorletEvent& record) {
    record.SetInstallSourceData(g_state.installSource ? &*g_state.installSource : nullptr);
    record.installTimeStamp = g_state.installTimestamp;
    record.appID = AppConfig::app_id;
    record.appVersionCode = g_state.appVersion;
    record.sessionNumber = SavedData::session_num();
    record.country = g_state.config->country;
    record.platform = g_state.config->platformId;
    record.majorVersion = g_state.majorVersion;
    record.minorVersion = g_state.minorVersion;
    record.userID = g_state.userID;
    record.abTestId = g_state.abTestId;
    record.abTestVariantId = g_state.abTestVariantId;
    record.deviceID = g_state.deviceId;
    // Computed in single precision, as every earlier record was.
    const float milliseconds = record.realtimeSinceStartup * 1000.f;
    // The server's time plus the milliseconds since it was received: a timestamp of 1000000 and a
    // reading of 12.5 seconds give 1012500. Fractions of a millisecond are cut off.
    record.timeStamp = g_state.config->timestamp + static_cast<std::int64_t>(milliseconds);
    record.deviceType = DI::DeviceInfo::Instance().GetDeviceType();
    record.userParameters = std::string(USER_PARAMETERS);
    // Overrides the session number set above, so it has to stay after it.
    if (record.eventName == DefaultEvents::EVENT_NAME_FIRST_OPEN) record.sessionNumber = 1;
}

// Checks and fills the waiting records, then sends those that passed. If a rule allows two sends
// and three of its events are waiting, the last two pass and the first is refused.
void QuorletWrapper::TrySendCachedEvents() {
    // Newest first, so that the newest records of a name use up its sends. A result callback may track an event
    // meanwhile; that one joins the end of the cache and is not walked again.
    g_state.walkingCache = true;
    // Going backwards also keeps the remaining indexes right when an entry is erased, and entries
    // appended by callbacks lie behind the walk.
    for (int i = static_cast<int>(g_state.cachedEvents.size()) - 1; i >= 0; --i) {
        // A copy of the pointer, not a reference: a callback may append to the cache and move its
        // storage, and the record is still needed after the erase.
        const QuorletEventPtr record = g_state.cachedEvents[i];
        if (CanSendEvent(*record)) {
            PopulateEvent(*record);
        } else {
            g_state.cachedEvents.erase(g_state.cachedEvents.begin() + i);
            Release(record);
        }
    }
    // Lowered before sending, so that later events take the normal way again.
    g_state.walkingCache = false;
    Logger::LogInfo("{0}::{1}() - sending {2} events", kName, "TrySendCachedEvents", g_state.cachedEvents.size());
    SendMultipleEvents();
}

// Takes over the whole cache as one request and assumes its records are already checked and
// filled.
void QuorletWrapper::SendMultipleEvents() {
    std::vector<QuorletEventPtr> batch = std::move(g_state.cachedEvents);
    // A moved-from vector has no promised content, so it is emptied explicitly; records that come
    // back after a failure start a new cache.
    g_state.cachedEvents.clear();
    if (batch.empty()) return;
    // Over the limit, the surplus is taken from the front: three records too many means the first
    // three go back to the pool, with no result reported to their callbacks.
    if (static_cast<int>(batch.size()) > CACHE_ELEMENTS_LIMIT) {
        const auto dropped = batch.size() - CACHE_ELEMENTS_LIMIT;
        for (std::size_t i = 0; i < dropped; ++i) Release(batch[i]);
        batch.erase(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    std::string body = GeneratePostParam(batch);
    // One answer decides for the whole batch, and each record then handles it by itself.
    RequestAsync(std::move(body), [batch](bool ok) {
        for (const QuorletEventPtr& record : batch) CheckEventResult(record, ok);
    });
}

// Builds the body by hand around finished JSON. Two records A and B without a schema give
// {"records": [{"value":A},{"value":B}]}; a schema is put in front of the records.
std::string QuorletWrapper::GeneratePostParam(const std::vector<QuorletEventPtr>& records) {
    // Each record's JSON is written by the shared builder, so it is taken before the next one is written.
    std::vector<std::string> values;
    values.reserve(records.size());
    for (const QuorletEventPtr& record : records) {
        values.push_back(record->mandatoryEvent ? EventCache::TryGetCachedEvent(*record) : record->ToJson());
    }
    std::string body = "{";
    if (!g_state.config->value_schema.empty()) {
        body += "\"value_schema\": \"";
        // The schema comes from the configuration as plain text and is escaped, so a quote in it
        // can't break the body.
        StaticJsonBuilder::AppendEscaped(body, g_state.config->value_schema);
        body += "\",";
    }
    body += "\"records\": [";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) body += ',';
        body += "{\"value\":";
        body += values[i];
        body += '}';
    }
    body += "]}";
    return body;
}

// The callback gets only whether the request succeeded; the response text is logged and not read.
void QuorletWrapper::RequestAsync(std::string body, std::function<void(bool)> callback) {
    // Logged before the body is moved into the request and left without its content.
    Logger::LogRequest("{0}::{1}(String)\n{2}", kName, "RequestAsync", body);
    engine::HttpRequest request{.method = engine::HttpMethod::Post,
                                .url = g_state.endpointUri,
                                .body = std::move(body),
                                .content_type = "application/json"};
    auto done = [callback = std::move(callback)](const engine::HttpResponse& response) {
        Logger::LogInfo("{0}::{1}(String) Response:\n{2}", kName, "RequestAsync", response.text());
        callback(response.ok());
    };
    // The component may be gone by now; the request is then sent without an owner so that its
    // answer is still handled.
    if (g_state.instance) {
        engine::Http::Send(std::move(request), engine::Http::Done(*g_state.instance, std::move(done)));
    } else {
        engine::Http::Send(std::move(request), engine::Http::Done(engine::kNoOwner, std::move(done)));
    }
}

// Reports the result first and gives up the record afterwards, since releasing it clears its name
// and callbacks.
void QuorletWrapper::CheckEventResult(const QuorletEventPtr& record, bool ok) {
    if (ok) {
        record->InvokeResultAction(record->isTrimmed ? SendResult::SuccessTrimmed : SendResult::Success);
        Release(record);
        return;
    }
    record->InvokeResultAction(SendResult::FailedServerError);
    // A reset may have removed the configuration while the request was under way, so it is tested
    // here.
    if (g_state.config && g_state.config->sessionEventCachingEnabled) {
        // The callbacks have had their failure; without this, a later attempt with the same record
        // would report to them again.
        record->RemoveEvents();
        // Nothing is sent at this point: the record waits for the next event that passes its
        // checks.
        g_state.cachedEvents.push_back(record);
    } else {
        Release(record);
    }
}

// The record is cleared on return and may be handed out again, so it must not be used afterwards.
void QuorletWrapper::Release(const QuorletEventPtr& record) { g_state.eventObjectsPool.Release(record); }

// The id is saved as text and is the same in later runs. A saved text that isn't a whole number is
// replaced by a new id.
std::int64_t QuorletWrapper::GetUserPseudoId() {
    if (const auto saved = SavedData::FindString(PSEUDO_ID_LONG_SAVE_KEY)) {
        if (const auto id = ParseInt64(*saved)) return *id;
    }
    std::int64_t id = 0;
    if (const auto bytes = engine::RandomBytes(8); bytes && bytes->size() == 8) {
        std::uint64_t value = 0;
        // The first byte is the lowest, whatever the machine's byte order: 01 02 followed by zeros
        // gives 513. With the top bit set the id is negative.
        for (int i = 7; i >= 0; --i) value = (value << 8) | (*bytes)[i];
        id = static_cast<std::int64_t>(value);
    }
    // Saved even when no random bytes could be had; the id is then 0.
    SavedData::SetString(PSEUDO_ID_LONG_SAVE_KEY, std::to_string(id));
    return id;
}

double QuorletWrapper::GetUserEventsPercentage() {
    if (SavedData::HasKey(PERCENTAGE_KEY)) return SavedData::GetDouble(PERCENTAGE_KEY, 0);
    constexpr int kSteps = 1 << 30;
    // Dividing by a power of two is exact in double precision: a draw of 268435456 gives 0.25.
    const double percentage = engine::Random().Int(0, kSteps) / static_cast<double>(kSteps);
    SavedData::SetDouble(PERCENTAGE_KEY, percentage);
    return percentage;
}

// Gives milliseconds as text, from the source OnCreate chose.
std::string QuorletWrapper::GetInstallTimestamp() {
    switch (g_state.installTimestampState) {
        case InstallTimestampState::WaitingForConfig: {
            const std::string text = std::to_string(g_state.config->timestamp);
            SavedData::SetString(INSTALL_TIMESTAMP_LONG_SAVE_KEY, text);
            // The marker goes only after the timestamp has been written, so the next run finds the
            // saved value and uses it.
            SavedData::DeleteKey(INSTALL_TIMESTAMP_INIT_SAVE_KEY);
            return text;
        }
        // A saved text that isn't a number falls through to the device's time.
        case InstallTimestampState::Cached:
            if (const auto value = ParseInt64(SavedData::GetString(INSTALL_TIMESTAMP_LONG_SAVE_KEY, ""))) {
                return std::to_string(*value);
            }
            [[fallthrough]];
        case InstallTimestampState::Device: break;
    }
    // First launch is kept in seconds: 1700000000 becomes 1700000000000.
    const auto seconds = static_cast<std::int64_t>(SavedData::first_launch_timestamp());
    return std::to_string(seconds * 1000);
}

}  // namespace Kestrune::QuorletPackage
