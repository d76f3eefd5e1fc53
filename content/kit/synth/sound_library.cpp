#include "content/kit/synth/sound_library.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace kit::synth {
namespace {

struct Entry {
    SoundLibrary::Make make;
    std::shared_ptr<engine::AudioClip> clip;  // made on first ask, then kept: a sound is the same for ever
};

struct Library {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
    // Being made at the last load for a play that has gone since.
    std::vector<std::shared_ptr<engine::AudioClip>> made_for_none;
};

// Built on first use, since registrations run from static initialisers in any order.
Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

void SoundLibrary::Add(std::string name, Make make) {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    if (library.entries.contains(name)) throw std::logic_error("A sound is registered twice as '" + name + "'");
    library.entries.emplace(std::move(name), Entry{std::move(make), nullptr});
}

bool SoundLibrary::Has(std::string_view name) {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    return library.entries.find(name) != library.entries.end();
}

std::vector<std::string> SoundLibrary::Names() {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    std::vector<std::string> names;
    for (const auto& [name, entry] : library.entries) names.push_back(name);
    return names;
}

std::shared_ptr<engine::AudioClip> SoundLibrary::Clip(std::string_view name) {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    const auto found = library.entries.find(name);
    if (found == library.entries.end()) {
        engine::Log::Warning("No sound is registered as '{}'", name);
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.clip) entry.clip = engine::AudioClip::Generated(found->first, entry.make);
    return entry.clip;
}

int SoundLibrary::ReleaseUnheld(float seconds) {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    library.made_for_none.clear();
    int released = 0;
    for (auto& [name, entry] : library.entries) {
        const std::shared_ptr<engine::AudioClip>& clip = entry.clip;
        if (!clip || engine::Mixer::Holds(*clip)) continue;
        if (clip->IsReady() && clip->Length() >= seconds) {
            released += clip->Release() ? 1 : 0;
        } else if (clip->IsBeingMade()) {
            library.made_for_none.push_back(clip);
        }
    }
    return released;
}

namespace {

// Music and beds take megabytes each once made, and a scene plays few of them: in a scene's second frame, once its
// start hooks have asked for their own sounds, what no voice holds goes. What the last scene asked for and is still
// being made goes once it is made, unless this scene has taken it up by then.
constexpr float kReleasedFromSeconds = 10;
constexpr int kLateCheckEveryFrames = 30;

void ReleaseMadeForNone() {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    std::erase_if(library.made_for_none, [](const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip->IsBeingMade()) return false;
        if (clip->IsReady() && clip->Length() >= kReleasedFromSeconds && !engine::Mixer::Holds(*clip)) {
            clip->Release();
        }
        return true;
    });
}

const engine::PhaseHook kReleaseUnheld{engine::Phase::FrameEnd, [] {
                                           const std::int64_t frames = engine::Time::FramesSinceSceneLoad();
                                           if (frames == 2) {
                                               SoundLibrary::ReleaseUnheld(kReleasedFromSeconds);
                                           } else if (frames % kLateCheckEveryFrames == 2) {
                                               ReleaseMadeForNone();
                                           }
                                       }};

}  // namespace

}  // namespace kit::synth
