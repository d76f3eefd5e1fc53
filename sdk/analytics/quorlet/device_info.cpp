/*
 * Sorts the device by model name first and by screen diagonal second, from facts that the
 * singleton reads once when it is constructed.
 */
#include "sdk/analytics/quorlet/device_info.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/platform/device.h"

namespace Kestrune::QuorletPackage::DI {

DeviceFacts DeviceFacts::FromEngine() {
    return {.model = engine::Device::Model(),
            .width = engine::Screen::Width(),
            .height = engine::Screen::Height(),
            .dpi = engine::Screen::Dpi(),
            .handheld = engine::Device::IsMobile()};
}

AndroidDeviceInfo::AndroidDeviceInfo(const DeviceFacts& facts) {
    std::string model = facts.model;
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* emulator : {"sdk", "emulator", "genymotion"}) {
        // Any model containing one of the words counts, so "Android SDK" is a desktop whatever its
        // screen size.
        if (model.find(emulator) != std::string::npos) {
            type = DeviceType::desktop;
            return;
        }
    }
    const double width = facts.width, height = facts.height;
    // Diagonal in pixels over dpi: 1600 by 2560 at 320 dpi is about 9.4 inches, a tablet if
    // handheld. An unknown dpi gives 0 and therefore a phone.
    const double inches = facts.dpi > 0 ? std::sqrt(width * width + height * height) / facts.dpi : 0;
    type = inches > TABLET_DIAGONAL_INCHES && facts.handheld ? DeviceType::tablet : DeviceType::phone;
}

// The device does not change during a run, so the measure needs no reset.
DeviceInfo& DeviceInfo::Instance() {
    static DeviceInfo instance;
    return instance;
}

DeviceInfo::DeviceInfo() : info(std::make_unique<AndroidDeviceInfo>()) {}

}  // namespace Kestrune::QuorletPackage::DI
