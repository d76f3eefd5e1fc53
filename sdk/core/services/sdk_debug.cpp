/*
 * Forwards debug calls to the functions placed in Slots, dropping a call whose slot is empty, and
 * reads a service's test mode from saved data.
 */
#include "sdk/core/services/sdk_debug.h"

#include "engine/core/enum_names.h"
#include "sdk/core/saved_data/saved_data.h"

namespace Kestrune::SDKDebug {

void InitDebugService(ServiceName service) {
    if (Slots::init_debug_service) Slots::init_debug_service(service);
}

bool IsServiceInTestMode(ServiceName service) {
    // A key that was never saved reads as 0, so test mode starts off.
    return SavedData::GetIntOrDefault("SDKDebugging_" + engine::EnumName(service) + "_enabled", 0) == 1;
}

void Log(ServiceName service, const std::string& message) {
    if (Slots::log) Slots::log(service, message);
}

void LogFormattedString(ServiceName service, std::function<std::string()> message) {
    if (Slots::log_formatted) Slots::log_formatted(service, std::move(message));
}

}  // namespace Kestrune::SDKDebug
