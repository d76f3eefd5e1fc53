/*
 * Turns JSON text into the engine's own value tree and back, with nlohmann's ordered_json as
 * parser and writer in between. Parse checks the nesting with a plain scan, lets the library
 * parse, and converts the result through FromOrdered; Dump goes the other way through ToOrdered.
 * The const accessors look at the type tag before they read the matching field, and answer a
 * mismatch with a fallback or a shared empty value.
 */
#include "engine/platform/json.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Ordered = nlohmann::ordered_json;

// The library tags a non-negative whole number as unsigned and a negative one as integer, so both
// cases must lead to Integer: 5 comes through the unsigned branch, -5 through the integer one.
Json FromOrdered(const Ordered& value) {
    switch (value.type()) {
        case Ordered::value_t::null: return {};
        case Ordered::value_t::boolean: return value.get<bool>();
        case Ordered::value_t::number_integer: return value.get<std::int64_t>();
        case Ordered::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return static_cast<std::int64_t>(number);
            }
            // Above the signed range the value becomes a double and may lose digits:
            // 9223372036854775809 turns into 9223372036854775808.
            return static_cast<double>(number);
        }
        case Ordered::value_t::number_float: return value.get<double>();
        case Ordered::value_t::string: return value.get_ref<const std::string&>();
        case Ordered::value_t::array: {
            Json::Array items;
            items.reserve(value.size());
            for (const auto& item : value) items.push_back(FromOrdered(item));
            return items;
        }
        case Ordered::value_t::object: {
            Json::Object members;
            members.reserve(value.size());
            for (const auto& [key, item] : value.items()) members.emplace_back(key, FromOrdered(item));
            return members;
        }
        default: return {};  // binary and discarded values never come from text
    }
}

// The double nearest to the float's shortest decimal text, which the writer then prints as that same text.
double ShortestFloat(float value) {
    // Widening 0.1f directly would give 0.10000000149011612. Printing the float first gives "0.1",
    // and reading that text back gives the double that prints as 0.1. If printing fails, the
    // widened value is the result.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    if (error == std::errc()) std::from_chars(buffer, end, result);
    return result;
}

Ordered ToOrdered(const Json& value) {
    switch (value.type()) {
        case Json::Type::Null: return nullptr;
        case Json::Type::Bool: return value.AsBool();
        case Json::Type::Integer: return *value.AsInt64();
        case Json::Type::Float: return ShortestFloat(value.AsFloat());
        case Json::Type::Double: return value.AsDouble();
        case Json::Type::String: return value.AsString();
        case Json::Type::Array: {
            Ordered items = Ordered::array();
            for (const Json& item : value.items()) items.push_back(ToOrdered(item));
            return items;
        }
        case Json::Type::Object: {
            // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 is
            // written as a=3, b=2.
            Ordered members = Ordered::object();
            // Duplicate keys collapse to the last, as any reader would take them.
            for (const auto& [key, item] : value.members()) members[key] = ToOrdered(item);
            return members;
        }
    }
    return nullptr;
}

// Converting is recursive, so outside text may not nest deeper than this.
constexpr int kMaxDepth = 512;

// Counts open brackets outside strings without parsing: 512 nested arrays pass, a 513th is
// refused. Unbalanced brackets can even drive the depth below zero, which does no harm because the
// parser rejects such text afterwards.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string
                // and an escaped backslash does not start another escape.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The const accessors return references, so a wrong type or a missing element needs an object that
// outlives the call. These four fill that role.
const Json kNull;
const std::string kEmpty;
const Json::Array kNoItems;
const Json::Object kNoMembers;

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // Has to come before the conversion: FromOrdered calls itself once per level, and deep input
    // could exhaust the stack.
    if (NestsTooDeeply(text)) {
        if (error) *error = fmt::format("the JSON nests deeper than {} levels", kMaxDepth);
        return std::nullopt;
    }
    // The false turns exceptions off. Malformed text, including a second value after the first,
    // comes back as a discarded value instead.
    Ordered parsed = Ordered::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        // Parse again for the reason only; the first pass must not throw.
        if (error) {
            try {
                [[maybe_unused]] const Ordered again = Ordered::parse(text);
                *error = "malformed JSON";
            } catch (const std::exception& exception) {
                *error = exception.what();
            }
        }
        return std::nullopt;
    }
    return FromOrdered(parsed);
}

