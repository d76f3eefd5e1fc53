#pragma once

// The performance pop-up: the frame rate and the memory in use against the device's total, each line rewritten in
// place every frame and expandable into a graph of the last minute. Owned by its object beside the console's field.

#include <array>
#include <string_view>

#include "sdk/devtools/performance/orva_dragable_ui.h"

namespace Kestrune::PerformanceMonitor {

class Indicator;

class PerformancePopUp : public OrvaDragableUI {
public:
    static constexpr int BYTES_IN_MB = 1048576;
    static constexpr std::string_view FRAME_TEMPLATE = "FPS: ___";
    static constexpr std::string_view MEMORY_TEMPLATE = "Memory: _____ MB / _____ MB (__._ %)";

    engine::Ref<Indicator> frameIndicator;
    engine::Ref<Indicator> memoryIndicator;
    std::array<char, FRAME_TEMPLATE.size()> frameData{};
    std::array<char, MEMORY_TEMPLATE.size()> memoryData{};
    int totalMemory = 0;  // megabytes
    int fps = 0;
    float percent = 0;  // of totalMemory

    void UpdateFPS();
    void UpdateCurrentMemory();
    void UpdateMaxMemory();
    // The digit of `_value` at `_place` (1, 10, 100, ...), or a blank for 0 unless `_showZero`.
    static char GetPlace(int _value, int _place, bool _showZero);
    // Writes the value modulo 100000 into five places, blanks before the first digit that is not 0.
    static void WriteFiveDigits(char* _at, int _value);

    std::string_view FrameText() const { return {frameData.data(), frameData.size()}; }
    std::string_view MemoryText() const { return {memoryData.data(), memoryData.size()}; }

protected:
    void OnExpand() override;
    void OnCollapse() override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Kestrune::PerformanceMonitor
