#pragma once

namespace app {

// The engine's Android player class with its current activity and the activity's application context, which the
// SDK's Android bridges hand to the native plugins.
void RegisterAndroidPlayer();

}  // namespace app