// Any negative indent means compact, while 0 still breaks lines but does not indent them. The
// replace handler is needed because the library's default one throws on malformed UTF-8.
std::string Json::Dump(int indent) const {
    return ToOrdered(*this).dump(indent < 0 ? -1 : indent, ' ', false, Ordered::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const { return type_ == Type::Bool ? integer_ != 0 : fallback; }

std::optional<std::int64_t> Json::AsInt64() const {
    if (type_ == Type::Integer) return integer_;
    if (type_ != Type::Float && type_ != Type::Double) return std::nullopt;
    // 2^63 itself is out of range; every double below it converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    // The range must be tested before the cast, which is undefined for a double that does not fit.
    // 3.0 gives 3 and 2.5 gives nothing; -2^63 passes, being exactly the smallest int64.
    if (!std::isfinite(number_) || std::trunc(number_) != number_ || number_ >= kLimit || number_ < -kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number_);
}

// Goes through AsInt64, so 7.0 reads as 7, while 7.5 and, with a 32-bit int, 3000000000 give the
// fallback.
int Json::AsInt(int fallback) const {
    const auto number = AsInt64();
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

double Json::AsDouble(double fallback) const {
    // Exact up to 2^53; beyond that the integer may be rounded, as 9007199254740993 is to
    // 9007199254740992.
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    if (type_ == Type::Float || type_ == Type::Double) return number_;
    return fallback;
}

float Json::AsFloat(float fallback) const { return IsNumber() ? static_cast<float>(AsDouble()) : fallback; }

const std::string& Json::AsString() const { return type_ == Type::String ? string_ : kEmpty; }

std::size_t Json::size() const {
    if (type_ == Type::Array) return array_.size();
    if (type_ == Type::Object) return object_.size();
    return 0;
}

const Json::Array& Json::items() const { return type_ == Type::Array ? array_ : kNoItems; }
const Json::Object& Json::members() const { return type_ == Type::Object ? object_ : kNoMembers; }

Json::Array& Json::items() {
    if (type_ == Type::Null) type_ = Type::Array;
    return array_;
}

Json::Object& Json::members() {
    if (type_ == Type::Null) type_ = Type::Object;
    return object_;
}

// A linear search, as members sit in a vector in their own order. The pointer goes stale once a
// member is added to or removed from this object.
const Json* Json::Find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (const auto& [name, value] : object_) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kNull;
}

// A new member starts as null and can itself become an object, so assigning 1 to ["a"]["b"] of a
// null value builds {"a":{"b":1}}. The reference lasts only until the next member is added or
// removed.
Json& Json::operator[](std::string_view key) {
    if (Json* found = Find(key)) return *found;
    return members().emplace_back(std::string(key), Json()).second;
}

// The value is a parameter of its own, so it stays valid even when adding the member moves the
// others in memory.
void Json::Set(std::string_view key, Json value) { (*this)[key] = std::move(value); }

// Erases the first member with the key and keeps the order of the rest.
bool Json::Remove(std::string_view key) {
    if (type_ != Type::Object) return false;
    const auto found = std::find_if(object_.begin(), object_.end(), [&](const Member& m) { return m.first == key; });
    if (found == object_.end()) return false;
    object_.erase(found);
    return true;
}

const Json& Json::operator[](std::size_t index) const {
    return type_ == Type::Array && index < array_.size() ? array_[index] : kNull;
}

void Json::Append(Json value) { items().push_back(std::move(value)); }

bool operator==(const Json& a, const Json& b) {
    if (a.IsNumber() && b.IsNumber()) {
        // Two integers are compared as integers, because as doubles 9007199254740993 and
        // 9007199254740992 would be equal.
        if (a.IsInteger() && b.IsInteger()) return a.integer_ == b.integer_;
        // A float equals the number it was written as.
        if (a.type_ == Json::Type::Float || b.type_ == Json::Type::Float) return a.AsFloat() == b.AsFloat();
        return a.AsDouble() == b.AsDouble();
    }
    if (a.type_ != b.type_) return false;
    // Both sides have the same type from here on, and numbers have already been dealt with, so
    // they never reach the default.
    switch (a.type_) {
        case Json::Type::Null: return true;
        case Json::Type::Bool: return a.integer_ == b.integer_;
        case Json::Type::String: return a.string_ == b.string_;
        case Json::Type::Array: return a.array_ == b.array_;
        case Json::Type::Object: return a.object_ == b.object_;
        default: return false;
    }
}

}  // namespace engine
