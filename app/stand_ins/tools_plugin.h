#pragma once

namespace app {

// The desktop's native tools plugin, answering the SDK's Android tools bridge by class and method name as the phone's
// plugin would: a key store and install trackers kept in "tools_plugin.json" in the data folder, the device's
// language and memory, and the asynchronous answers sent from a thread of its own through the listener it was given.
// It keeps no watchdog: the desktop reports no ANRs.
void RegisterToolsPlugin();

}  // namespace app
