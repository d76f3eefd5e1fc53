#pragma once

// The engine side of the plugin's listener interface. The plugin calls `sendToEngine` on a thread of its own; the
// proxy only queues the text for the main thread, where the handler runs.

#include <functional>
#include <string>

#include "engine/platform/java.h"

namespace Kestrune::Tools {

class IToolsListener {
public:
    using Listener = std::function<void(const std::string&)>;

    explicit IToolsListener(Listener listener);

    // What is handed to the plugin.
    const engine::JavaRef& proxy() const { return proxy_; }

    // Queues the handler's call with the main-thread executor; throws engine::JavaError back to the plugin when no
    // executor exists yet, and the event is lost.
    void sendToEngine(const std::string& data) const;

private:
    Listener listener;
    engine::JavaRef proxy_;
};

}  // namespace Kestrune::Tools
