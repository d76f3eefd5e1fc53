#pragma once

// The name of a test run at one screen size: its size, as "1280x720".

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/maths.h"

namespace tests {

inline std::string SizeName(const testing::TestParamInfo<engine::Vec2>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

}  // namespace tests
