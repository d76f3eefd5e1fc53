#pragma once

#include "engine/core/component.h"

namespace engine {

// Where the player hears from: put one on the camera. The first one to be enabled of those running is heard; with
// none, the world is heard from its origin, facing +z. Owned by its object.
class AudioListener : public Component {
public:
    // The volume of everything heard, 0..1, apart from every source's own. Ads set it to 0 while they show; the
    // game's own sound settings mute sources instead. Back to 1 at each launch.
    static float Volume();
    static void SetVolume(float volume);

    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
};

}  // namespace engine
