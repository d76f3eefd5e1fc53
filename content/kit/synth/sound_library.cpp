#include "content/kit/synth/sound_library.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"

namespace kit::synth {
namespace {

struct Entry {
    SoundLibrary::Make make;
    std::shared_ptr<engine::AudioClip> clip;  // made on first ask, then kept: a sound is the same for ever
};

struct Library {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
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

}  // namespace kit::synth
