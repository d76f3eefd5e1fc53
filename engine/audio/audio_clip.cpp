#include "engine/audio/audio_clip.h"

#include <deque>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine {

struct AudioClip::Key {};

// One thread that makes generated clips in the order they were asked for. It lives as long as the process, since
// clips outlive launches.
class ClipWorker {
public:
    static ClipWorker& Get() {
        static ClipWorker worker;
        return worker;
    }

    void Queue(std::shared_ptr<AudioClip> clip) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(clip));
        }
        wake_.notify_one();
    }

private:
    ClipWorker() : thread_([this] { Run(); }) {}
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
            }
            clip->MakeIfQueued();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<AudioClip>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

std::size_t Pcm::FrameCount() const {
    const std::size_t count = std::visit([](const auto& data) { return data.size(); }, samples);
    return channels > 0 ? count / channels : 0;
}

float Pcm::Seconds() const { return sample_rate > 0 ? float(FrameCount()) / float(sample_rate) : 0.f; }

float Pcm::At(std::size_t index) const {
    if (const auto* floats = std::get_if<std::vector<float>>(&samples)) return (*floats)[index];
    return float(std::get<std::vector<std::int16_t>>(samples)[index]) / 32768.f;
}

namespace {

std::atomic<std::uint64_t> next_clip_id{1};
constexpr float kLongClipSeconds = 2;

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
    auto clip = std::make_shared<AudioClip>(Key{}, std::move(name), nullptr);
    if (const char* problem = Problem(pcm)) {
        Log::Error("Sound '{}' cannot be played: {}", clip->name_, problem);
        clip->state_ = kFailed;
    } else {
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
    if (state_.compare_exchange_strong(idle, kQueued)) ClipWorker::Get().Queue(shared_from_this());
}

void AudioClip::MakeIfQueued() {
    int queued = kQueued;
    if (!state_.compare_exchange_strong(queued, kMaking)) return;
    State outcome = kFailed;
    try {
        Pcm made = generator_();
        if (const char* problem = Problem(made)) {
            Log::Error("Sound '{}' cannot be played: {}", name_, problem);
        } else {
            pcm_ = std::move(made);
            outcome = kReady;
        }
    } catch (const std::exception& error) {
        Log::Error("Sound '{}' could not be made: {}", name_, error.what());
    } catch (...) {
        Log::Error("Sound '{}' could not be made", name_);
    }
    // A long clip is mixed in buffers many times its size, which would otherwise stay resident.
    if (pcm_.Seconds() > kLongClipSeconds) Device::ReturnFreedMemory();
    {
        const std::lock_guard lock(mutex_);
        state_.store(outcome, std::memory_order_release);
    }
    made_.notify_all();
}

void AudioClip::Wait() {
    Prepare();
    MakeIfQueued();
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] { return IsReady(); });
}

bool AudioClip::Release() {
    if (!generator_ || state_.load(std::memory_order_acquire) != kReady) return false;
    const std::lock_guard lock(mutex_);
    pcm_ = {};
    state_.store(kIdle, std::memory_order_release);
    return true;
}

const Pcm& AudioClip::pcm() const {
    static const Pcm empty;
    return IsReady() ? pcm_ : empty;
}

float AudioClip::Length() const { return pcm().Seconds(); }

}  // namespace engine
