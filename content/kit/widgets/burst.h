#pragma once

// A short reward: a big word that pops in while sparkles fly out of it, then pops away and destroys itself. Owned by
// its object; made by Widget::Burst. Runs on unscaled time.

#include <vector>

#include "engine/core/component.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace kit {

class Burst final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Graphic>> sparkles;  // fly out from the middle, one direction each
    float seconds = 1.4f;                                // unscaled, before it pops away
    float reach = 200;                                   // canvas units the sparkles fly

private:
    void OnUpdate() override;

    float age_ = 0;
    bool leaving_ = false;
};

}  // namespace kit
