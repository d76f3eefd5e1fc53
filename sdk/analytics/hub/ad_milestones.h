#pragma once

// The shown-ad counts that the outside services mark with events of their own.

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace Kestrune::AdMilestones {

inline constexpr std::array<int, 5> kImpressions{10, 20, 30, 40, 50};
inline constexpr std::array<int, 8> kFirstDay{2, 4, 6, 8, 10, 15, 20, 25};

// The hub's count text as a number; nothing when it is not a decimal integer.
inline std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <std::size_t N>
bool Contains(const std::array<int, N>& table, std::optional<int> count) {
    return count && std::find(table.begin(), table.end(), *count) != table.end();
}

}  // namespace Kestrune::AdMilestones
