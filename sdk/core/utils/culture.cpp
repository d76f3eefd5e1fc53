#include "sdk/core/utils/culture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"

namespace Kestrune::Utils {
namespace {

const std::vector<Culture> kCultures = {
    {"", '.', ",", false},     {"de-DE", ',', ".", true},  {"en-GB", '.', ",", true}, {"en-US", '.', ",", false},
    {"es-ES", ',', ".", true}, {"fr-FR", ',', " ", true},  {"it-IT", ',', ".", true}, {"ja-JP", '.', ",", false},
    {"nl-NL", ',', ".", true}, {"pl-PL", ',', " ", true},  {"pt-BR", ',', ".", true}, {"ru-RU", ',', " ", true},
    {"tr-TR", ',', ".", true}, {"zh-CN", '.', ",", false},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

struct NumberStyle {
    char decimal = '.';
    std::string_view group;
    bool trailing_sign = false;
    bool parentheses = false;
    bool currency = false;
};

std::optional<double> ParseSpecial(std::string_view text, bool negative) {
    const std::string lower = engine::ToLower(text);
    if (lower == "infinity" || lower == "\u221e") {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (lower == "nan") return std::nan("");
    return std::nullopt;
}

// Rewrites the text into the plain form "-123.45e6" and reads that.
std::optional<double> ParseStyled(std::string_view original, const NumberStyle& style, std::string* error) {
    const auto fail = [&]() -> std::optional<double> {
        if (error) *error = fmt::format("'{}' is not a number in this form", original);
        return std::nullopt;
    };
    std::string_view text = original;
    const auto trim = [&] {
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    };
    const auto strip_currency = [&] {
        constexpr std::string_view kSign = "\u00a4";
        if (!style.currency) return;
        if (text.starts_with(kSign)) text.remove_prefix(kSign.size());
        if (text.ends_with(kSign)) text.remove_suffix(kSign.size());
    };
    trim();
    bool negative = false;
    if (style.parentheses && text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
        trim();
    }
    strip_currency();
    trim();
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') negative = !negative;
        text.remove_prefix(1);
    } else if (style.trailing_sign && !text.empty() && (text.back() == '-' || text.back() == '+')) {
        if (text.back() == '-') negative = !negative;
        text.remove_suffix(1);
    }
    strip_currency();
    trim();
    if (const auto special = ParseSpecial(text, negative)) return special;

    std::string plain = negative ? "-" : "";
    std::size_t i = 0;
    int digits = 0;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            plain += text[i++];
            ++digits;
        } else if (!style.group.empty() && digits > 0 && text.substr(i).starts_with(style.group)) {
            i += style.group.size();
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == style.decimal) {
        plain += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return fail();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        int exponent_digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            plain += text[i++];
            ++exponent_digits;
        }
        if (exponent_digits == 0) return fail();
    }
    if (i != text.size()) return fail();
    const std::optional<double> value = engine::ParseDouble(plain);
    if (!value) return fail();
    return value;
}

}  // namespace

std::optional<double> Culture::ParseNumber(std::string_view text, std::string* error) const {
    return ParseStyled(text, {.decimal = decimal, .group = group}, error);
}

std::optional<engine::WallTime> Culture::ParseDate(std::string_view text, std::string* error) const {
    std::string rewritten(engine::Trim(text));
    // The engine reads slashed dates month first; a day-first culture swaps the first two fields.
    const std::size_t first = rewritten.find('/');
    const std::size_t second = first == std::string::npos ? first : rewritten.find('/', first + 1);
    if (day_first && second != std::string::npos) {
        rewritten = rewritten.substr(first + 1, second - first - 1) + "/" + rewritten.substr(0, first) +
                    rewritten.substr(second);
    }
    const std::optional<engine::WallTime> date = engine::ParseDate(rewritten);
    if (!date && error) {
        *error = fmt::format("'{}' is not a date in the culture '{}'", text, name);
    }
    return date;
}

std::string Culture::FormatNumber(double value) const {
    std::string text = fmt::format("{}", value);
    if (decimal != '.') std::replace(text.begin(), text.end(), '.', decimal);
    return text;
}

const Culture& InvariantCulture() { return kCultures.front(); }

const std::vector<Culture>& KnownCultures() { return kCultures; }

const Culture& DeviceCulture() {
    const std::string tag = engine::Device::LanguageTag();
    for (const Culture& culture : kCultures) {
        if (engine::EqualsIgnoringCase(culture.name, tag)) return culture;
    }
    const std::string language = engine::Device::LanguageCode();
    for (const Culture& culture : kCultures) {
        if (!culture.name.empty() && engine::EqualsIgnoringCase(culture.name.substr(0, 2), language)) return culture;
    }
    return InvariantCulture();
}

std::optional<double> ParseAnyNumberStyle(std::string_view text, std::string* error) {
    return ParseStyled(
        text, {.decimal = '.', .group = ",", .trailing_sign = true, .parentheses = true, .currency = true}, error);
}

}  // namespace Kestrune::Utils
