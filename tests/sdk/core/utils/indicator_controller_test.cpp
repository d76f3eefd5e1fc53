#include "sdk/core/utils/indicator_controller.h"

#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::IndicatorManager;
using Kestrune::IndicatorType;
using Kestrune::SavedData;

class IndicatorTest : public SdkTest {
protected:
    IndicatorTest() { SavedData::Init(); }
};

TEST_F(IndicatorTest, DefaultsAndPersistence) {
    EXPECT_TRUE(IndicatorManager::GetController(IndicatorType::Music).Enabled());
    Kestrune::IndicatorController& vibration = IndicatorManager::GetController(IndicatorType::Vibration);
    EXPECT_FALSE(vibration.Enabled());
    EXPECT_TRUE(vibration.Value());
    EXPECT_EQ(vibration.saved_data_key, "OrvaIndicator_Vibration");

    std::vector<bool> changes;
    vibration.OnEnabledChanged.Add([&](bool on) { changes.push_back(on); });
    vibration.SetEnabled(false);  // already off: nothing stored or raised
    EXPECT_FALSE(SavedData::HasKey("OrvaIndicator_Vibration"));
    vibration.SetEnabled(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(SavedData::GetInt("OrvaIndicator_Vibration"), 3);

    SavedData::Save();
    SavedData::WaitForWrites();
    RelaunchApp();
    SavedData::Init();
    EXPECT_TRUE(IndicatorManager::GetController(IndicatorType::Vibration).Enabled());
    EXPECT_THROW(IndicatorManager::GetController(static_cast<IndicatorType>(9)), std::out_of_range);
}

}  // namespace
}  // namespace tests
