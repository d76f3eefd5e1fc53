/*
 * Holds the one settings object, built on the first call of Current and shared by its callers.
 */
#include "sdk/core/settings/sdk_settings.h"

namespace Kestrune {

SdkSettings& SdkSettings::Current() {
    static SdkSettings settings;
    return settings;
}

}  // namespace Kestrune
