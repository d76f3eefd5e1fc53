#include "sdk/core/utils/orva_logger.h"

#include "engine/core/object.h"
#include "engine/platform/text_assets.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::OrvaLogger;

class OrvaLoggerTest : public SdkTest {};

TEST_F(OrvaLoggerTest, LinesAreTagColonMessage) {
    std::vector<LogLine> lines;
    const ListenerId id = Log::captured.Add(kNoOwner, [&](const LogLine& line) { lines.push_back(line); });
    engine::Object& holder = engine::NewObject("Holder");
    OrvaLogger::Log("hello", "Tools");
    OrvaLogger::LogWarning("careful");
    log.ExpectError("Tools: broke");
    OrvaLogger::LogError("broke", "Tools", holder);
    RunFrames(1);
    Log::captured.Remove(id);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].message, "Tools: hello");
    EXPECT_EQ(lines[1].message, ": careful");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_THAT(lines[2].trace, testing::HasSubstr("Holder"));
}

TEST_F(OrvaLoggerTest, ConfigComesFromThePackagedAsset) {
    EXPECT_EQ(OrvaLogger::GetLogConfig().selectedlogType, -1);
    EXPECT_TRUE(OrvaLogger::GetLogConfig().IsLogTypeEnabled(Kestrune::Logging::Exception));
    engine::TextAssets::Register("LogConfig", R"({"selectedlogType": 6})");
    RelaunchApp();
    const Kestrune::LogConfig& config = OrvaLogger::GetLogConfig();
    engine::TextAssets::Unregister("LogConfig");
    EXPECT_TRUE(config.IsLogTypeEnabled(Kestrune::Logging::Error | Kestrune::Logging::Warning));
    EXPECT_FALSE(config.IsLogTypeEnabled(Kestrune::Logging::Info));
}

}  // namespace
}  // namespace tests
