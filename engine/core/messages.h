#pragma once

#include <string>

namespace engine {

// For components that native code addresses by object name and method name.
class MessageReceiver {
public:
    // False for a method it does not have.
    virtual bool OnMessage(const std::string& method, const std::string& text) = 0;

protected:
    ~MessageReceiver() = default;
};

// From any thread. Delivered with the next frame's posted work to the receivers on the active object of that name;
// a message that nobody takes logs a warning.
void PostMessage(std::string object_name, std::string method, std::string text);

}  // namespace engine
