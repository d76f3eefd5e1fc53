/*
 * Hands text messages to components on the main thread: PostMessage queues a closure that owns its
 * strings, so the caller's may die first, and Deliver later finds the object by name and offers
 * the message to its receivers.
 */
#include "engine/core/messages.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/scenes.h"

namespace engine {
namespace {

void Deliver(const std::string& object_name, const std::string& method, const std::string& text) {
    bool taken = false;
    if (const Ref<Object> target = Scenes::FindByName(object_name)) {
        target->ForEach<MessageReceiver>([&](Component&, MessageReceiver& receiver) {
            // The call stands left of the ||, so later receivers still get a message that was
            // already taken.
            Guarded("a message", [&] { taken = receiver.OnMessage(method, text) || taken; });
        });
    }
    if (!taken) Log::Warning("Nothing on an active object \"{}\" takes the message {}", object_name, method);
}

}  // namespace

void PostMessage(std::string object_name, std::string method, std::string text) {
    MainThread::Post([object_name = std::move(object_name), method = std::move(method), text = std::move(text)] {
        Deliver(object_name, method, text);
    });
}

}  // namespace engine
