/*
 * Passes ad requests to the platform bridge and sends the plugin's callbacks back out as static
 * events. All hosts share one BridgeState: the bridge, the initialised flag, the completion signal
 * and the surviving host. OnCreate has to pick that host first, then InitNativeBridge binds the
 * bridge to its object's name, then Init opens the gate. Until then load and show calls are
 * dropped, while filter and campaign calls wait on the signal. Callbacks come in through OnMessage
 * by name or through a delegate by id; both routes meet in OnCallback, which finds the event in
 * the Callbacks table and raises it.
 */
#include "sdk/ads/bridge/orva_ads.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "sdk/ads/bridge/ads_utils.h"
#include "sdk/ads/bridge/orva_ads_android.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/utils/build_classes.h"

namespace Kestrune::Ads {

// Being static, the events belong to no host object: a subscription lasts until it is removed or
// kReset clears it.
OrvaAdsEventHandler OrvaAds::OnInterstitialLoaded, OrvaAds::OnInterstitialOpened, OrvaAds::OnInterstitialClicked,
    OrvaAds::OnInterstitialClosed, OrvaAds::OnInterstitialNoFill, OrvaAds::OnInterstitialError,
    OrvaAds::OnInterstitialCached;
// A further event needs a declaration in the class, a definition here, a row in Callbacks() and an
// id in a SetEventCallbacks list. Without the row neither route can reach it.
OrvaAdsEventHandler OrvaAds::OnInterstitialVideoLoaded, OrvaAds::OnInterstitialVideoOpened,
    OrvaAds::OnInterstitialVideoClosed, OrvaAds::OnInterstitialVideoCompleted, OrvaAds::OnInterstitialVideoClicked,
    OrvaAds::OnInterstitialVideoNoFill, OrvaAds::OnInterstitialVideoError, OrvaAds::OnInterstitialVideoCached;
OrvaAdsEventHandler OrvaAds::OnRewardedVideoLoaded, OrvaAds::OnRewardedVideoOpened, OrvaAds::OnRewardedVideoClosed,
    OrvaAds::OnRewardedVideoCompleted, OrvaAds::OnRewardedVideoClicked, OrvaAds::OnRewardedVideoNoFill,
    OrvaAds::OnRewardedVideoError, OrvaAds::OnRewardedVideoCached;
OrvaAdsEventHandler OrvaAds::OnPlayableLoaded, OrvaAds::OnPlayableOpened, OrvaAds::OnPlayableClosed,
    OrvaAds::OnPlayableCompleted, OrvaAds::OnPlayableClicked, OrvaAds::OnPlayableNoFill, OrvaAds::OnPlayableError,
    OrvaAds::OnPlayableCached;
// Panels have a shorter set than the video formats, with no closed, completed or cached event.
OrvaAdsEventHandler OrvaAds::OnPanelLoaded, OrvaAds::OnPanelShow, OrvaAds::OnPanelClick, OrvaAds::OnPanelNoFill,
    OrvaAds::OnPanelError;
// These two belong to no ad format, so the bridge takes one delegate for each instead of a list.
OrvaAdsEventHandler OrvaAds::OnConversionModelUpdate, OrvaAds::OnLoggedNativeMessage;

namespace {

const BuildClassRegistration kBuildClass{"Kestrune.Ads.OrvaAds"};

// Kept apart from the component so that it outlives any one host, and so that static calls such as
// AddFilter work without one.
struct BridgeState {
    std::shared_ptr<INativeBridge> bridge = std::make_shared<OrvaAdsAndroid>();
    // Says that Init ran to its end, not that the plugin answered: the bridge's Init returns
    // nothing to check.
    bool is_initialized = false;
    CompletionSignal initialization_completion;
    engine::Ref<OrvaAds> instance;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation elsewhere still gets a constructed state.
BridgeState& Bridge() {
    static BridgeState state;
    return state;
}

const engine::StaticReset kReset{[] {
    // Assigning a default state brings in a new bridge, which must be bound again, lowers the
    // flag, forgets the host and starts with a new signal for the next Init.
    Bridge() = {};
    for (const OrvaAds::Callback& callback : OrvaAds::Callbacks()) {
        // The production app id row holds a null event, hence the test.
        if (callback.event) callback.event->RemoveAll();
    }
}};

using Id = OrvaAdsEvent::EventId;

}  // namespace

// Row order is part of the contract: EventFor uses the id as an index, so each row must stand at
// the position equal to its id's numeric value. INTERSTITIAL_VIDEO_LOADED is the eighth row, for
// example, so its value has to be 7. Inserting or moving a row without the same change in the enum
// would raise the wrong event.
const std::array<OrvaAds::Callback, 39>& OrvaAds::Callbacks() {
    static const std::array<Callback, 39> table = {{
        {Id::INTERSTITIAL_LOADED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_LOADED, &OnInterstitialLoaded},
        {Id::INTERSTITIAL_OPENED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_OPENED, &OnInterstitialOpened},
        {Id::INTERSTITIAL_CLICKED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_CLICKED, &OnInterstitialClicked},
        {Id::INTERSTITIAL_CLOSED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_CLOSED, &OnInterstitialClosed},
        {Id::INTERSTITIAL_NOFILL, Utils::METHOD_NAME_EVENT_INTERSTITIAL_NO_FILL, &OnInterstitialNoFill},
        {Id::INTERSTITIAL_ERROR, Utils::METHOD_NAME_EVENT_INTERSTITIAL_ERROR, &OnInterstitialError},
        {Id::INTERSTITIAL_CACHED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_CACHED, &OnInterstitialCached},
        {Id::INTERSTITIAL_VIDEO_LOADED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_LOADED, &OnInterstitialVideoLoaded},
        {Id::INTERSTITIAL_VIDEO_OPENED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_OPENED, &OnInterstitialVideoOpened},
        {Id::INTERSTITIAL_VIDEO_CLOSED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLOSED, &OnInterstitialVideoClosed},
        {Id::INTERSTITIAL_VIDEO_COMPLETED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_COMPLETED,
         &OnInterstitialVideoCompleted},
        {Id::INTERSTITIAL_VIDEO_CLICKED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLICKED,
         &OnInterstitialVideoClicked},
        {Id::INTERSTITIAL_VIDEO_NOFILL, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_NO_FILL,
         &OnInterstitialVideoNoFill},
        {Id::INTERSTITIAL_VIDEO_ERROR, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_ERROR, &OnInterstitialVideoError},
        {Id::INTERSTITIAL_VIDEO_CACHED, Utils::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CACHED, &OnInterstitialVideoCached},
        {Id::REWARDED_VIDEO_LOADED, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_LOADED, &OnRewardedVideoLoaded},
        {Id::REWARDED_VIDEO_OPENED, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_OPENED, &OnRewardedVideoOpened},
        {Id::REWARDED_VIDEO_CLOSED, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_CLOSED, &OnRewardedVideoClosed},
        {Id::REWARDED_VIDEO_COMPLETED, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_COMPLETED, &OnRewardedVideoCompleted},
        {Id::REWARDED_VIDEO_CLICKED, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_CLICKED, &OnRewardedVideoClicked},
        {Id::REWARDED_VIDEO_NOFILL, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_NO_FILL, &OnRewardedVideoNoFill},
        {Id::REWARDED_VIDEO_ERROR, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_ERROR, &OnRewardedVideoError},
        {Id::REWARDED_VIDEO_CACHED, Utils::METHOD_NAME_EVENT_REWARDED_VIDEO_CACHED, &OnRewardedVideoCached},
        {Id::PLAYABLE_LOADED, Utils::METHOD_NAME_EVENT_PLAYABLE_LOADED, &OnPlayableLoaded},
        {Id::PLAYABLE_OPENED, Utils::METHOD_NAME_EVENT_PLAYABLE_OPENED, &OnPlayableOpened},
        {Id::PLAYABLE_CLOSED, Utils::METHOD_NAME_EVENT_PLAYABLE_CLOSED, &OnPlayableClosed},
        {Id::PLAYABLE_COMPLETED, Utils::METHOD_NAME_EVENT_PLAYABLE_COMPLETED, &OnPlayableCompleted},
        {Id::PLAYABLE_CLICKED, Utils::METHOD_NAME_EVENT_PLAYABLE_CLICKED, &OnPlayableClicked},
        {Id::PLAYABLE_NOFILL, Utils::METHOD_NAME_EVENT_PLAYABLE_NO_FILL, &OnPlayableNoFill},
        {Id::PLAYABLE_ERROR, Utils::METHOD_NAME_EVENT_PLAYABLE_ERROR, &OnPlayableError},
        {Id::PLAYABLE_CACHED, Utils::METHOD_NAME_EVENT_PLAYABLE_CACHED, &OnPlayableCached},
        {Id::PANEL_LOADED, Utils::METHOD_NAME_EVENT_PANEL_LOADED, &OnPanelLoaded},
        {Id::PANEL_SHOW, Utils::METHOD_NAME_EVENT_PANEL_SHOW, &OnPanelShow},
        {Id::PANEL_CLICK, Utils::METHOD_NAME_EVENT_PANEL_CLICK, &OnPanelClick},
        {Id::PANEL_NOFILL, Utils::METHOD_NAME_EVENT_PANEL_NO_FILL, &OnPanelNoFill},
        {Id::PANEL_ERROR, Utils::METHOD_NAME_EVENT_PANEL_ERROR, &OnPanelError},
        {Id::PODUCTION_APP_ID_REQUEST, Utils::METHOD_NAME_PRODUCTION_APP_ID_REQUEST, nullptr},
        {Id::CONVERSION_MODEL_UPDATE, Utils::METHOD_NAME_CONVERSION_MODEL_UPDATE, &OnConversionModelUpdate},
        {Id::LOGGED_MESSAGE, Utils::METHOD_NAME_LOGGED_MESSAGE_EVENT, &OnLoggedNativeMessage},
    }};
    return table;
}

// Constant-time lookup that relies on the table's order. There is no range check, so the id must
// be one of the 39 in the table; the result is null for the production app id request.
OrvaAdsEventHandler* OrvaAds::EventFor(OrvaAdsEvent::EventId id) {
    return Callbacks()[static_cast<std::size_t>(id)].event;
}

engine::Ref<OrvaAds> OrvaAds::instance() { return Bridge().instance; }
// The reference points into the shared state, whose bridge kReset replaces, so fetch it for each
// use as the methods below do and do not store it.
INativeBridge& OrvaAds::orvaAds() { return *Bridge().bridge; }
bool OrvaAds::is_initialized() { return Bridge().is_initialized; }
const CompletionSignal& OrvaAds::initialization_completion() { return Bridge().initialization_completion; }

// The first host created becomes the singleton, and its root object is kept across scene loads.
// Later ones are compared by object, not by component: a second OrvaAds on the same object is left
// alone, since destroying that object would take the singleton with it.
void OrvaAds::OnCreate() {
    BridgeState& state = Bridge();
    if (!state.instance) {
        state.instance = this;
        engine::Scenes::KeepAcrossLoads(object().Root());
    } else if (&state.instance->object() != &object()) {
        // The plugin keeps talking to the first host.
        engine::Destroy(engine::Ref<engine::Object>(&object()));
    }
}

void OrvaAds::InitNativeBridge() {
    // The name is the singleton's, whichever host asked.
    const engine::Ref<OrvaAds> host = instance();
    // Needs the singleton, so OnCreate must have run first. The plugin addresses its messages to
    // this name, so the object must keep it afterwards.
    orvaAds().InitNativeBridge(host->object().name);
    SetEventCallbacks();
}

void OrvaAds::Init() {
    BridgeState& state = Bridge();
    // Repeated calls stop here, so the bridge is started and the signal completed once.
    if (state.is_initialized) return;
    orvaAds().Init();
    // Set after the bridge call, so that a throw leaves the gate closed and Init can be tried
    // again, and before Complete, so that work released by the signal already finds
    // is_initialized() true.
    state.is_initialized = true;
    state.initialization_completion.Complete(true);
}

// Offers the bridge a second route for callbacks, as functions instead of messages by name. The
// Android bridge ignores these and relies on OnMessage. No delegate is made for the production app
// id request, which has no event to raise.
void OrvaAds::SetEventCallbacks() {
    const engine::Ref<OrvaAds> self = this;
    const auto delegates = [&](std::initializer_list<Id> ids) {
        std::vector<EventCallbackDelegate> list;
        for (const Id id : ids) {
            // The id is copied because the loop variable is gone by the time the delegate runs,
            // and the host reference is tested on each call because the bridge may hold the
            // delegate longer than the host exists.
            list.emplace_back([self, id](const std::string& message) {
                if (self) self->OnCallback(id, message);
            });
        }
        return list;
    };
    INativeBridge& bridge = orvaAds();
    // A delegate gets only the message text, so its position in the list is what tells the bridge
    // which callback it stands for. Keep each list in the order the bridge expects.
    bridge.SetInterstitialEventCallbacks(
        delegates({Id::INTERSTITIAL_LOADED, Id::INTERSTITIAL_OPENED, Id::INTERSTITIAL_CLICKED, Id::INTERSTITIAL_CLOSED,
                   Id::INTERSTITIAL_NOFILL, Id::INTERSTITIAL_ERROR, Id::INTERSTITIAL_CACHED}));
    bridge.SetInterstitialVideoEventCallbacks(
        delegates({Id::INTERSTITIAL_VIDEO_LOADED, Id::INTERSTITIAL_VIDEO_OPENED, Id::INTERSTITIAL_VIDEO_CLOSED,
                   Id::INTERSTITIAL_VIDEO_COMPLETED, Id::INTERSTITIAL_VIDEO_CLICKED, Id::INTERSTITIAL_VIDEO_NOFILL,
                   Id::INTERSTITIAL_VIDEO_ERROR, Id::INTERSTITIAL_VIDEO_CACHED}));
    bridge.SetRewardedVideoEventCallbacks(delegates(
        {Id::REWARDED_VIDEO_LOADED, Id::REWARDED_VIDEO_OPENED, Id::REWARDED_VIDEO_CLOSED, Id::REWARDED_VIDEO_COMPLETED,
         Id::REWARDED_VIDEO_CLICKED, Id::REWARDED_VIDEO_NOFILL, Id::REWARDED_VIDEO_ERROR, Id::REWARDED_VIDEO_CACHED}));
    bridge.SetPlayableEventCallbacks(
        delegates({Id::PLAYABLE_LOADED, Id::PLAYABLE_OPENED, Id::PLAYABLE_CLOSED, Id::PLAYABLE_COMPLETED,
                   Id::PLAYABLE_CLICKED, Id::PLAYABLE_NOFILL, Id::PLAYABLE_ERROR, Id::PLAYABLE_CACHED}));
    bridge.SetPanelEventCallbacks(
        delegates({Id::PANEL_LOADED, Id::PANEL_SHOW, Id::PANEL_CLICK, Id::PANEL_NOFILL, Id::PANEL_ERROR}));
    // The list has one element, and front() is copied into the parameter before the temporary list
    // is destroyed.
    bridge.SetConversionModelUpdated(delegates({Id::CONVERSION_MODEL_UPDATE}).front());
    bridge.SetMessageLoggedEventCallback(delegates({Id::LOGGED_MESSAGE}).front());
}

// The gate for ad calls without arguments. A call made before Init is dropped, not queued, so the
// caller has to ask again later; compare AfterInit, which waits.
void OrvaAds::ForwardAdCall(void (INativeBridge::*call)()) {
    if (is_initialized()) (orvaAds().*call)();
}

// The pointer names the interface's virtual method, so the call still reaches the platform's
// override.
void OrvaAds::LoadInterstitial() { ForwardAdCall(&INativeBridge::LoadInterstitial); }
void OrvaAds::ShowInterstitial() { ForwardAdCall(&INativeBridge::ShowInterstitial); }
void OrvaAds::ShowCachedInterstitial() { ForwardAdCall(&INativeBridge::ShowCachedInterstitial); }
void OrvaAds::LoadInterstitialVideo() { ForwardAdCall(&INativeBridge::LoadInterstitialVideo); }
void OrvaAds::ShowInterstitialVideo() { ForwardAdCall(&INativeBridge::ShowInterstitialVideo); }
void OrvaAds::ShowCachedInterstitialVideo() { ForwardAdCall(&INativeBridge::ShowCachedInterstitialVideo); }
void OrvaAds::LoadRewardedVideo() { ForwardAdCall(&INativeBridge::LoadRewardedVideo); }
void OrvaAds::ShowRewardedVideo() { ForwardAdCall(&INativeBridge::ShowRewardedVideo); }
void OrvaAds::ShowCachedRewardedVideo() { ForwardAdCall(&INativeBridge::ShowCachedRewardedVideo); }
void OrvaAds::LoadPlayable() { ForwardAdCall(&INativeBridge::LoadPlayable); }
void OrvaAds::ShowPlayable() { ForwardAdCall(&INativeBridge::ShowPlayable); }
void OrvaAds::ShowCachedPlayable() { ForwardAdCall(&INativeBridge::ShowCachedPlayable); }
void OrvaAds::LoadPanel() { ForwardAdCall(&INativeBridge::LoadPanel); }

// Repeats the gate because ForwardAdCall only takes methods without parameters.
void OrvaAds::ShowPanel(bool _animated) {
    if (is_initialized()) orvaAds().ShowPanel(_animated, AdServices::panel_offset);
}

void OrvaAds::HidePanel(bool _animated) {
    if (is_initialized()) orvaAds().HidePanel(_animated);
}

// Finds the row by exact, case-sensitive name. True means the name was recognised, even when
// nobody is subscribed; an unknown name, or the production app id request with its null event,
// gives false.
bool OrvaAds::OnMessage(const std::string& method, const std::string& text) {
    for (const Callback& callback : Callbacks()) {
        if (callback.event && callback.method == method) {
            OnCallback(callback.id, text);
            return true;
        }
    }
    return false;
}

void OrvaAds::OnCallback(OrvaAdsEvent::EventId id, const std::string& _message) {
    OrvaAdsEventHandler* event = EventFor(id);
    // Leaves before the message is parsed, so callbacks without a subscriber cost no parsing.
    if (!event || !event->HasHandlers()) return;
    event->Invoke(ParseEvent(id, _message));
}

namespace {

// Runs `then` once Init has run: within the call when it already has.
void AfterInit(std::function<void()> then) {
    // If Init never runs, `then` stays pending. The signal passed in is ignored because Init
    // completes it with true and has no other outcome to report.
    OrvaAds::initialization_completion().Then([then = std::move(then)](const CompletionSignal&) { then(); });
}

}  // namespace

void OrvaAds::AddFilter(const std::string& _filter) {
    // The filter is captured by value, since the caller's string may be gone when Init runs. The
    // bridge is fetched inside the lambda, so it is the one current at that moment.
    AfterInit([_filter] { orvaAds().AddFilter(_filter); });
}

void OrvaAds::RemoveFilter(const std::string& _filter) {
    AfterInit([_filter] { orvaAds().RemoveFilter(_filter); });
}

void OrvaAds::SetTargetAdCampaign(const std::string& _campaign_id) {
    AfterInit([_campaign_id] { orvaAds().SetTargetAdCampaign(_campaign_id); });
}

// Returns at once; the result is filled in during the call if Init has run, otherwise when it
// does.
PendingResult<std::vector<std::string>> OrvaAds::GetFilters() {
    PendingResult<std::vector<std::string>> result;
    // The handle is copied into the lambda, and completing that copy is what settles the one
    // returned below.
    AfterInit([result] {
        try {
            result.Complete(orvaAds().GetFilters());
        } catch (...) {
            // Hands the failure to whoever waits on the result. Uncaught, it would leave through
            // the signal's continuation and the result would stay pending.
            result.Fail(std::current_exception());
        }
    });
    return result;
}

// Follows the same path as GetFilters: an unbound bridge gives an empty string, a throw gives a
// failed result.
PendingResult<std::string> OrvaAds::GetTargetAdCampaign() {
    PendingResult<std::string> result;
    AfterInit([result] {
        try {
            result.Complete(orvaAds().GetTargetAdCampaign());
        } catch (...) {
            result.Fail(std::current_exception());
        }
    });
    return result;
}

}  // namespace Kestrune::Ads
