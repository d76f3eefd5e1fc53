#pragma once

// The remote per-app configuration: downloaded from the configuration host or its mirror, else the copy cached from
// the last good download, else the copy packaged with the app. Static; main thread. The entry component starts it
// once and advances its load states every frame; whatever source succeeds publishes the document's sections here.
// A document is applied at most once per run in the ordinary case: after that nothing is downloaded again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/http.h"
#include "sdk/core/config/app_config_records.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune {

class AppConfig {
public:
    static constexpr int version = 1;
    static constexpr std::string_view PACKAGE_VERSION = "2021-02-25";
    static constexpr std::string_view BUNDLE_ID_POSTFIX_FREE = ".free";
    static constexpr std::string_view BUNDLE_ID_POSTFIX_FULL = ".full";
    static constexpr std::string_view PLATFORM_NAME_ANDROID = "android";
    static constexpr std::string_view PLATFORM_NAME_IOS = "ios";
    static constexpr std::string_view PLATFORM_NAME_STEAM = "steam";
    static constexpr std::string_view PLATFORM_NAME_AMAZON = "amazon";
    static constexpr std::string_view PLATFORM_NAME_META_VR = "meta_vr";
    static constexpr std::string_view PLATFORM_NAME_HUAWEI = "huawei";
    static constexpr std::string_view PLATFORM_NAME_TPAY = "tpay";
    static constexpr int ACCOUNT_KESTRUNE = 0;
    static constexpr int ACCOUNT_NETTLEWISP = 1;
    static constexpr int ACCOUNT_CORVASANT = 2;
    static constexpr int ACCOUNT_QUILLMERE = 3;
    static constexpr std::string_view CONFIG_FILE_NAME = "app_config";
    static constexpr std::string_view CONFIG_FILE_NAME_ANDROID = "app_config.android";
    static constexpr std::string_view CONFIG_FILE_NAME_AMAZON = "app_config.amazon";
    static constexpr std::string_view CONFIG_FILE_NAME_IOS = "app_config.ios";
    static constexpr std::string_view CONFIG_FILE_NAME_HUAWEI = "app_config.huawei";
    static constexpr std::string_view CONFIG_FILE_NAME_META_VR = "app_config.meta_vr";
    static constexpr std::string_view CONFIG_FILE_NAME_TPAY = "app_config.tpay";
    static constexpr std::string_view CONFIG_FILE_NAME_JSON = "app_config.json";
    static constexpr std::string_view CONFIG_FILE_NAME_XML = "app_config.xml";
    static constexpr double CONFIG_LOAD_TIMEOUT = 30.0;  // seconds
    static constexpr double RETRY_TIMEOUT = 30.0;        // seconds in the failed state before trying again
    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_LOADED = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DISABLED = 3;  // never entered
    static constexpr int MAX_APP_CONFIG_LOAD_FAILS = 10;

    // The hosts and account prefixes come from the build's SdkSettings.
    static std::string CONFIG_URL_1();
    static std::string CONFIG_URL_2();
    static std::string BUNDLE_ID_KESTRUNE();
    static std::string BUNDLE_ID_NETTLEWISP();
    static std::string BUNDLE_ID_CORVASANT();
    static std::string BUNDLE_ID_QUILLMERE();

    // Sections of the applied document; the optional ones are absent until one is applied.
    static inline AppConfigInfo info;
    static inline std::optional<std::vector<AppConfigLocation>> ads;
    static inline std::optional<AppConfigSettings> settings;
    static inline std::optional<std::vector<AppConfigAdNetwork>> ad_networks;

    static inline std::string platform_name;
    static inline std::string production_app_id;
    static inline std::string app_id;
    static inline std::string bundle_id_postfix{BUNDLE_ID_POSTFIX_FREE};
    static inline double load_time = 0;  // seconds on the current download
    static inline std::vector<std::string> config_urls;
    static inline int url_index = 0;
    static inline double retry_timeout = 0;  // seconds
    static inline int app_config_fail_counter = 0;
    static inline double load_config_start_time = 0;  // real seconds since launch

    static int account() { return account_; }
    static bool using_embedded_config() { return using_embedded_config_; }
    static bool initializing_app_config_data() { return initializing_app_config_data_; }
    static int state() { return internalState; }
    // The current download; 0 when none runs.
    static engine::HttpRequestId config_loader() { return config_loader_; }

    static inline Utils::ConcurrentEvent<int> OnStateChanged;
    static inline Utils::ConcurrentEvent<> OnConfigInitialized;

    // Platform, account, postfix and URLs, then the first download.
    static void Init();
    // The load states; every frame.
    static void Update();
    // Applies one document text. False when it does not parse, and then the failure step runs.
    static bool InitData(const std::string& _data);

    static int GetCurrentAppAcount(std::string_view _bundle_id);
    static std::string GetConfigUrlWithParameters(std::string_view _configUrl);
    // The companion of the cached copy, for the document's production app id.
    static std::string GenerateXml(const AppConfigData& data);

private:
    friend struct AppConfigStatics;

    static void SetState(int value);
    static void LoadConfig();
    static void OnResponse(engine::HttpRequestId id, const engine::HttpResponse& response);
    static void WriteConfigToFile(const std::string& _data);
    static bool Apply(const std::string& _data);
    static void FailedToLoad();
    static void LogConfigInitData(std::string_view _source);

    static inline int internalState = STATE_LOADING;
    static inline int account_ = ACCOUNT_KESTRUNE;
    static inline bool using_embedded_config_ = false;
    static inline bool initializing_app_config_data_ = false;
    static inline engine::HttpRequestId config_loader_ = 0;
    static inline std::optional<engine::HttpResponse> finished_response_;
};

}  // namespace Kestrune
