/*
 * Decides when the automatic events are due. At start it settles the first-open event, reports the
 * app open and subscribes to the service's initialisation, which delivers the ping and session
 * rules. Each frame then advances the run timer and tests both rules against it, the click count
 * and the saved play time. Until the rules arrive, clicks and time are still counted but neither
 * event is sent. Marks in the saved data carry the first-open state and the last ping over to
 * later runs.
 */
#include "sdk/analytics/default_events/default_events_tracker.h"

#include <charconv>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "sdk/analytics/default_events/default_events.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune::QuorletPackage {
namespace {

// Static rather than a member, so timer() can answer without a tracker instance.
double g_timer = 0;
const engine::StaticReset kReset{g_timer};

// Accepts a text only if all of it is one int: "60" and "-5" pass, while "", "60s", " 60", "+60"
// and numbers too large for int give nullopt.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void DefaultEventsTracker::Init() {
    engine::Object& holder = engine::NewObject(std::string(OBJECT_NAME));
    holder.Add<DefaultEventsTracker>();
    engine::Scenes::KeepAcrossLoads(holder);
}

double DefaultEventsTracker::timer() { return g_timer; }

void DefaultEventsTracker::OnStart() {
    HandleFirstOpen();
    DefaultEvents::TrackAppOpen();
    // The handler holds a checked reference instead of a bare this, so a call that comes after the
    // component is gone does nothing.
    subscription = QuorletWrapper::OnInitialized().Add([self = engine::Ref<DefaultEventsTracker>(this)] {
        if (!self) return;
        self->pingConfig = QuorletWrapper::GetConfigForEvent(DefaultEvents::EVENT_NAME_PING);
        self->sessionConfig = QuorletWrapper::GetConfigForEvent(DefaultEvents::EVENT_NAME_SESSION_START);
    });
}

void DefaultEventsTracker::OnDestroy() { QuorletWrapper::OnInitialized().Remove(subscription); }

// The mark is stored before sending and replaced after success, so a failed or interrupted send is
// repeated at the next start. Without a stored mark the default 0 means Disabled: an install that
// is past its first run and has no mark sends nothing.
void DefaultEventsTracker::HandleFirstOpen() {
    const std::string key(SAVED_DATA_FIRST_OPEN_KEY);
    if (SavedData::first_run()) SavedData::SetInt(key, static_cast<int>(FirstOpenEventStatusEnum::MarkedToSend));
    if (SavedData::GetIntOrDefault(key, 0) != static_cast<int>(FirstOpenEventStatusEnum::MarkedToSend)) return;
    DefaultEvents::TrackFirstOpen([key](SendResult result) {
        if (result == SendResult::Success)
            SavedData::SetInt(key, static_cast<int>(FirstOpenEventStatusEnum::EventSent));
    });
}

void DefaultEventsTracker::OnUpdate() {
    // Unscaled, so slow motion or a stopped game clock does not hold the timer back; capped, so
    // one very long frame does not add its full length.
    g_timer += Utils::TimeUtils::capped_unscaled_delta_time();
    if (!sessionStartTracked) CheckSessionStart();
    CheckPing();
}

void DefaultEventsTracker::CheckSessionStart() {
    // Counted before the rule is checked, so clicks made while the configuration is still loading
    // are not lost.
    if (engine::Input::PointerDown()) ++clickCount;
    if (!sessionConfig) return;
    const int minClicks = sessionConfig->GetInt("minClicks", DEFAULT_MIN_CLICKS);
    const float minLength = sessionConfig->GetFloat("minSessionLength", DEFAULT_MIN_SESSION_LENGTH);
    if (clickCount >= minClicks && g_timer >= minLength) {
        DefaultEvents::TrackSessionStart();
        sessionStartTracked = true;
    }
}

// Bounds are exclusive and malformed entries are skipped. For key "0-600" with value "60", a play
// time of 100 gives 40, which lies inside, so the result is 60; a play time of exactly 60 gives 0
// and does not match. The key is split at its first '-', so a negative lower bound leaves an empty
// left part and the entry is skipped.
int DefaultEventsTracker::PingRange(const EventConfig& rule, double playTime) {
    for (const KeyValue& entry : rule.pr) {
        const std::size_t split = entry.k.find(SEPARATOR);
        if (split == std::string::npos) continue;
        const auto from = Integer(std::string_view(entry.k).substr(0, split));
        const auto to = Integer(std::string_view(entry.k).substr(split + 1));
        const auto value = Integer(entry.v);
        if (!from || !to || !value) continue;
        const double shifted = playTime - *value;
        if (*from < shifted && shifted < *to) return *value;
    }
    return -1;
}

void DefaultEventsTracker::CheckPing() {
    if (!pingConfig) return;
    const double playTime = SavedData::total_play_time();
    const int range = PingRange(*pingConfig, playTime);
    // Covers the -1 for no match and also a configured 0, which would otherwise be a division by
    // zero in the remainder below.
    if (range <= 0) return;
    // A negative value means not read yet; the saved time is loaded once and kept in memory
    // afterwards.
    if (lastEventTime < 0) lastEventTime = SavedData::GetDouble(SAVED_DATA_PING_KEY, 0);
    const auto whole = static_cast<long long>(playTime);
    // With range 60 and the last ping at 120, a play time of 180.4 passes both tests. The next
    // frame is still in second 180, but the last ping is now 180.4, so the first test stops a
    // second send.
    if (lastEventTime + range < playTime && whole % range == 0) {
        lastEventTime = playTime;
        SavedData::SetDouble(SAVED_DATA_PING_KEY, playTime);
        DefaultEvents::TrackPingEvent(g_timer);
    }
}

void DefaultEventsTracker::OnAppPause(bool paused) {
    if (paused) DefaultEvents::TrackGameplayTime(g_timer);
}

}  // namespace Kestrune::QuorletPackage
