#pragma once

// One line of the SDK log, kept in the debugging tab's static queue until the SDK log tab shows it.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "sdk/core/services/sdk_debug.h"

namespace Kestrune::Utils::Debug::Console {

struct SDKLog {
    SDKDebug::ServiceName service_name{};
    std::optional<std::string> message;
    std::function<std::string()> formattedMessage;  // rendered only when read
    engine::WallTime date;

    std::string Message() const { return message ? *message : formattedMessage ? formattedMessage() : std::string(); }
};

}  // namespace Kestrune::Utils::Debug::Console
