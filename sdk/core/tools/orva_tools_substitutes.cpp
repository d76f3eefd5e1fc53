#include "sdk/core/tools/orva_tools_substitutes.h"

#include "engine/core/routine.h"
#include "engine/platform/device.h"
#include "sdk/core/install/install_tracker_data.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {
namespace {

engine::Routine AnswerDeviceId() {
    co_await engine::RealSeconds(1.0f);
    if (const engine::Ref<OrvaTools> tools = OrvaTools::instance()) {
        tools->TryInvokeEvent(std::string(OrvaTools::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID), "DummyDeviceId");
    }
}

}  // namespace

void OrvaToolsDummy::RequestDeviceId() { engine::StartTask(AnswerDeviceId()); }

void OrvaToolsDummy::RequestInstallReferer() {
    if (const engine::Ref<OrvaTools> tools = OrvaTools::instance()) {
        tools->TryInvokeEvent(std::string(OrvaTools::EVENT_ON_RECEIVED_INSTALL_REFERER), std::nullopt);
    }
}

int OrvaToolsDummy::GetCurrentlyUsedMemory() { return static_cast<int>(engine::Device::UsedMemoryBytes() / 1048576); }

int OrvaToolsDummy::GetTotalAvailableMemory() { return static_cast<int>(engine::Device::SystemMemoryMegabytes()); }

void OrvaToolsDummy::SaveInstallTracker(const InstallTrackerData& data) {
    OrvaLogger::Log("Saving Install tracker data:\n" + data.ToJson());
}

}  // namespace Kestrune
