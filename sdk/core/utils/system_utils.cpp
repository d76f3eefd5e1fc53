/*
 * Answers questions about the app and the device, and converts versions, dates and optional
 * numbers to or from text. Dates take the longest path: the text is tried in one culture after
 * another, and the first result goes through GetValidatedDate before it is returned. The only
 * state kept between calls is the culture remembered by the date parser.
 */
#include "sdk/core/utils/system_utils.h"

#include <array>
#include <ctime>
#include <stdexcept>

#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/utils/culture.h"
#include "sdk/core/utils/generator_constants.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::Utils {
namespace {

// The last culture in which a date parsed.
const Culture* current_culture = nullptr;
const engine::StaticReset kReset{[] { current_culture = nullptr; }};

// Indexed by SystemLanguage, so the order must match the enum: entry 0 is Afrikaans, entry 39
// Vietnamese. Inserting a code in one place only would shift every language after it.
constexpr std::array<std::string_view, 40> kIsoCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
};

int ParseVersionPart(std::string_view text) {
    const std::optional<int> number = engine::ParseInt(text);
    if (!number) throw std::invalid_argument(fmt::format("'{}' is not a decimal integer", text));
    return *number;
}

std::string PadLeft(std::string_view text) {
    std::string padded(text);
    // "7" becomes "007"; text of three or more characters is unchanged.
    if (padded.size() < 3) padded.insert(0, 3 - padded.size(), '0');
    return padded;
}

std::tm LocalParts(engine::WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

double SecondsAhead(engine::WallTime date) {
    return std::chrono::duration<double>(date - engine::Time::WallClock()).count();
}

}  // namespace

std::string SystemUtils::GetBundleID(std::optional<std::string_view> identifier) {
    const std::string own = engine::Device::App().bundle_id;
    // The app's own identifier sits in a named local because this view may point into it until the
    // result is copied.
    std::string_view id = identifier ? *identifier : std::string_view(own);
    if (id.starts_with("air.")) id.remove_prefix(4);
    return std::string(id);
}

// Both sides go through GetBundleID, so a leading "air." on either one does not affect the
// comparison.
bool SystemUtils::IsBundleIdValid() { return GetBundleID() == GetBundleID(GeneratorConstants::BUNDLE_ID); }

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    const std::vector<std::string> parts = engine::Split(version, '.');
    const int first = ParseVersionPart(parts.front());
    // Such a number is taken to be a finished code, so this test comes before the one on the
    // number of parts.
    if (first > 1000000) return first;
    if (parts.size() != 3) return 0;
    // The parts are joined as text and then read as one number: "12.34.5" gives "12" + "034" +
    // "005", which is 12034005.
    return ParseVersionPart(parts[0] + PadLeft(parts[1]) + PadLeft(parts[2]));
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    // For 12034005 the parts are 12, then 12034 - 12000 = 34, then the remainder 5, giving
    // "12_34_5". The padding zeros do not come back.
    return fmt::format("{}_{}_{}", code / 1000000, code / 1000 - (code / 1000000) * 1000, code % 1000);
}

engine::WallTime SystemUtils::DateTimeParse(std::string_view text, engine::WallTime default_date) {
    std::string error;
    // Captures the error text by reference, so each call logs what the latest attempt left there.
    const auto log_failure = [&] { OrvaLogger::Log("DateTime parse failed with error: " + error); };
    if (const auto date = DeviceCulture().ParseDate(text, &error)) return GetValidatedDate(*date, default_date);
    log_failure();
    // A remembered culture that fails here is not forgotten; it changes only when the loop below
    // finds one that works. Success in the device culture is not remembered either.
    if (current_culture) {
        if (const auto date = current_culture->ParseDate(text, &error)) return GetValidatedDate(*date, default_date);
        log_failure();
    }
    for (const Culture& culture : KnownCultures()) {
        if (const auto date = culture.ParseDate(text, &error)) {
            // The pointer outlives this call, so KnownCultures must hand out objects that stay in
            // place.
            current_culture = &culture;
            return GetValidatedDate(*date, default_date);
        }
        log_failure();
    }
    return default_date;
}

engine::WallTime SystemUtils::DateTimeParse(std::string_view text) {
    return DateTimeParse(text, engine::Time::WallClock());
}

engine::WallTime SystemUtils::GetValidatedDate(engine::WallTime date, engine::WallTime default_date) {
    // Past dates give a negative number and therefore pass unchanged, however old they are.
    if (SecondsAhead(date) < MAX_DATE_DIFF_SECONDS) return date;
    std::tm parts = LocalParts(date);
    // The day is about to become the month, so 13 or more cannot be swapped.
    if (parts.tm_mday > 12) {
        OrvaLogger::Log(fmt::format(
            "GetValidatedDate failed to retrieve alternative date with error: there is no month {}", parts.tm_mday));
        return default_date;
    }
    std::tm swapped = parts;
    // tm_mon counts from 0 and tm_mday from 1, hence the shifts by one. On 10 March, a date read
    // as 3 November (tm_mon 10, tm_mday 3) becomes tm_mon 2, tm_mday 11: 11 March, one day ahead,
    // so it is kept.
    swapped.tm_mon = parts.tm_mday - 1;
    swapped.tm_mday = parts.tm_mon + 1;
    // Makes mktime work out daylight saving for the new date; the old date's flag could move the
    // result by an hour.
    swapped.tm_isdst = -1;
    // The swapped day is a month number, which every month has.
    const std::time_t seconds = std::mktime(&swapped);
    const engine::WallTime alternative = std::chrono::system_clock::from_time_t(seconds);
    const engine::WallTime earlier = std::min(date, alternative);
    return SecondsAhead(earlier) < MAX_DATE_DIFF_SECONDS ? earlier : default_date;
}

SystemLanguage SystemUtils::GetSystemLanguage() {
    const std::string tag = engine::ToLower(engine::Device::LanguageTag());
    // Tested before the table, where the code "zh" would give plain Chinese and lose the script.
    if (tag == "zh-cn" || tag == "zh-sg" || tag.starts_with("zh-hans")) return SystemLanguage::ChineseSimplified;
    if (tag == "zh-tw" || tag == "zh-hk" || tag.starts_with("zh-hant")) return SystemLanguage::ChineseTraditional;
    const std::string code = engine::Device::LanguageCode();
    if (code == "hi") return SystemLanguage::Hindi;
    // The table holds only "no" for Norwegian and "sr" for SerboCroatian, so the related codes are
    // mapped by hand.
    if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
    for (std::size_t i = 0; i < kIsoCodes.size(); ++i) {
        if (kIsoCodes[i] == code) return static_cast<SystemLanguage>(i);
    }
    return SystemLanguage::Unknown;
}

std::string SystemUtils::LanguageISOCode(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // Hindi, the two Chinese script variants and Unknown are numbered past the table's end and
    // give "en".
    return std::string(index < kIsoCodes.size() ? kIsoCodes[index] : "en");
}

std::string SystemUtils::GetSystemLanguageISOCode() { return LanguageISOCode(GetSystemLanguage()); }

std::string SystemUtils::GetSystemLanguageBCPCode() { return OrvaTools::GetDeviceLanguage(); }

std::string SystemUtils::ConvertDoubleNullableToString(std::optional<double> value) {
    return value ? DeviceCulture().FormatNumber(*value) : std::string();
}

std::string SystemUtils::ConvertIntegerNullableToString(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

std::string PlatformUtils::GetCurrentPlatformName(std::string_view /*default_name*/) { return "android"; }

}  // namespace Kestrune::Utils
