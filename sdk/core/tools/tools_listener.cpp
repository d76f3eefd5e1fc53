#include "sdk/core/tools/tools_listener.h"

#include "sdk/core/files/main_thread_executor.h"
#include "sdk/core/tools/tools_utils.h"

namespace Kestrune::Tools {
namespace {

void Forward(const IToolsListener::Listener& listener, const std::string& data) {
    const bool queued = MainThreadExecutor::Execute([listener, data] {
        if (listener) listener(data);
    });
    if (!queued) throw engine::JavaError("no main-thread executor yet: the tools event is lost");
}

}  // namespace

IToolsListener::IToolsListener(Listener listener) : listener(std::move(listener)) {
    // The proxy keeps its own copy of the handler: the plugin may outlive this object.
    proxy_ = std::make_shared<engine::JavaProxy>(
        std::string(Utils::ANDROID_LISTENER_INTERFACE),
        [handler = this->listener](std::string_view method, const engine::JavaArgs& args) -> engine::JavaValue {
            if (method != "sendToEngine")
                throw engine::JavaError("IToolsListener has no method " + std::string(method));
            Forward(
                handler,
                engine::JavaAs<std::optional<std::string>>(args.empty() ? engine::JavaValue{} : args[0]).value_or(""));
            return {};
        });
}

void IToolsListener::sendToEngine(const std::string& data) const { Forward(listener, data); }

}  // namespace Kestrune::Tools
