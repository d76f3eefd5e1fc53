/*
 * Carries events to the outside analytics service once that service is ready. The component starts
 * the dependency check, then waits for the app configuration, applies the collection switch and
 * raises the initialised flag. LogEvent may be called at any time: each event becomes a task that
 * polls for this flag and is then logged or dropped according to the switch. The listener at the
 * end feeds ad impressions into this path and also logs one event directly to the SDK.
 */
#include "sdk/analytics/firebase/firebase_wrapper.h"

#include <algorithm>
#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "sdk/analytics/hub/ad_milestones.h"
#include "sdk/analytics/hub/google_analytics.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/utils/build_classes.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {
namespace {

// The name has to stay equal to the text that FirebaseAnalyticsTest passes to IsClassInBuild.
const BuildClassRegistration kBuildClass{"Kestrune.FirebaseWrapper"};

// Shared by the static methods and the waiting tasks, which have no component at hand.
// analytics_enabled has a meaning only once firebase_initialized is true; before that, false just
// means undecided.
struct State {
    bool analytics_enabled = false;
    bool firebase_initialized = false;
};
State g_state;
const engine::StaticReset kReset{[] { g_state = State{}; }};

// TASK_DELAY_TIME is in milliseconds while RealSeconds takes seconds.
constexpr float kPollSeconds = FirebaseWrapper::TASK_DELAY_TIME / 1000.f;

// The size must equal the number of codes. A larger size would fill up with empty entries, and
// WhitelistedCurrency would then accept an empty code instead of falling back to "USD".
constexpr std::array<std::string_view, 98> kCurrencies{
    "AED", "ANG", "ARS", "AUD", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BND", "BOB", "BRL", "BWP",
    "CAD", "CHF", "CLP", "CNY", "COP", "CZK", "DKK", "DOP", "DZD", "EGP", "EUR", "FJD", "GBP", "GHS",
    "GTQ", "HKD", "HNL", "HRK", "HUF", "IDR", "ILS", "INR", "ISK", "JMD", "JOD", "JPY", "KES", "KRW",
    "KWD", "KYD", "KZT", "LBP", "LKR", "LTL", "MAD", "MDL", "MKD", "MMK", "MRO", "MUR", "MVR", "MXN",
    "MYR", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG",
    "QAR", "RON", "RSD", "RUB", "SAR", "SCR", "SEK", "SGD", "SLL", "SRD", "THB", "TND", "TRY", "TTD",
    "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VEF", "VND", "XAF", "XOF", "YER", "ZAR", "ZMW"};

// Name and parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
engine::Routine LogWhenReady(std::string name, std::vector<FirebaseParameter> parameters) {
    while (!g_state.firebase_initialized) co_await engine::RealSeconds(kPollSeconds);
    // Read after the wait, since the switch is decided just before the initialised flag is raised.
    if (g_state.analytics_enabled) FirebaseSdk::Log(name, parameters);
}

}  // namespace

bool FirebaseWrapper::is_initialized() { return g_state.firebase_initialized; }
bool FirebaseWrapper::analytics_enabled() { return g_state.analytics_enabled; }

void FirebaseWrapper::OnStart() {
    if (object().Parent()) object().SetParent({});
    engine::Scenes::KeepAcrossLoads(object());
    OrvaLogger::Log("Initializing Firebase Analytics");
    const auto& sdk = FirebaseSdk::Get();
    if (!sdk) return;  // no SDK in this build: the dependency check never answers
    // The answer comes later, when the component may already be destroyed, hence the checked
    // reference.
    sdk->CheckAndFixDependenciesAsync([self = engine::Ref<FirebaseWrapper>(this)](DependencyStatus status) {
        if (self) self->OnDependencies(status);
    });
}

// Any status but Available ends the start-up here: the initialised flag stays down, and events
// already handed to LogEvent keep waiting.
void FirebaseWrapper::OnDependencies(DependencyStatus status) {
    dependency_status = status;
    if (status != DependencyStatus::Available) {
        OrvaLogger::LogError("Could not resolve all Firebase dependencies: " + engine::EnumName(status));
        return;
    }
    // The flag is static and outlasts the component, so a later wrapper does not repeat a finished
    // start-up.
    if (!g_state.firebase_initialized) StartRoutine(WaitForConfig());
}

engine::Routine FirebaseWrapper::WaitForConfig() {
    while (AppConfig::state() != AppConfig::STATE_LOADED) co_await engine::RealSeconds(kPollSeconds);
    // The order matters: first decide, then tell the SDK, and raise the flag last. The flag
    // releases the waiting events, which must find both the switch and the SDK settled.
    g_state.analytics_enabled = GoogleAnalytics::CanSendEvent();
    if (FirebaseSdk::Get()) FirebaseSdk::Get()->SetAnalyticsCollectionEnabled(g_state.analytics_enabled);
    OrvaLogger::Log("Firebase Analytics initialized");
    g_state.firebase_initialized = true;
}

// Returns without waiting for the SDK; the event is held by its own task until start-up is done.
void FirebaseWrapper::LogEvent(const std::string& name, std::vector<FirebaseParameter> parameters) {
    engine::StartTask(LogWhenReady(name, std::move(parameters)));
}

