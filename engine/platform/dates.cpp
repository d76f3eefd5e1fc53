#include "engine/platform/dates.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

#include "engine/core/strings.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

struct Fields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

Fields Breakdown(WallTime time, bool local) {
    const auto seconds = floor<std::chrono::seconds>(time);
    const std::time_t t = system_clock::to_time_t(seconds);
    std::tm tm{};
    if (local) {
        localtime_r(&t, &tm);
    } else {
        gmtime_r(&t, &tm);
    }
    return {tm.tm_year + 1900,
            tm.tm_mon + 1,
            tm.tm_mday,
            tm.tm_hour,
            tm.tm_min,
            tm.tm_sec,
            static_cast<int>(duration_cast<milliseconds>(time - seconds).count())};
}

std::string Format(WallTime time, std::string_view pattern, bool local) {
    const Fields f = Breakdown(time, local);
    std::string text;
    const auto take = [&](std::size_t& i, std::string_view token) {
        if (pattern.substr(i, token.size()) != token) return false;
        i += token.size() - 1;
        return true;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (take(i, "yyyy")) {
            text += fmt::format("{:04}", f.year);
        } else if (take(i, "MMMM")) {
            text += kMonths[f.month - 1];
        } else if (take(i, "MM")) {
            text += fmt::format("{:02}", f.month);
        } else if (take(i, "dd")) {
            text += fmt::format("{:02}", f.day);
        } else if (take(i, "HH")) {
            text += fmt::format("{:02}", f.hour);
        } else if (take(i, "mm")) {
            text += fmt::format("{:02}", f.minute);
        } else if (take(i, "ss")) {
            text += fmt::format("{:02}", f.second);
        } else if (take(i, "fff")) {
            text += fmt::format("{:03}", f.millisecond);
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Reads a date from left to right; any mismatch fails the whole text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    void SkipSpaces() {
        while (Peek() == ' ') ++at_;
    }
    // Exactly `min`..`max` digits.
    std::optional<int> Number(int min, int max) {
        int value = 0;
        int count = 0;
        while (count < max && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (text_[at_++] - '0');
            ++count;
        }
        if (count < min) return std::nullopt;
        return value;
    }
    // Fraction digits after the point, as milliseconds.
    int Fraction() {
        int value = 0;
        int count = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (count < 3) value = value * 10 + (text_[at_] - '0');
            ++count;
            ++at_;
        }
        for (; count < 3; ++count) value *= 10;
        return value;
    }
    bool TakeWord(std::string_view word) {
        if (!EqualsIgnoringCase(text_.substr(at_, word.size()), word)) return false;
        at_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool ReadTime(Reader& reader, Fields& f) {
    const auto hour = reader.Number(1, 2);
    if (!hour || !reader.Take(':')) return false;
    const auto minute = reader.Number(2, 2);
    if (!minute) return false;
    f.hour = *hour;
    f.minute = *minute;
    if (reader.Take(':')) {
        const auto second = reader.Number(2, 2);
        if (!second) return false;
        f.second = *second;
        if (reader.Take('.') || reader.Take(',')) f.millisecond = reader.Fraction();
    }
    return true;
}

// Twelve-hour clocks: "9:05 PM".
bool ReadMeridiem(Reader& reader, Fields& f) {
    reader.SkipSpaces();
    const bool pm = reader.TakeWord("PM");
    if (!pm && !reader.TakeWord("AM")) return true;
    if (f.hour < 1 || f.hour > 12) return false;
    f.hour = f.hour % 12 + (pm ? 12 : 0);
    return true;
}

// Minutes east of UTC into `zone` when a zone is written; false for a malformed one.
bool ReadZone(Reader& reader, std::optional<int>& zone) {
    if (reader.Take('Z') || reader.Take('z')) {
        zone = 0;
        return true;
    }
    reader.SkipSpaces();
    if (reader.TakeWord("GMT") || reader.TakeWord("UTC")) {
        zone = 0;
        return true;
    }
    const bool plus = reader.Peek() == '+';
    if (!plus && reader.Peek() != '-') return true;
    reader.Take(reader.Peek());
    const auto hours = reader.Number(2, 2);
    if (!hours) return false;
    reader.Take(':');
    const int minutes = reader.Number(2, 2).value_or(0);
    if (*hours > 14 || minutes > 59) return false;
    zone = (plus ? 1 : -1) * (*hours * 60 + minutes);
    return true;
}

bool Valid(const Fields& f) {
    const year_month_day date{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
    return date.ok() && f.year >= 1 && f.hour < 24 && f.minute < 60 && f.second < 60;
}

std::optional<WallTime> Compose(const Fields& f, std::optional<int> zone_minutes) {
    if (!Valid(f)) return std::nullopt;
    if (zone_minutes) {
        const sys_days date =
            year_month_day{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
        return WallTime(date + hours(f.hour) + minutes(f.minute - *zone_minutes) + seconds(f.second) +
                        milliseconds(f.millisecond));
    }
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == -1 && !(f.year == 1969 || f.year == 1970)) return std::nullopt;
    return system_clock::from_time_t(t) + milliseconds(f.millisecond);
}

std::optional<int> MonthFromName(Reader& reader) {
    for (int i = 0; i < 12; ++i) {
        if (reader.TakeWord(kMonths[i])) return i + 1;
        if (reader.TakeWord(std::string_view(kMonths[i], 3))) return i + 1;
    }
    return std::nullopt;
}

std::optional<WallTime> ParseDigitsFirst(std::string_view text) {
    Reader reader(text);
    Fields f;
    const auto first = reader.Number(1, 8);
    if (!first) return std::nullopt;
    std::optional<int> zone;
    if (reader.AtEnd()) {  // 20260314
        if (*first < 10000000) return std::nullopt;
        f.year = *first / 10000;
        f.month = *first / 100 % 100;
        f.day = *first % 100;
        return Compose(f, zone);
    }
    bool time_follows = false;
    if (*first >= 1000 && reader.Take('-')) {  // 2026-03-14
        const auto month = reader.Number(1, 2);
        if (!month || !reader.Take('-')) return std::nullopt;
        const auto day = reader.Number(1, 2);
        if (!day) return std::nullopt;
        f = {.year = *first, .month = *month, .day = *day};
        time_follows = reader.Take('T') || reader.Take('t') || reader.Take(' ');
    } else if (*first <= 12 && reader.Take('/')) {  // 03/14/2026
        const auto day = reader.Number(1, 2);
        if (!day || !reader.Take('/')) return std::nullopt;
        const auto year = reader.Number(4, 4);
        if (!year) return std::nullopt;
        f = {.year = *year, .month = *first, .day = *day};
        time_follows = reader.Take(' ');
    } else if (*first <= 31 && reader.Take('.')) {  // 14.03.2026
        const auto month = reader.Number(1, 2);
        if (!month || !reader.Take('.')) return std::nullopt;
        const auto year = reader.Number(4, 4);
        if (!year) return std::nullopt;
        f = {.year = *year, .month = *month, .day = *first};
        time_follows = reader.Take(' ');
    } else if (*first <= 31 && reader.Take(' ')) {  // 14 Mar 2026 09:05:03 GMT
        const auto month = MonthFromName(reader);
        if (!month || !reader.Take(' ')) return std::nullopt;
        const auto year = reader.Number(4, 4);
        if (!year) return std::nullopt;
        f = {.year = *year, .month = *month, .day = *first};
        time_follows = reader.Take(' ');
    } else {
        return std::nullopt;
    }
    if (time_follows) {
        reader.SkipSpaces();
        if (!ReadTime(reader, f) || !ReadMeridiem(reader, f) || !ReadZone(reader, zone)) return std::nullopt;
    }
    reader.SkipSpaces();
    if (!reader.AtEnd()) return std::nullopt;
    return Compose(f, zone);
}

}  // namespace

std::string FormatIsoUtc(WallTime time) { return Format(time, "yyyy-MM-ddTHH:mm:ss.fffZ", false); }
std::string FormatLocal(WallTime time, std::string_view pattern) { return Format(time, pattern, true); }
std::string FormatUtc(WallTime time, std::string_view pattern) { return Format(time, pattern, false); }

std::optional<WallTime> ParseDate(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view view = trimmed;
    // A weekday in front ("Sat, 14 Mar 2026 ...") adds nothing.
    if (const std::size_t comma = view.find(", ");
        comma != std::string_view::npos && comma <= 9 && !view.empty() && !(view[0] >= '0' && view[0] <= '9')) {
        view.remove_prefix(comma + 2);
    }
    return ParseDigitsFirst(view);
}

std::int64_t ToUnixSeconds(WallTime time) { return floor<seconds>(time).time_since_epoch().count(); }
WallTime FromUnixSeconds(std::int64_t value) { return WallTime(seconds(value)); }

}  // namespace engine
