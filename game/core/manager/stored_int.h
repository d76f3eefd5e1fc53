#pragma once

#include <string_view>

namespace game {

// The int saved under the key, or the fallback when there is none or its text is no integer (an old or edited save),
// so that one damaged entry does not stop the component that reads it.
int StoredInt(std::string_view key, int fallback);

}  // namespace game
