#pragma once

// The SDK's entry component. Content places it in the loader scene; it keeps one instance for the whole run (a
// second copy destroys its own object), starts the SDK's services once in a fixed order, drives them every frame,
// forwards pause and quit, and shows its "AdOverlay" child exactly while an ad is on screen.
//
// The class shares its name with the namespace: inside the namespace, write the SDK's names without "Kestrune::"
// in files that include this header.

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace Kestrune {

class Kestrune : public engine::Component {
public:
    static constexpr std::string_view AD_OVERLAY_NAME = "AdOverlay";

    static engine::Ref<Kestrune> instance();
    static engine::Ref<engine::Object> adOverlay();

    // Sets the overlay's active flag when it differs; nothing without an overlay.
    static void SetOverlay(bool _active);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void StartServices();
};

}  // namespace Kestrune
