#pragma once

// A how-to-play hint that goes once a finger is down, or after `seconds`; shown again, it starts over. Owned by its
// object.

#include "engine/core/component.h"

namespace kit {

class HintFade final : public engine::Component {
public:
    float seconds = 4;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float shown_for_ = 0;
};

}  // namespace kit
