#include "sdk/core/config/app_config.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/text_assets.h"
#include "sdk/core/abtest/ab_testing.h"
#include "sdk/core/files/file_wrapper.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/services/core_slots.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/utils/generator_constants.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/system_utils.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune {
namespace {

constexpr std::string_view kTag = "AppConfig";

const engine::StaticReset kReset{[] {
    AppConfig::info = {};
    AppConfig::ads.reset();
    AppConfig::settings.reset();
    AppConfig::ad_networks.reset();
    AppConfig::platform_name.clear();
    AppConfig::production_app_id.clear();
    AppConfig::app_id.clear();
    AppConfig::bundle_id_postfix = AppConfig::BUNDLE_ID_POSTFIX_FREE;
    AppConfig::load_time = 0;
    AppConfig::config_urls.clear();
    AppConfig::url_index = 0;
    AppConfig::retry_timeout = 0;
    AppConfig::app_config_fail_counter = 0;
    AppConfig::load_config_start_time = 0;
    AppConfig::OnStateChanged.RemoveAll();
    AppConfig::OnConfigInitialized.RemoveAll();
    CoreSlots::production_app_id = nullptr;
}};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

engine::Files::Path CachePath(std::string_view name) { return engine::Files::DataPath(name); }

}  // namespace

struct AppConfigStatics {
    static void Reset() {
        AppConfig::internalState = AppConfig::STATE_LOADING;
        AppConfig::account_ = AppConfig::ACCOUNT_KESTRUNE;
        AppConfig::using_embedded_config_ = false;
        AppConfig::initializing_app_config_data_ = false;
        AppConfig::config_loader_ = 0;
        AppConfig::finished_response_.reset();
    }
};
const engine::StaticReset kPrivateReset{[] { AppConfigStatics::Reset(); }};

std::string AppConfig::CONFIG_URL_1() { return SdkSettings::Current().config_url_primary; }
std::string AppConfig::CONFIG_URL_2() { return SdkSettings::Current().config_url_mirror; }
std::string AppConfig::BUNDLE_ID_KESTRUNE() { return SdkSettings::Current().account_prefixes[ACCOUNT_KESTRUNE]; }
std::string AppConfig::BUNDLE_ID_NETTLEWISP() { return SdkSettings::Current().account_prefixes[ACCOUNT_NETTLEWISP]; }
std::string AppConfig::BUNDLE_ID_CORVASANT() { return SdkSettings::Current().account_prefixes[ACCOUNT_CORVASANT]; }
std::string AppConfig::BUNDLE_ID_QUILLMERE() { return SdkSettings::Current().account_prefixes[ACCOUNT_QUILLMERE]; }

void AppConfig::SetState(int value) {
    if (value == internalState) return;
    internalState = value;
    OnStateChanged.Invoke(value);
}

void AppConfig::Init() {
    production_app_id = GeneratorConstants::PRODUCTION_APP_ID;
    app_id = GeneratorConstants::APP_ID;
    CoreSlots::production_app_id = [] { return production_app_id; };

    platform_name = Utils::PlatformUtils::GetCurrentPlatformName(PLATFORM_NAME_ANDROID);
    const std::string bundle_id = Utils::SystemUtils::GetBundleID();
    account_ = GetCurrentAppAcount(bundle_id);
    if (const auto dot = bundle_id.rfind('.'); dot != std::string::npos) {
        bundle_id_postfix = bundle_id.substr(dot);
        OrvaLogger::Log("Bundle ID postfix: " + bundle_id_postfix, kTag);
    }
    config_urls = {GetConfigUrlWithParameters(CONFIG_URL_1()), GetConfigUrlWithParameters(CONFIG_URL_2())};
    url_index = 0;
    LoadConfig();
    load_config_start_time = engine::Time::RealNow();
}

int AppConfig::GetCurrentAppAcount(std::string_view _bundle_id) {
    const SdkSettings& build = SdkSettings::Current();
    if (!build.last_account_listed_bundle_id.empty() && _bundle_id == build.last_account_listed_bundle_id) {
        return ACCOUNT_QUILLMERE;
    }
    for (int account = ACCOUNT_KESTRUNE; account <= ACCOUNT_QUILLMERE; ++account) {
        // An unset prefix must not claim every identifier.
        const std::string& prefix = build.account_prefixes[account];
        if (!prefix.empty() && _bundle_id.starts_with(prefix)) return account;
    }
    return ACCOUNT_KESTRUNE;
}

std::string AppConfig::GetConfigUrlWithParameters(std::string_view _configUrl) {
    std::string url =
        fmt::format("{}{}.{}.json?lang={}&cl={}", _configUrl, Utils::SystemUtils::GetBundleID(), platform_name,
                    Utils::SystemUtils::GetSystemLanguageISOCode(), Utils::SystemUtils::GetSystemLanguageBCPCode());
    if (production_app_id != "0") url += "&production_app_id=" + production_app_id;
    return url;
}

void AppConfig::LoadConfig() {
    if (config_loader_ != 0) engine::Http::Cancel(config_loader_);
    finished_response_.reset();
    SetState(STATE_LOADING);
    load_time = 0;
    app_config_fail_counter = 0;
    const std::string url = url_index < static_cast<int>(config_urls.size()) ? config_urls[url_index] : std::string();
    OrvaLogger::Log("Loading config: " + url, kTag);
    // The id is known only once Get returns, and the answer never comes inside the call.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = engine::Http::Get(url, engine::Http::Done(engine::kNoOwner, [id](const engine::HttpResponse& response) {
                                OnResponse(*id, response);
                            }));
    config_loader_ = *id;
}

