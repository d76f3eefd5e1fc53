#pragma once

// Marks a row of the SDK log tab with the service that wrote it, so that the service's switch can show or hide it.
// Owned by the row's object.

#include <vector>

#include "engine/core/component.h"

namespace Kestrune::Utils::Debug::Console {

class SDKDebuggingLogEntry : public engine::Component {
public:
    static const std::vector<engine::Ref<SDKDebuggingLogEntry>>& instances();

    int filter = -1;

    // Visible only while a row of that service is switched on; the last such row decides.
    void Init(int _filter);

private:
    void OnDestroy() override;
};

}  // namespace Kestrune::Utils::Debug::Console
