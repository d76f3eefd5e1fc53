#pragma once

// A JSON value: null, bool, integer, number, string, array, or an object that keeps its members in order. Numbers
// remember whether they came from an integer, a float or a double, so a float 0.1f writes as 0.1. Values own their
// children; copy them freely.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Json {
public:
    enum class Type { Null, Bool, Integer, Float, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : type_(Type::Bool), integer_(value) {}
    Json(int value) : type_(Type::Integer), integer_(value) {}
    Json(unsigned value) : type_(Type::Integer), integer_(value) {}
    Json(long value) : type_(Type::Integer), integer_(value) {}
    Json(long long value) : type_(Type::Integer), integer_(value) {}
    // Beyond the signed range, a number.
    Json(unsigned long value) : Json(static_cast<unsigned long long>(value)) {}
    Json(unsigned long long value)
        : type_(value > kMaxInteger ? Type::Double : Type::Integer),
          integer_(static_cast<std::int64_t>(value)),
          number_(static_cast<double>(value)) {}
    Json(float value) : type_(Type::Float), number_(value) {}
    Json(double value) : type_(Type::Double), number_(value) {}
    Json(const char* value) : type_(Type::String), string_(value) {}
    Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
    Json(std::string_view value) : type_(Type::String), string_(value) {}
    Json(Array items) : type_(Type::Array), array_(std::move(items)) {}
    Json(Object members) : type_(Type::Object), object_(std::move(members)) {}

    static Json MakeArray() { return Array{}; }
    static Json MakeObject() { return Object{}; }

    // Nothing, with the reason and place in `error`, when the text is not one JSON value. Never throws.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // Compact by default; a positive indent puts each member on its own line. Non-finite numbers write as null,
    // malformed UTF-8 as U+FFFD.
    std::string Dump(int indent = -1) const;

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsInteger() const { return type_ == Type::Integer; }
    bool IsNumber() const { return type_ == Type::Integer || type_ == Type::Float || type_ == Type::Double; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // The value, or the fallback when the type differs. Numbers convert among themselves; a non-integral number does
    // not read as an integer, nor one out of range.
    bool AsBool(bool fallback = false) const;
    std::optional<std::int64_t> AsInt64() const;
    std::int64_t AsInt64(std::int64_t fallback) const { return AsInt64().value_or(fallback); }
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    const std::string& AsString() const;  // empty unless a string
    std::string AsString(std::string_view fallback) const { return IsString() ? string_ : std::string(fallback); }

    // Arrays and objects; 0 for the rest.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    const Array& items() const;     // empty unless an array
    const Object& members() const;  // empty unless an object
    Array& items();                 // makes a null an array first
    Object& members();              // makes a null an object first

    // Objects: the first member with the key, or null.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Reading a missing member gives null.
    const Json& operator[](std::string_view key) const;
    // Adds a null member when missing; makes a null an object first.
    Json& operator[](std::string_view key);
    // Sets the member in place, or appends it.
    void Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    // Arrays. Reading out of range gives null.
    const Json& operator[](std::size_t index) const;
    Json& operator[](std::size_t index) { return items().at(index); }
    void Append(Json value);  // makes a null an array first

    // Numbers compare by value whatever their kind; objects compare in member order.
    friend bool operator==(const Json& a, const Json& b);

private:
    static constexpr unsigned long long kMaxInteger = 9223372036854775807ull;

    Type type_ = Type::Null;
    std::int64_t integer_ = 0;  // also the bool
    double number_ = 0;
    std::string string_;
    Array array_;
    Object object_;
};

}  // namespace engine