void FirebaseWrapper::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 double value) {
    LogEvent(std::string(CUSTOM_EVENT_NAME),
             {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

// Unlike LogEvent, this drops the event when start-up is not finished, instead of holding it back.
void FirebaseWrapper::TrackGenericEvent(const std::string& name) {
    if (g_state.firebase_initialized) LogEvent(name);
}

// Without impression data the event still goes out, with network, type and count alone. A
// milestone event may follow it.
void FirebaseWrapper::TrackAdImpressionEvent(const std::string& network, const std::string& adType,
                                             const std::string& count, const ImpressionData* data) {
    std::vector<FirebaseParameter> parameters{{"ad_network", network}, {"ad_type", adType}, {"finished_count", count}};
    if (data) {
        parameters.push_back({"ad_platform", data->ad_platform});
        parameters.push_back({"ad_source", data->ad_source});
        parameters.push_back({"ad_unit_name", data->ad_unit_name});
        parameters.push_back({"ad_format", data->ad_format});
        parameters.push_back({"currency", std::string("USD")});
        parameters.push_back({"revenue", data->value});
    }
    LogEvent("ad_finished", std::move(parameters));
    TrackAdImpressionMilestoneEvents(count);
}

// The parsed number decides, but the original text forms the name: if 10 is in kImpressions, the
// count "10" also logs "ad_finished_10".
void FirebaseWrapper::TrackAdImpressionMilestoneEvents(const std::string& count) {
    if (AdMilestones::Contains(AdMilestones::kImpressions, AdMilestones::ParseCount(count))) {
        LogEvent("ad_finished_" + count);
    }
}

void FirebaseWrapper::TrackAdImpressionDay(const std::string& day) { LogEvent("ad_impression_day", {{"day", day}}); }

void FirebaseWrapper::TrackAdFirst24hImpressions(int days, const std::string& count) {
    // Day 0 is the first day, so any later day ends here.
    if (days > 0) return;
    if (AdMilestones::Contains(AdMilestones::kFirstDay, AdMilestones::ParseCount(count))) {
        LogEvent("ad_finished_24h_" + count);
    }
}

// Changes ASCII letters to upper case before the lookup, independent of the locale: "eur" gives
// "EUR". A code outside the list, including an empty one, gives "USD".
std::string FirebaseWrapper::WhitelistedCurrency(std::string_view code) {
    std::string upper(code);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    });
    return std::find(kCurrencies.begin(), kCurrencies.end(), upper) != kCurrencies.end() ? upper : "USD";
}

// One listener serves both lists, which share its ownership. Call it once: a second call adds
// another listener, and every impression would be reported twice.
void FirebaseAdTrackingListener::Init() {
    auto listener = std::make_shared<FirebaseAdTrackingListener>();
    AnalyticsHelper::onTrackAdDayImpressionEvents().push_back(listener);
    AnalyticsHelper::onTrackAdImpressionEvents().push_back(listener);
}

// Reports an impression up to two ways: "ad_finished" through the waiting path in any case, and
// "ad_impression" only when there is impression data.
void FirebaseAdTrackingListener::TrackAdImpressionEvent(const std::string& network, const std::string& adType,
                                                        const std::string& count, const OptionalText&,
                                                        const ImpressionData* data) {
    FirebaseWrapper::TrackAdImpressionEvent(network, adType, count, data);
    if (!data) return;
    // Straight to the SDK, which was told whether to collect.
    FirebaseSdk::Log("ad_impression", {{"ad_platform", data->ad_platform},
                                       {"ad_source", data->ad_source},
                                       {"ad_unit_name", data->ad_unit_name},
                                       {"ad_format", data->ad_format},
                                       {"currency", FirebaseWrapper::WhitelistedCurrency(data->currency)},
                                       {"value", data->value}});
}

// The day is sent as text, so day 3 logs "ad_impression_day" with "3". Day 0 can add a first-day
// milestone on top.
void FirebaseAdTrackingListener::TrackAdDayImpressionEvents(int days, const std::string&, const std::string&,
                                                            const std::string& count) {
    FirebaseWrapper::TrackAdImpressionDay(std::to_string(days));
    FirebaseWrapper::TrackAdFirst24hImpressions(days, count);
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The same holds for the core package list below.
const std::vector<PackageVersion>& FirebaseAnalyticsPackageVersions::packageVersions() {
    static const std::vector<PackageVersion> versions{
        {"Kestrune FirebaseAnalytics", "2.3.1", CalendarDate{2025, 10, 28}},
        {"Firebase Analytics for the engine", "13.4.0"},
    };
    return versions;
}

const std::vector<PackageVersion>& FirebaseCorePackageVersions::packageVersions() {
    static const std::vector<PackageVersion> versions{
        {"Kestrune Firebase", "2.3.2", CalendarDate{2025, 10, 28}}, {"Firebase Core for the engine", "13.4.0"},
        {"com.google.firebase:firebase-analytics", "23.0.0"},       {"com.google.firebase:firebase-common", "22.0.1"},
        {"com.google.android.gms:play-services-base", "18.9.0"},
    };
    return versions;
}

namespace {
const PackageVersionProviderRegistration<FirebaseAnalyticsPackageVersions> kAnalyticsVersions;
const PackageVersionProviderRegistration<FirebaseCorePackageVersions> kCoreVersions;
}  // namespace

}  // namespace Kestrune
