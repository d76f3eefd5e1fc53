#include "content/kit/widgets/ui_sound.h"

#include "content/kit/synth/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace kit {

void PlayUiSound(const engine::Object& widget, std::string_view sound) {
    const engine::Ref<engine::AudioSource> source = widget.GetInParents<engine::AudioSource>();
    if (!source) return;
    if (auto clip = synth::SoundLibrary::Clip(sound)) source->PlayOneShot(std::move(clip));
}

}  // namespace kit
