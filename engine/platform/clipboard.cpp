#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "engine/core/static_reset.h"

namespace engine {
namespace {

std::string held;
const StaticReset kReset{held};

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
    held = text;
    if (HasWindowSystem()) SDL_SetClipboardText(held.c_str());
}

std::string Clipboard::GetText() {
    if (!HasWindowSystem()) return held;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace engine
