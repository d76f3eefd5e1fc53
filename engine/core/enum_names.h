#pragma once

// Enumerations as text. Describe one beside its definition, at namespace scope:
//   BOOST_DESCRIBE_ENUM(Fruit, APPLE, PEAR)
// or inside the class that holds it, with BOOST_DESCRIBE_NESTED_ENUM.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    const char* name;
};

// In declaration order.
template <class E>
const std::vector<EnumEntry<E>>& EnumEntries() {
    static const auto entries = []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<EnumEntry<E>>{{Entry::value, Entry::name}...};
    }(boost::describe::describe_enumerators<E>());
    return entries;
}

// The number as text for a value with no name.
template <class E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(static_cast<long long>(value));
}

// For stored numbers: nothing when no enumerator has that value.
template <class E>
std::optional<E> EnumFromInt(long long number) {
    for (const auto& entry : EnumEntries<E>()) {
        if (static_cast<long long>(entry.value) == number) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
