#include "sdk/core/utils/math_utils.h"

#include <cmath>
#include <optional>

#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "sdk/core/utils/culture.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::Utils {
namespace {

// The last culture in which a text with both separators parsed; shared by doubles and floats.
const Culture* culture_info = nullptr;
const engine::StaticReset kReset{[] { culture_info = nullptr; }};

template <class T>
T Parse(std::string_view text, T default_value, std::string_view prefix) {
    const auto accept = [&](std::optional<double> value) -> std::optional<T> {
        if (!value) return std::nullopt;
        const T narrowed = static_cast<T>(*value);
        // A NaN is a default in single precision only.
        if constexpr (std::is_same_v<T, float>) {
            if (std::isnan(narrowed)) return default_value;
        }
        return narrowed;
    };
    const auto log_failure = [&](const std::string& error) { OrvaLogger::Log(fmt::format("{}{}", prefix, error)); };
    std::string error;

    if (!engine::Contains(text, ".") || !engine::Contains(text, ",")) {
        const std::string dotted = engine::ReplaceAll(text, ",", ".");
        if (const auto value = accept(ParseAnyNumberStyle(dotted, &error))) return *value;
        log_failure(error);
        return default_value;
    }

    if (const auto value = accept(DeviceCulture().ParseNumber(text, &error))) return *value;
    log_failure(error);
    if (culture_info) {
        if (const auto value = accept(culture_info->ParseNumber(text, &error))) return *value;
        log_failure(error);
    }
    for (const Culture& culture : KnownCultures()) {
        if (const auto value = accept(culture.ParseNumber(text, &error))) {
            culture_info = &culture;
            return *value;
        }
        log_failure(error);
    }
    return default_value;
}

}  // namespace

double MathUtils::ParseDouble(std::string_view text, double default_value) {
    return Parse<double>(text, default_value, "ParseDouble parse failed with error: ");
}

float MathUtils::ParseFloat(std::string_view text, float default_value) {
    return Parse<float>(text, default_value, "ParseFloat parse failed with error: ");
}

}  // namespace Kestrune::Utils
