#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Sample frames, interleaved when stereo: floats in -1..1 or 16-bit integers.
struct Pcm {
    int channels = 1;         // 1 or 2; only mono clips are placed in the world
    int sample_rate = 44100;  // Hz
    std::variant<std::vector<float>, std::vector<std::int16_t>> samples;

    std::size_t FrameCount() const;
    float Seconds() const;
    bool IsFloat() const { return samples.index() == 0; }
    // Sample `index` of the interleaved data as a float, whatever the format.
    float At(std::size_t index) const;
};

// A sound that sources play, shared through std::shared_ptr by everyone who plays it.
//
// A clip is made from samples at once, or later by a generator: the generator runs on the audio worker when the clip
// is first prepared or played, never while a frame waits. A Play that comes before the clip is ready starts it as
// soon as it is (see AudioSource for when such a play goes stale).
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // Runs on the audio worker, so it must not touch the scene. An exception marks the clip failed, and is logged.
    using Generator = std::function<Pcm()>;

    static std::shared_ptr<AudioClip> FromPcm(std::string name, Pcm pcm);
    static std::shared_ptr<AudioClip> Generated(std::string name, Generator generator);

    const std::string& name() const { return name_; }
    // Unique for the life of the process, unlike the address.
    std::uint64_t Id() const { return id_; }

    // Queues a generated clip on the audio worker; harmless when it is queued or made already. Any thread.
    void Prepare();
    // Made, or failed to be made.
    bool IsReady() const { return state_.load(std::memory_order_acquire) >= kReady; }
    bool Failed() const { return state_.load(std::memory_order_acquire) == kFailed; }
    // Queued on the audio worker or being made there.
    bool IsBeingMade() const {
        const int state = state_.load(std::memory_order_acquire);
        return state == kQueued || state == kMaking;
    }
    // Blocks until the audio worker has made all it was asked for: for tests that step frames faster than real time
    // and listen to the mix, so that what they hear does not hang on how busy the machine is.
    static void FinishQueued();
    // Blocks until ready, making the clip on this thread if the worker has not begun it: for tools, tests and
    // loading screens, never inside a frame.
    void Wait();
    // Lets a made clip's samples go until it is prepared or played again, when its generator makes them anew. Main
    // thread, for a clip that no voice holds (Mixer::Holds). False for a clip made from samples or not made.
    bool Release();

    // Lets a made clip's samples go but keeps it ready, its length and channels known: for a player that has handed
    // them to the sound device, or that has no device to hand them to. Main thread. RemakeSamples or Wait makes them
    // again, the same. Only a long clip's (music, beds): a short one costs little, and one made again could come too
    // late for the moment it belongs to. False for a clip made from samples, not made, short, or already without.
    bool LetSamplesGo();
    // Ready and holding its samples.
    bool HasSamples() const;
    // Queues on the audio worker the making again of samples that were let go; harmless otherwise. Any thread.
    void RemakeSamples();

    // Empty until ready, while its samples are let go, and for ever when failed.
    const Pcm& pcm() const;
    float Length() const;  // seconds; 0 until ready
    int Channels() const { return IsReady() ? pcm_.channels : 1; }
    std::size_t FrameCount() const { return IsReady() ? frames_ : 0; }

    struct Key;  // lets only the factories construct
    AudioClip(const Key&, std::string name, Generator generator);

private:
    friend class ClipWorker;
    enum State : int { kIdle, kQueued, kMaking, kReady, kFailed };
    // Of a ready clip's samples.
    enum Samples : int { kHeld, kGone, kRemakeQueued, kRemaking };

    // Runs the generator for a queued making or remaking unless someone else already does: the worker, or Wait on
    // the thread that waits.
    void MakeIfQueued();
    void RemakeIfQueued();
    // The generator's samples; a failure is logged as what `doing` names ("made", "made again") and gives none.
    std::optional<Pcm> Generate(const char* doing) const;
    // Publishes a making's outcome in that flag and wakes those waiting for it.
    void Settle(std::atomic<int>& flag, int outcome);

    std::string name_;
    std::uint64_t id_;
    Generator generator_;
    Pcm pcm_;  // once ready, a remaking writes only its samples
    std::size_t frames_ = 0;
    std::atomic<int> state_{kIdle};
    std::atomic<int> samples_{kHeld};
    std::mutex mutex_;
    std::condition_variable made_;
};

}  // namespace engine
