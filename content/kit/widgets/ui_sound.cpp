#include "content/kit/widgets/ui_sound.h"

#include "content/kit/synth/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace kit {

namespace {
// A tap that opens a pop-up starts two of them at once, often over another effect and the music: at full volume
// they reach full scale together.
constexpr float kUiVolume = 0.75f;
}  // namespace

void PlayUiSound(const engine::Object& widget, std::string_view sound) {
    const engine::Ref<engine::AudioSource> source = widget.GetInParents<engine::AudioSource>();
    if (!source) return;
    if (auto clip = synth::SoundLibrary::Clip(sound)) source->PlayOneShot(std::move(clip), kUiVolume);
}

}  // namespace kit
