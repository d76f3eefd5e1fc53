#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace kit::synth {

// The game's named sounds. Each name has a recipe, made into a clip on the audio worker the first time the clip is
// asked for; every later ask gets that same clip. Filled from static registrations; the gallery lists it.
class SoundLibrary {
public:
    // Runs on the audio worker: a pure function of nothing.
    using Make = std::function<engine::Pcm()>;

    // A name given twice throws std::logic_error: two sounds must not fight over one name.
    static void Add(std::string name, Make make);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();  // sorted
    // Null, with a warning, for a name that is not there.
    static std::shared_ptr<engine::AudioClip> Clip(std::string_view name);
    // Lets go of the samples of every made sound at least `seconds` long that no voice holds; a later play makes
    // them again. Done by itself once each scene has started its own sounds. The number let go of.
    static int ReleaseUnheld(float seconds);
};

// Registers a sound from a static initialiser: `const SoundEntry kCoin{"coin", [] { return ToPcm(Render(...)); }};`
struct SoundEntry {
    SoundEntry(std::string name, SoundLibrary::Make make) { SoundLibrary::Add(std::move(name), std::move(make)); }
};

}  // namespace kit::synth
