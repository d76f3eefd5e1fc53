#pragma once

// The prototypes that the console instantiates: its tab button, its default tabs and their rows. Each is a
// registered template built on first use, so the tabs of other packages can be made the same way.

#include "engine/core/object.h"

namespace Kestrune::Utils::Debug::Console::Templates {

engine::Ref<engine::Object> TabButton();
engine::Ref<engine::Object> LogRow();
engine::Ref<engine::Object> VersionsTab();
engine::Ref<engine::Object> LogsTab();
engine::Ref<engine::Object> SDKDebuggingLogsTab();
engine::Ref<engine::Object> SDKDebuggingTab();
engine::Ref<engine::Object> SDKDebuggingRow();
engine::Ref<engine::Object> SavedDataTab();
engine::Ref<engine::Object> GeneralTab();
engine::Ref<engine::Object> IntegrationTestsTab();
engine::Ref<engine::Object> ABTab();
engine::Ref<engine::Object> AdsTab();
engine::Ref<engine::Object> StatsTab();
// The tab of the sample that shows how a package joins the console.
engine::Ref<engine::Object> SampleTab();

}  // namespace Kestrune::Utils::Debug::Console::Templates
