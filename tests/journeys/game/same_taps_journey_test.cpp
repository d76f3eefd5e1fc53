// The same taps on the same fresh install play out the same, frame for frame: the first mission and a run across the
// lawn, played again in the same process, and again with the sound switched off on the pause panel first. The
// townsfolk, the butterflies and everything the game draws lots for must not hang on how soon the audio worker makes a
// sound, on what an earlier run left made, or on whether sounds play at all.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "tests/journeys/game/play_through.h"

namespace tests::play_through {
namespace {

// What a frame shows of the play: the scene, where the player stands, the game's next draw, and the pose of every
// thing in the world. The widgets are left out, since the sound switch shows on them.
struct FrameDigest {
    int scene = -1;
    Vec3 player;
    int next_draw = 0;
    std::uint64_t world = 0;
};

void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

void MixPoses(const Object& object, std::uint64_t& hash) {
    if (object.Get<RectTransform>()) return;
    Mix(hash, object.name.data(), object.name.size());
    const bool active = object.IsActiveSelf();
    const Vec3 position = object.LocalPosition();
    const Quat rotation = object.LocalRotation();
    Mix(hash, &active, sizeof active);
    Mix(hash, &position, sizeof position);
    Mix(hash, &rotation, sizeof rotation);
    for (int i = 0; i < object.ChildCount(); ++i) MixPoses(object.Child(i), hash);
}

FrameDigest Digest() {
    FrameDigest digest;
    digest.scene = Scenes::ActiveIndex();
    if (const Ref<Object> player = Scenes::FindByName("Player")) digest.player = player->Position();
    // A copy, so that looking does not draw.
    RandomStream draws = Random();
    digest.next_draw = draws.Int(0, 1 << 30);
    digest.world = 1469598103934665603ull;
    for (const Ref<Object>& root : Scenes::Roots()) MixPoses(*root, digest.world);
    return digest;
}

bool operator==(const FrameDigest& a, const FrameDigest& b) {
    return a.scene == b.scene && a.player == b.player && a.next_draw == b.next_draw && a.world == b.world;
}

// Tells the first frame where the two runs part, and in what.
void ExpectSamePlay(const std::vector<FrameDigest>& first, const std::vector<FrameDigest>& other,
                    std::string_view run) {
    ASSERT_FALSE(first.empty()) << "nothing was watched";
    const auto [a, b] = std::mismatch(first.begin(), first.end(), other.begin(), other.end());
    if (a == first.end() || b == other.end()) {
        EXPECT_EQ(first.size(), other.size()) << run << ": the mission took another number of frames";
        return;
    }
    const auto frame = a - first.begin();
    EXPECT_EQ(a->scene, b->scene) << run << ": another scene at frame " << frame;
    EXPECT_TRUE(a->player == b->player) << run << ": the player stands elsewhere at frame " << frame << ": "
                                        << a->player.x << ", " << a->player.z << " then " << b->player.x << ", "
                                        << b->player.z;
    EXPECT_EQ(a->next_draw, b->next_draw) << run << ": the game's draws part at frame " << frame;
    EXPECT_EQ(a->world, b->world) << run << ": something in the world moved otherwise at frame " << frame;
}

class SameTapsJourney : public PlayThroughJourney {
protected:
    // A fresh install to the town, the pause panel opened and closed, the sound switched off there or left on, then
    // the first mission and a run by a drag, watched frame by frame from the panel's closing.
    void PlayTheFirstMission(bool sound_off, std::vector<FrameDigest>& frames) {
        if (Application::IsRunning()) Quit();
        for (const auto& entry : std::filesystem::directory_iterator(data_folder.path()))
            std::filesystem::remove_all(entry.path());
        DO(FreshInstallToTown());
        ASSERT_TRUE(Tap("PauseButton"));
        Wait(0.6);
        if (sound_off) {
            ASSERT_TRUE(Tap("SoundButton"));
            ASSERT_EQ(SavedData::GetIntOrDefault("SoundEnabled", 1), 0) << "the switch left the sound on";
        } else {
            WaitFrames(2);  // as long as the tap takes
        }
        Wait(0.3);
        ASSERT_TRUE(Tap("ResumeButton"));
        after_frame = [&] { frames.push_back(Digest()); };
        Wait(1);
        DO(HelloPebblebrook());
        // Towards the camera under a finger dragged down from the player, with footsteps all the way.
        const Vec2 at = ScreenOf(Player()->Position());
        Drag(at, at + Vec2(0, 150), 3);
        Wait(1);
        after_frame = nullptr;
    }
};

TEST_F(SameTapsJourney, TheFirstMissionPlaysTheSameAgainAndWithTheSoundOff) {
    std::vector<FrameDigest> first, again, silent;
    DO(PlayTheFirstMission(false, first));
    DO(PlayTheFirstMission(false, again));
    ExpectSamePlay(first, again, "played again");
    DO(PlayTheFirstMission(true, silent));
    ExpectSamePlay(first, silent, "with the sound off");
}

}  // namespace
}  // namespace tests::play_through
