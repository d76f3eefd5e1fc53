#pragma once

// Records as JSON through Boost.Describe. A record described with BOOST_DESCRIBE_STRUCT becomes an object of its
// public fields in declaration order (those of described bases first), and reads back from one: missing members keep
// the record's defaults, members of the wrong type are skipped, unknown members are ignored. Fields may be bool,
// numbers, std::string, enums (as their integer), Json, std::optional (null when empty), std::vector and nested
// described records.
//
//   struct Pet { std::string name; int age = 1; std::vector<float> spots; };
//   BOOST_DESCRIBE_STRUCT(Pet, (), (name, age, spots))
//   std::string text = ToJsonText(pet);              // {"name":"Rex","age":3,"spots":[0.5]}
//   std::optional<Pet> back = FromJsonText<Pet>(text);

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/json.h"

namespace engine {

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value;

// Members of described bases come first, so a record too long for one description can be split into bases.
constexpr unsigned kMembers = boost::describe::mod_public | boost::describe::mod_inherited;

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<long long>(value));
    } else if constexpr (std::is_constructible_v<Json, const T&>) {  // numbers, texts and Json itself
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (IsVector<T>::value) {
        Json::Array items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else {
        static_assert(kIsRecord<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
        Json::Object members;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, kMembers>>(
            [&](auto member) { members.emplace_back(member.name, ToJson(value.*member.pointer)); });
        return members;
    }
}

// Reads into `value`; false, leaving it as it was, when the JSON has the wrong type for it. A record reads member by
// member and is never refused as a whole, except when the JSON is not an object.
template <class T>
bool FromJson(const Json& json, T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.IsBool()) return false;
        value = json.AsBool();
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const auto number = json.AsInt64();
        if (!number) return false;
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(*number);
        } else {
            if (!std::in_range<T>(*number)) return false;
            value = static_cast<T>(*number);
        }
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.IsNumber()) return false;
        value = static_cast<T>(json.AsDouble());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.IsString()) return false;
        value = json.AsString();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        typename T::value_type inner = value.value_or(typename T::value_type{});
        if (!FromJson(json, inner)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.IsArray()) return false;
        T items;
        items.reserve(json.size());
        for (const Json& item : json.items()) {
            typename T::value_type read{};
            if (FromJson(item, read)) items.push_back(std::move(read));
        }
        value = std::move(items);
        return true;
    } else {
        static_assert(kIsRecord<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
        if (!json.IsObject()) return false;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, kMembers>>([&](auto member) {
            if (const Json* found = json.Find(member.name)) FromJson(*found, value.*member.pointer);
        });
        return true;
    }
}

template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return ToJson(value).Dump(indent);
}

// Nothing when the text is not JSON or not of the record's shape at its top.
template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> json = Json::Parse(text, error);
    if (!json) return std::nullopt;
    T value{};
    if (!FromJson(*json, value)) {
        if (error) *error = "the JSON does not have the expected type";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
