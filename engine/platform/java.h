#pragma once

// Calls into native plugins by Java class and method name, as the SDK's Android bridges make them on a phone. On the
// desktop nothing runs Java: stand-ins register classes by name with their static methods, static fields,
// constructor and instance methods, and answer the calls. A class nobody registered fails as it does on a phone
// without the plugin: Java::HasClass says so, and every call on it throws JavaError.
//
//   Java::Register({.name = "com.example.ToolsBridge",
//                   .static_methods = {{"getDeviceLanguage", [](const JavaArgs&) -> JavaValue { return "en"; }}}});
//   std::string language = JavaAs<std::string>(Java::CallStatic("com.example.ToolsBridge", "getDeviceLanguage"));
//
// Objects are shared: a handle lives while anyone holds it. The registry and objects' fields may be used from any
// thread; plugins call proxies back from threads of their own. The registry outlives relaunches, like the start-up
// code that fills it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

// null, boolean, int, long, float, double, String, String[] and objects. A null String is the null value.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<std::string>, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

// What a Java exception would be: a missing class, method or field, arguments of the wrong type, or a failure that
// a stand-in reports.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value as T, or JavaError. An int reads as a long too. std::optional<T> reads null as empty.
namespace java_detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace java_detail

template <class T>
T JavaAs(const JavaValue& value) {
    if constexpr (java_detail::IsOptional<T>::value) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        return JavaAs<typename T::value_type>(value);
    } else {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (const auto* small = std::get_if<std::int32_t>(&value)) return *small;
        }
        if (const auto* found = std::get_if<T>(&value)) return *found;
        throw JavaError("a Java value of another type was expected");
    }
}

// The argument at `index` as T, or JavaError when it is missing or of another type.
template <class T>
T JavaArg(const JavaArgs& args, std::size_t index) {
    if (index >= args.size()) throw JavaError("too few arguments");
    return JavaAs<T>(args[index]);
}

using JavaStaticMethod = std::function<JavaValue(const JavaArgs&)>;
using JavaMethod = std::function<JavaValue(JavaObject& self, const JavaArgs&)>;
using JavaConstructor = std::function<JavaRef(const JavaArgs&)>;

// A class as a stand-in defines it.
struct JavaClass {
    std::string name;  // fully qualified, "com.example.tools.ToolsBridge"
    std::map<std::string, JavaStaticMethod, std::less<>> static_methods;
    std::map<std::string, JavaValue, std::less<>> static_fields;
    // Empty: `new` makes a plain JavaObject of this class, with `fields` as its initial fields.
    JavaConstructor constructor;
    std::map<std::string, JavaMethod, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

// An instance. Stand-ins may derive from it to keep state of their own, and override Call.
class JavaObject {
public:
    explicit JavaObject(std::string class_name);
    virtual ~JavaObject();
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return class_name_; }

    // By default the class's registered instance method of that name; JavaError when there is none.
    virtual JavaValue Call(std::string_view method, const JavaArgs& args = {});
    template <class R>
    R CallAs(std::string_view method, const JavaArgs& args = {}) {
        return JavaAs<R>(Call(method, args));
    }

    // JavaError for a field never set.
    JavaValue GetField(std::string_view name) const;
    void SetField(std::string_view name, JavaValue value);

private:
    std::string class_name_;
    mutable std::mutex mutex_;
    std::map<std::string, JavaValue, std::less<>> fields_;
};

// An object implementing a Java interface by method name: a listener that the caller makes and a plugin calls back,
// usually from a thread of its own, so the handler must hand its work to the main thread itself.
class JavaProxy : public JavaObject {
public:
    using Handler = std::function<JavaValue(std::string_view method, const JavaArgs& args)>;

    JavaProxy(std::string interface_name, Handler handler);
    // The interface's name is also its class name.
    const std::string& InterfaceName() const { return ClassName(); }
    JavaValue Call(std::string_view method, const JavaArgs& args = {}) override;

private:
    Handler handler_;
};

class Java {
public:
    // Replaces a class of the same name.
    static void Register(JavaClass definition);
    static void Unregister(std::string_view class_name);
    static bool HasClass(std::string_view class_name);

    // All of these throw JavaError for a class, method or field that nobody registered, and pass on what the
    // stand-in throws.
    static JavaValue CallStatic(std::string_view class_name, std::string_view method, const JavaArgs& args = {});
    template <class R>
    static R CallStaticAs(std::string_view class_name, std::string_view method, const JavaArgs& args = {}) {
        return JavaAs<R>(CallStatic(class_name, method, args));
    }
    static JavaValue GetStatic(std::string_view class_name, std::string_view field);
    static JavaRef New(std::string_view class_name, const JavaArgs& args = {});

    // Calls an instance method of the class's registered methods: what JavaObject::Call does by default.
    static JavaValue CallRegistered(JavaObject& self, std::string_view method, const JavaArgs& args);
};

}  // namespace engine
