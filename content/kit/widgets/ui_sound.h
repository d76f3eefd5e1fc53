#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace kit {

// Plays a named sound of the library through the audio source of the screen that holds `widget`, if it has one.
void PlayUiSound(const engine::Object& widget, std::string_view sound);

}  // namespace kit