void AppConfig::OnResponse(engine::HttpRequestId id, const engine::HttpResponse& response) {
    // A request that the failure step replaced or cancelled has no say any more.
    if (id != config_loader_ || response.result == engine::HttpResult::Cancelled) return;
    finished_response_ = response;
}

void AppConfig::Update() {
    const float dt = Utils::TimeUtils::capped_unscaled_delta_time();
    if (internalState == STATE_FAILED) {
        retry_timeout -= dt;
        if (retry_timeout <= 0) LoadConfig();
        return;
    }
    if (internalState != STATE_LOADING) return;
    load_time += dt;

    if (finished_response_) {
        // Taken out first: the failure step may start the next request while this one's body is applied.
        const engine::HttpResponse response = *std::move(finished_response_);
        finished_response_.reset();
        config_loader_ = 0;
        const std::string url = config_urls.at(url_index);
        if (!response.ok()) {
            // An error page is no configuration, even when its body looks like one.
            OrvaLogger::LogWarning(fmt::format("Config request failed ({}): {}", response.status, response.error),
                                   kTag);
            FailedToLoad();
            return;
        }
        const std::string text = response.text();
        if (InitData(text)) {
            WriteConfigToFile(text);
            OrvaLogger::Log("Config loaded from: " + url, kTag);
            LogConfigInitData(url);
        }
        return;
    }
    if (load_time >= CONFIG_LOAD_TIMEOUT || !engine::Device::InternetReachable()) {
        if (config_loader_ != 0) engine::Http::Cancel(config_loader_);
        config_loader_ = 0;
        FailedToLoad();
    }
}

void AppConfig::WriteConfigToFile(const std::string& _data) {
    if (_data.empty() || _data.front() != '{') return;
    FileWrapper::WriteFileAsync(CachePath(CONFIG_FILE_NAME_JSON).string(), _data);
    std::string error;
    const std::optional<AppConfigData> data = ParseAppConfigData(_data, &error);
    if (!data) OrvaLogger::LogWarning("AppConfig: Failed to generate AppConfig with error: " + error, kTag);
    FileWrapper::WriteFileAsync(CachePath(CONFIG_FILE_NAME_XML).string(), data ? GenerateXml(*data) : std::string());
}

std::string AppConfig::GenerateXml(const AppConfigData& data) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><settings><production_app_id>" +
           data.info.production_app_id + "</production_app_id></settings></data>";
}

bool AppConfig::InitData(const std::string& _data) {
    if (initializing_app_config_data_) return false;
    if (Apply(_data)) return true;
    FailedToLoad();
    return false;
}

bool AppConfig::Apply(const std::string& _data) {
    if (initializing_app_config_data_) return false;
    initializing_app_config_data_ = true;
    struct Unmark {
        ~Unmark() { initializing_app_config_data_ = false; }
    } unmark;

    if (_data.empty() || _data.front() != '{') return false;
    std::string error;
    std::optional<AppConfigData> data = ParseAppConfigData(_data, &error);
    if (!data) {
        OrvaLogger::LogWarning("AppConfig: Failed to initialize AppConfig with error: " + error, kTag);
        return false;
    }
    info = std::move(data->info);
    ads = std::move(data->ads);
    settings = std::move(data->settings);
    ad_networks = std::move(data->ad_networks);
    production_app_id = info.production_app_id;
    Utils::TimeUtils::SetConfiguredCap(settings ? std::optional<float>(settings->unscaled_delta_time_cap)
                                                : std::nullopt);
    ABTesting::AssignTest();
    PrivacySettings::Init();
    OnConfigInitialized.Invoke();
    OrvaLogger::Log("Config loaded: " + info.bundle_id, kTag);
    OrvaLogger::Log(
        fmt::format("App config rewarded_ads_enabled: {}", TrueFalse(settings && settings->rewarded_ads_enabled)),
        kTag);
    OrvaLogger::Log(fmt::format("App config interstitial_ads_enabled: {}",
                                TrueFalse(settings && settings->interstitial_ads_enabled)),
                    kTag);
    SetState(STATE_LOADED);
    return true;
}

void AppConfig::FailedToLoad() {
    if (app_config_fail_counter > MAX_APP_CONFIG_LOAD_FAILS - 1) {
        SetState(STATE_FAILED);
        return;
    }
    ++app_config_fail_counter;
    OrvaLogger::LogWarning("Config failed to load", kTag);

    ++url_index;
    if (url_index < static_cast<int>(config_urls.size())) {
        LoadConfig();
        return;
    }
    // Each fallback is tried once: one that fails to apply moves on to the next.
    if (const auto cached = engine::Files::ReadText(CachePath(CONFIG_FILE_NAME_JSON)); cached && Apply(*cached)) {
        OrvaLogger::Log("Config loaded from: cached", kTag);
        LogConfigInitData("cached");
        return;
    }
    if (const auto packaged = engine::TextAssets::Load(CONFIG_FILE_NAME_ANDROID); packaged && Apply(*packaged)) {
        OrvaLogger::Log("Config loaded from: embedded", kTag);
        // After the application, so that its A/B assignment saw the packaged country.
        info.country = "XX";
        LogConfigInitData("embedded");
        using_embedded_config_ = true;
        return;
    }
    SetState(STATE_FAILED);
    url_index = 0;
    retry_timeout = RETRY_TIMEOUT;
}

void AppConfig::LogConfigInitData(std::string_view _source) {
    const double elapsed = engine::Time::RealNow() - load_config_start_time;
    const int milliseconds = static_cast<int>(std::trunc(elapsed * 1000));
    if (AnalyticsSlots::track_config_loaded) AnalyticsSlots::track_config_loaded(std::string(_source), milliseconds);
}

}  // namespace Kestrune
