/*
 * Passes everything on to Mixer, which holds the volume and the list of enabled listeners, so all
 * listeners share one volume and keep no state here.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"

namespace engine {

float AudioListener::Volume() { return Mixer::ListenerVolume(); }

void AudioListener::SetVolume(float volume) { Mixer::SetListenerVolume(volume); }

Ref<AudioListener> AudioListener::Current() { return Mixer::CurrentListener(); }

void AudioListener::OnEnable() { Mixer::AddListener(*this); }

void AudioListener::OnDisable() { Mixer::RemoveListener(*this); }

void AudioListener::OnAppPause(bool paused) { Mixer::SetAppPaused(paused); }

}  // namespace engine
