#pragma once

// Classifies the device as phone, tablet or desktop for the event records. The singleton is made on first use and
// measures once.

#include <memory>
#include <string>

#include "sdk/analytics/quorlet/quorlet_types.h"

namespace Kestrune::QuorletPackage::DI {

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual DeviceType GetDeviceType() const = 0;
};

// What the measure reads of the device.
struct DeviceFacts {
    std::string model;
    int width = 0;  // pixels
    int height = 0;
    float dpi = 0;
    bool handheld = false;

    static DeviceFacts FromEngine();
};

class AndroidDeviceInfo : public IDeviceInfo {
public:
    explicit AndroidDeviceInfo(const DeviceFacts& facts = DeviceFacts::FromEngine());
    DeviceType GetDeviceType() const override { return type; }

    static constexpr float TABLET_DIAGONAL_INCHES = 6.5f;

private:
    DeviceType type = DeviceType::phone;
};

class iOSDeviceInfo : public IDeviceInfo {
public:
    DeviceType GetDeviceType() const override { return DeviceType::phone; }
};

class DeviceInfo {
public:
    static DeviceInfo& Instance();
    DeviceType GetDeviceType() const { return info->GetDeviceType(); }

private:
    DeviceInfo();
    std::unique_ptr<IDeviceInfo> info;
};

}  // namespace Kestrune::QuorletPackage::DI
