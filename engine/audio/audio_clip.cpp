/*
 * Makes sounds, either at once from given samples or later by running a generator, and manages how
 * long their samples stay in memory. Two atomics drive each clip: `state_` follows the first
 * making, and `samples_` tells whether a ready clip still holds its data. Prepare and
 * RemakeSamples mark a clip as queued and pass it to one worker thread; whoever then swaps the
 * queued mark for a making one, the worker or a thread in Wait, runs the generator. Settle
 * publishes the outcome and wakes the waiters. Release takes a clip back to idle, while
 * LetSamplesGo empties it but leaves it ready.
 */
#include "engine/audio/audio_clip.h"

#include <deque>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/platform/device.h"

namespace engine {

// Complete only in this file: make_shared needs a public constructor, and code elsewhere cannot
// create the argument it takes.
struct AudioClip::Key {};

// One thread that makes generated clips in the order they were asked for. It lives as long as the process, since
// clips outlive launches.
class ClipWorker {
public:
    static ClipWorker& Get() {
        static ClipWorker worker;
        return worker;
    }

    // The queue shares ownership, so a clip dropped by its users meanwhile is still there when its
    // turn comes.
    void Queue(std::shared_ptr<AudioClip> clip) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(clip));
        }
        wake_.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }

private:
    ClipWorker() : thread_([this] { Run(); }) {}
    // The clip being made is finished before the join returns; those still queued are dropped
    // unmade.
    ~ClipWorker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Run() {
        for (;;) {
            std::shared_ptr<AudioClip> clip;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                clip = std::move(queue_.front());
                queue_.pop_front();
                // Set under the same lock as the pop, so WaitUntilIdle cannot see an empty queue
                // while a clip is still in hand.
                busy_ = true;
            }
            // One queue entry serves both kinds of work: each call does nothing unless its own
            // flag says queued. They run without the lock, so Queue is not held up by a slow
            // generator.
            clip->MakeIfQueued();
            clip->RemakeIfQueued();
            {
                const std::lock_guard lock(mutex_);
                busy_ = false;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<std::shared_ptr<AudioClip>> queue_;
    bool stopping_ = false;
    // Declared last, so that the mutex, conditions and flags exist before Run starts using them.
    std::thread thread_;
};

std::size_t Pcm::FrameCount() const {
    // Counts single samples, so 6 of them in stereo are 3 frames.
    const std::size_t count = std::visit([](const auto& data) { return data.size(); }, samples);
    return channels > 0 ? count / channels : 0;
}

float Pcm::Seconds() const { return sample_rate > 0 ? float(FrameCount()) / float(sample_rate) : 0.f; }

// The index is not checked. Integers are divided by 32768, so -32768 gives -1 and 16384 gives 0.5.
float Pcm::At(std::size_t index) const {
    if (const auto* floats = std::get_if<std::vector<float>>(&samples)) return (*floats)[index];
    return float(std::get<std::vector<std::int16_t>>(samples)[index]) / 32768.f;
}

namespace {

std::atomic<std::uint64_t> next_clip_id{1};
constexpr float kLongClipSeconds = 2;

// Main thread. At shutdown they are let go of wholly, so that a launch again in the same process makes them when first
// played, as a fresh process does, instead of playing them on unheard while their samples are made again.
std::vector<std::weak_ptr<AudioClip>> without_samples;
const StaticReset kReleaseWithoutSamples{[] {
    // A clip let go, made again and let go once more can be listed twice; its second Release finds
    // it idle and does nothing.
    for (const std::weak_ptr<AudioClip>& kept : without_samples) {
        if (const std::shared_ptr<AudioClip> clip = kept.lock()) clip->Release();
    }
    without_samples.clear();
}};

// Null when the samples can be played. The channels are tested first, so the remainder below never
// divides by 0. Five samples in stereo fail, while no samples at all pass.
const char* Problem(const Pcm& pcm) {
    if (pcm.channels != 1 && pcm.channels != 2) return "it has neither 1 nor 2 channels";
    if (pcm.sample_rate <= 0) return "its sample rate is not positive";
    const std::size_t count = std::visit([](const auto& data) { return data.size(); }, pcm.samples);
    if (count % pcm.channels != 0) return "its samples do not fill whole frames";
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(const Key&, std::string name, Generator generator)
    : name_(std::move(name)), id_(next_clip_id++), generator_(std::move(generator)) {}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, Pcm pcm) {
    // Without a generator the samples could not be made again, so Release and LetSamplesGo both
    // refuse such a clip.
    auto clip = std::make_shared<AudioClip>(Key{}, std::move(name), nullptr);
    if (const char* problem = Problem(pcm)) {
        Log::Error("Sound '{}' cannot be played: {}", clip->name_, problem);
        clip->state_ = kFailed;
    } else {
        clip->frames_ = pcm.FrameCount();
        clip->pcm_ = std::move(pcm);
        clip->state_ = kReady;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Generated(std::string name, Generator generator) {
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(generator));
}

void AudioClip::Prepare() {
    int idle = kIdle;
    // Only the caller that moves the clip out of idle queues it, so calls from several threads add
    // one entry. A failed clip never returns to idle and is not tried again.
    if (state_.compare_exchange_strong(idle, kQueued)) ClipWorker::Get().Queue(shared_from_this());
}

void AudioClip::FinishQueued() { ClipWorker::Get().WaitUntilIdle(); }

void AudioClip::MakeIfQueued() {
    int queued = kQueued;
    // Winning this exchange gives the thread sole use of `pcm_` and `frames_`, which are written
    // without the lock. Others read them only after Settle has stored the ready state.
    if (!state_.compare_exchange_strong(queued, kMaking)) return;
    State outcome = kFailed;
    if (std::optional<Pcm> made = Generate("made")) {
        if (const char* problem = Problem(*made)) {
            Log::Error("Sound '{}' cannot be played: {}", name_, problem);
        } else {
            frames_ = made->FrameCount();
            pcm_ = std::move(*made);
            outcome = kReady;
        }
    }
    Settle(state_, outcome);
}

// The clip stays ready throughout, so other threads may read its channels, rate and length
// meanwhile; only the samples are replaced. After a failure or a mismatch, such as 99,999 frames
// where there were 100,000, it is marked gone and can be queued again.
void AudioClip::RemakeIfQueued() {
    int queued = kRemakeQueued;
    if (!samples_.compare_exchange_strong(queued, kRemaking)) return;
    Samples outcome = kGone;
    if (std::optional<Pcm> made = Generate("made again")) {
        // Voices and the device have gone by the length made first.
        if (made->channels == pcm_.channels && made->sample_rate == pcm_.sample_rate &&
            made->samples.index() == pcm_.samples.index() && made->FrameCount() == frames_) {
            pcm_.samples = std::move(made->samples);
            outcome = kHeld;
        } else {
            Log::Error("Sound '{}' came out otherwise when made again", name_);
        }
    }
    Settle(samples_, outcome);
}

std::optional<Pcm> AudioClip::Generate(const char* doing) const {
    // An exception leaving the worker's thread function would end the process.
    try {
        return generator_();
    } catch (const std::exception& error) {
        Log::Error("Sound '{}' could not be {}: {}", name_, doing, error.what());
    } catch (...) {
        Log::Error("Sound '{}' could not be {}", name_, doing);
    }
    return std::nullopt;
}

void AudioClip::Settle(std::atomic<int>& flag, int outcome) {
    // A long clip is mixed in buffers many times its size, which would otherwise stay resident.
    const bool long_clip = pcm_.sample_rate > 0 && float(frames_) / float(pcm_.sample_rate) > kLongClipSeconds;
    if (long_clip) Device::ReturnFreedMemory();
    {
        // Stored under the mutex so that a waiter cannot test the old value, miss the notification
        // and then sleep on.
        const std::lock_guard lock(mutex_);
        flag.store(outcome, std::memory_order_release);
    }
    made_.notify_all();
}

// Works in two stages, first the making and then any remaking. If this thread claims the clip, the
// worker later finds its queue entry already dealt with and skips it.
void AudioClip::Wait() {
    Prepare();
    MakeIfQueued();
    {
        std::unique_lock lock(mutex_);
        made_.wait(lock, [&] { return IsReady(); });
    }
    RemakeSamples();
    RemakeIfQueued();
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] {
        const int samples = samples_.load(std::memory_order_acquire);
        // Gone also ends the wait, or a remaking that failed would block for ever.
        return samples == kHeld || samples == kGone;
    });
}

bool AudioClip::Release() {
    if (!generator_ || state_.load(std::memory_order_acquire) != kReady) return false;
    const std::lock_guard lock(mutex_);
    const int samples = samples_.load(std::memory_order_acquire);
    // A remaking will write into `pcm_`, so it must not be cleared under it.
    if (samples == kRemakeQueued || samples == kRemaking) return false;
    pcm_ = {};
    frames_ = 0;
    // Reset before the state turns idle, because from then on another thread may queue and make
    // the clip. The next making touches only `state_` and relies on the samples being marked as
    // held.
    samples_.store(kHeld, std::memory_order_release);
    state_.store(kIdle, std::memory_order_release);
    return true;
}

bool AudioClip::LetSamplesGo() {
    if (!generator_ || state_.load(std::memory_order_acquire) != kReady || Length() <= kLongClipSeconds) return false;
    const std::lock_guard lock(mutex_);
    if (samples_.load(std::memory_order_acquire) != kHeld) return false;
    // Emptied before they are marked gone, so that a remaking never writes beside this.
    std::visit([](auto& data) { std::decay_t<decltype(data)>().swap(data); }, pcm_.samples);
    samples_.store(kGone, std::memory_order_release);
    // Those released or gone since need no letting go, so that a long run of scenes does not pile them up.
    std::erase_if(without_samples, [](const std::weak_ptr<AudioClip>& kept) {
        const std::shared_ptr<AudioClip> clip = kept.lock();
        return !clip || !clip->IsReady();
    });
    without_samples.push_back(weak_from_this());
    return true;
}

bool AudioClip::HasSamples() const {
    return state_.load(std::memory_order_acquire) == kReady && samples_.load(std::memory_order_acquire) == kHeld;
}

void AudioClip::RemakeSamples() {
    int gone = kGone;
    // Only samples marked gone are queued, so repeated calls, or calls on a clip that holds its
    // samples, add nothing.
    if (samples_.compare_exchange_strong(gone, kRemakeQueued)) ClipWorker::Get().Queue(shared_from_this());
}

const Pcm& AudioClip::pcm() const {
    // Shared by all clips, so that a reference can be returned even when there are no samples to
    // show.
    static const Pcm empty;
    return IsReady() && samples_.load(std::memory_order_acquire) == kHeld ? pcm_ : empty;
}

float AudioClip::Length() const {
    // Uses the stored frame count rather than the samples, so the length stays right while they
    // are let go.
    return IsReady() && pcm_.sample_rate > 0 ? float(FrameCount()) / float(pcm_.sample_rate) : 0.f;
}

}  // namespace engine
