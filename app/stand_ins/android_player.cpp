/*
 * Registers by name the Java classes through which the SDK reaches the current activity and its
 * application context.
 */
#include "app/stand_ins/android_player.h"

#include "engine/platform/java.h"
#include "sdk/core/tools/tools_utils.h"

namespace app {

void RegisterAndroidPlayer() {
    // The player class goes in last, so finding it means an earlier call got through; the activity
    // made then stays in place.
    if (engine::Java::HasClass(Kestrune::Tools::Utils::ENGINE_PLAYER_CLASS)) return;
    engine::Java::Register({.name = "android.content.Context"});
    engine::Java::Register({.name = "android.app.Activity",
                            .methods = {{"getApplicationContext", [](engine::JavaObject&, const engine::JavaArgs&) {
                                             return engine::JavaValue(engine::Java::New("android.content.Context"));
                                         }}}});
    // The activity object is created while this table is built, so its class is registered above
    // first.
    engine::Java::Register({.name = std::string(Kestrune::Tools::Utils::ENGINE_PLAYER_CLASS),
                            .static_fields = {{"currentActivity", engine::Java::New("android.app.Activity")}}});
}

}  // namespace app
