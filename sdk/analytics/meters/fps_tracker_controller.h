#pragma once

// The whole-run frame-rate meter. The SDK's entry component starts it and ticks it every frame; at each full minute
// of counted time it works out the frame rate since start and over the last minute, raises FpsTracked and offers
// the numbers to its one listener. Static; main thread; it never stops.

#include <cstdint>
#include <memory>

#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune {

class IFPSTrackerListener {
public:
    virtual ~IFPSTrackerListener() = default;
    virtual bool CanSendEvent() = 0;
    virtual void Track(int second, int totalFps, int minuteFps) = 0;
};

class FPSTrackerController {
public:
    static constexpr double SECONDS_IN_MINUTE = 60.0;

    // Minutes passed, whole-run rate, last-minute rate.
    static Utils::ConcurrentEvent<std::int64_t, int, int>& FpsTracked();

    static void Init();
    static void Update();
    // The first listener offered is kept.
    static void SetFpsTracker(std::shared_ptr<IFPSTrackerListener> listener);

    static int LastMinuteFps();
    static int LastTotalFps();
    static std::int64_t MinutesPassed();
};

}  // namespace Kestrune
