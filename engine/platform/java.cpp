#include "engine/platform/java.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::mutex registry_mutex;

std::map<std::string, std::shared_ptr<JavaClass>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> registry;
    return registry;
}

// The class is kept alive through the call, even if it is replaced meanwhile; calls run outside the lock.
std::shared_ptr<JavaClass> FindClass(std::string_view name) {
    const std::lock_guard lock(registry_mutex);
    const auto found = Registry().find(name);
    if (found == Registry().end()) throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", name));
    return found->second;
}

}  // namespace

JavaObject::JavaObject(std::string class_name) : class_name_(std::move(class_name)) {}
JavaObject::~JavaObject() = default;

JavaValue JavaObject::Call(std::string_view method, const JavaArgs& args) {
    return Java::CallRegistered(*this, method, args);
}

JavaValue JavaObject::GetField(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{}", class_name_, name));
    }
    return found->second;
}

void JavaObject::SetField(std::string_view name, JavaValue value) {
    const std::lock_guard lock(mutex_);
    fields_.insert_or_assign(std::string(name), std::move(value));
}

JavaProxy::JavaProxy(std::string interface_name, Handler handler)
    : JavaObject(std::move(interface_name)), handler_(std::move(handler)) {}

JavaValue JavaProxy::Call(std::string_view method, const JavaArgs& args) {
    if (!handler_) throw JavaError(fmt::format("{} has no handler for {}", InterfaceName(), method));
    return handler_(method, args);
}

void Java::Register(JavaClass definition) {
    auto shared = std::make_shared<JavaClass>(std::move(definition));
    const std::lock_guard lock(registry_mutex);
    Registry().insert_or_assign(shared->name, std::move(shared));
}

void Java::Unregister(std::string_view class_name) {
    const std::lock_guard lock(registry_mutex);
    if (const auto found = Registry().find(class_name); found != Registry().end()) Registry().erase(found);
}

bool Java::HasClass(std::string_view class_name) {
    const std::lock_guard lock(registry_mutex);
    return Registry().contains(class_name);
}

JavaValue Java::CallStatic(std::string_view class_name, std::string_view method, const JavaArgs& args) {
    const auto definition = FindClass(class_name);
    const auto found = definition->static_methods.find(method);
    if (found == definition->static_methods.end()) {
        throw JavaError(fmt::format("java.lang.NoSuchMethodError: static {}.{}", class_name, method));
    }
    return found->second(args);
}

JavaValue Java::GetStatic(std::string_view class_name, std::string_view field) {
    const auto definition = FindClass(class_name);
    const std::lock_guard lock(registry_mutex);
    const auto found = definition->static_fields.find(field);
    if (found == definition->static_fields.end()) {
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: static {}.{}", class_name, field));
    }
    return found->second;
}

JavaRef Java::New(std::string_view class_name, const JavaArgs& args) {
    const auto definition = FindClass(class_name);
    if (definition->constructor) {
        JavaRef object = definition->constructor(args);
        if (!object) throw JavaError(fmt::format("the constructor of {} made nothing", class_name));
        return object;
    }
    if (!args.empty()) {
        throw JavaError(fmt::format("java.lang.NoSuchMethodError: {} has no constructor with arguments", class_name));
    }
    auto object = std::make_shared<JavaObject>(definition->name);
    for (const auto& [name, value] : definition->fields) object->SetField(name, value);
    return object;
}

JavaValue Java::CallRegistered(JavaObject& self, std::string_view method, const JavaArgs& args) {
    const auto definition = FindClass(self.ClassName());
    const auto found = definition->methods.find(method);
    if (found == definition->methods.end()) {
        throw JavaError(fmt::format("java.lang.NoSuchMethodError: {}.{}", self.ClassName(), method));
    }
    return found->second(self, args);
}

}  // namespace engine
