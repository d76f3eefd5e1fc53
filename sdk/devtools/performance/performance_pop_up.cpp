/*
 * Measures frame rate and memory every frame and writes the digits into two fixed character
 * buffers, so that no string is built for the figures. OnStart copies the templates into the
 * buffers, and after that the update methods overwrite only the digit places. OnUpdate measures
 * first and then hands each buffer, with its number for the graph, to its indicator. The expand
 * and collapse hooks of the base class are passed on to both indicators.
 */
#include "sdk/devtools/performance/performance_pop_up.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/devtools/performance/indicator.h"

namespace Kestrune::PerformanceMonitor {

namespace {

// The tools plugin's figures, else the process's own when there is no plugin.
int UsedMemory() {
    if (engine::Ref<OrvaTools> tools = OrvaTools::instance()) {
        const int used = tools->GetCurrentlyUsedMemory();
        // A negative figure from the plugin means none is to be had, and the device's own is used
        // instead.
        if (used >= 0) return used;
    }
    return static_cast<int>(engine::Device::UsedMemoryBytes() / PerformancePopUp::BYTES_IN_MB);
}

int TotalMemory() {
    if (engine::Ref<OrvaTools> tools = OrvaTools::instance()) {
        const int total = tools->GetTotalAvailableMemory();
        if (total >= 0) return total;
    }
    return static_cast<int>(engine::Device::SystemMemoryMegabytes());
}

}  // namespace

char PerformancePopUp::GetPlace(int _value, int _place, bool _showZero) {
    // For 347 at place 10 this is (47 - 7) / 10 = 4. The value must not be negative, as the
    // remainder would be too and the character would fall below '0'.
    const int digit = (_value % (10 * _place) - _value % _place) / _place;
    if (digit == 0 && !_showZero) return ' ';
    return static_cast<char>('0' + digit);
}

void PerformancePopUp::WriteFiveDigits(char* _at, int _value) {
    const int value = _value % 100000;
    bool leading = true;
    int place = 10000;
    for (int i = 0; i < 5; ++i, place /= 10) {
        const char digit = GetPlace(value, place, true);
        // `i < 4` keeps the last place out of the blanks, so 0 is written as four blanks and a 0,
        // and 2048 as one blank and 2048.
        leading = leading && digit == '0' && i < 4;
        _at[i] = leading ? ' ' : digit;
    }
}

void PerformancePopUp::OnStart() {
    totalMemory = static_cast<int>(engine::Device::SystemMemoryMegabytes());
    // The templates come before UpdateMaxMemory, since copying them later would wipe out the
    // total's digits.
    std::copy(FRAME_TEMPLATE.begin(), FRAME_TEMPLATE.end(), frameData.begin());
    std::copy(MEMORY_TEMPLATE.begin(), MEMORY_TEMPLATE.end(), memoryData.begin());
    UpdateMaxMemory();
}

void PerformancePopUp::OnUpdate() {
    UpdateFPS();
    UpdateCurrentMemory();
    if (frameIndicator) frameIndicator->SetValue(FrameText(), static_cast<float>(fps));
    if (memoryIndicator) memoryIndicator->SetValue(MemoryText(), percent * 100);
}

void PerformancePopUp::UpdateFPS() {
    // Unscaled time, so that slowing or pausing the game's clock does not change the rate shown.
    const float delta = engine::Time::UnscaledDelta();
    // A delta of 0 gives 0 rather than a division by zero. A delta of 0.016 s gives 62, the
    // fraction being cut off.
    fps = delta > 0 ? static_cast<int>(1 / delta) : 0;
    // Places 5 to 7 are the three underscores of FRAME_TEMPLATE. Only the hundreds may be blank,
    // so 62 has a blank in front and 5 is shown as 05.
    frameData[5] = GetPlace(fps, 100, false);
    frameData[6] = GetPlace(fps, 10, true);
    frameData[7] = GetPlace(fps, 1, true);
}

void PerformancePopUp::UpdateCurrentMemory() {
    const int used = UsedMemory();
    WriteFiveDigits(&memoryData[8], std::max(used, 0));
    // `percent` is a fraction from here on, and OnUpdate multiplies it by 100 for the graph.
    percent = totalMemory > 0 ? static_cast<float>(used) / static_cast<float>(totalMemory) : 0;
    // Tenths of a percent, so that whole digits can be picked: 0.0625 becomes 62 and is shown as
    // 6.2. Place 31 is skipped because it holds the template's point.
    const int tenths = static_cast<int>(percent * 1000);
    memoryData[29] = GetPlace(tenths, 100, false);
    memoryData[30] = GetPlace(tenths, 10, true);
    memoryData[32] = GetPlace(tenths, 1, true);
}

void PerformancePopUp::UpdateMaxMemory() {
    totalMemory = TotalMemory();
    // The total is written at start and not per frame. Its five places begin at 19, those of the
    // used memory at 8, so changing MEMORY_TEMPLATE means changing these indices too.
    WriteFiveDigits(&memoryData[19], std::max(totalMemory, 0));
}

void PerformancePopUp::OnExpand() {
    if (frameIndicator) frameIndicator->Expand();
    if (memoryIndicator) memoryIndicator->Expand();
}

void PerformancePopUp::OnCollapse() {
    if (frameIndicator) frameIndicator->Collapse();
    if (memoryIndicator) memoryIndicator->Collapse();
}

}  // namespace Kestrune::PerformanceMonitor
