#pragma once

namespace app {

// The desktop's native browser plugin, answering the SDK's Android browser bridge by class and method name. A
// packaged page, or HTML handed over, shows as plain text in a closable panel above the game; a web address goes to
// the system browser, never through a shell. The plugin's callbacks come from a thread of its own, as on a phone.
void RegisterBrowserPlugin();

}  // namespace app
