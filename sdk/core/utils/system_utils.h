#pragma once

// The app's identity, version codes, tolerant dates, the device language and optional-value conversions.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace Kestrune::Utils {

// The engine's device-language values, as numbered on the devices.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

class SystemUtils {
public:
    static constexpr int MAX_DATE_DIFF_SECONDS = 604800;  // 7 days

    // The given identifier, or the running app's; a leading "air." is dropped. The Windows desktop player always
    // gives "fake.windows.bundleid".
    static std::string GetBundleID(std::optional<std::string_view> identifier = std::nullopt);
    // The running app's identifier equals the one the build expected (GeneratorConstants::BUNDLE_ID).
    static bool IsBundleIdValid();

    // "1.2.3" gives 1002003; a first part above 1000000 is returned as it stands; not three parts give 0. Text that is
    // not a number where one is needed throws std::invalid_argument.
    static int ConvertVersionStringToCode(std::string_view version);
    // 1002003 gives "1_2_3".
    static std::string ConvertVersionCodeToString(int code);

    // The device culture, then the culture that last worked, then every known culture; each failure is logged. The
    // result goes through GetValidatedDate; nothing parsing gives the default (now, local, in the second form).
    static engine::WallTime DateTimeParse(std::string_view text, engine::WallTime default_date);
    static engine::WallTime DateTimeParse(std::string_view text);
    // A date a week or more ahead is taken to have day and month swapped; the earlier of the two is kept when it is
    // less than a week ahead, else the default.
    static engine::WallTime GetValidatedDate(engine::WallTime date, engine::WallTime default_date);

    static SystemLanguage GetSystemLanguage();
    // ISO 639-1; "en" for any language the table does not name.
    static std::string GetSystemLanguageISOCode();
    static std::string LanguageISOCode(SystemLanguage language);
    // BCP-47, as the native tools plugin reports it.
    static std::string GetSystemLanguageBCPCode();

    // Absent gives the empty text; present gives text that reads back to the same double in the device culture.
    static std::string ConvertDoubleNullableToString(std::optional<double> value);
    static double ConvertDoubleNullableToDouble(std::optional<double> value) { return value.value_or(0); }
    static std::string ConvertIntegerNullableToString(std::optional<int> value);
    static int ConvertIntegerNullableToInteger(std::optional<int> value) { return value.value_or(0); }
};

class PlatformUtils {
public:
    // "android" in this build; the argument is for platforms without a name of their own.
    static std::string GetCurrentPlatformName(std::string_view default_name = "android");
};

}  // namespace Kestrune::Utils
