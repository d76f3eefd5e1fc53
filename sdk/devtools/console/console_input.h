#pragma once

// The holder of the console's command field. It sits beside the console's container, not inside it, because the
// field shows on its own while the console is locked. Owned by its object.

#include "engine/core/component.h"

namespace Kestrune::Utils::Debug::Console {

class Input : public engine::Component {
public:
    void SetActive(bool _state);
};

}  // namespace Kestrune::Utils::Debug::Console
