// The bath house: hopping into the tub, scrubbing with the soap, turning the shower on and off, hopping out with the
// door button, using the toilet, sitting on the bench, and walking out to the map; and the mirror over the tub showing
// the player who walks up across the room, clear of the shower. The bath house's door on the map comes with the
// building the player puts up, which is not built yet, so the game starts in the room, as the desktop can.

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/drawn_on_screen.h"

namespace tests {
namespace {

class BathHouseJourney : public Journey {
protected:
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static Ref<Object> Find(std::string_view name) { return Scenes::FindByName(name, Search::IncludeInactive); }
    static float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }
    void StartInTheBathHouse() {
        ASSERT_TRUE(LaunchReturning({.scene = kBathHouse}));
        Wait(1.5);
    }
    static bool IsActiveNamed(std::string_view name) {
        const Ref<Object> found = Find(name);
        return found && found->IsActive();
    }
    static int Foam() { return Find("Foam")->Get<ParticleSystem>()->ParticleCount(); }
    static int Shower() { return Find("Shower")->Get<ParticleSystem>()->ParticleCount(); }
    // The picture the mirror shows, read back from the next drawn frame.
    std::vector<Color> MirrorPicture() {
        const Ref<Camera> eye = Scenes::FindByName("MirrorCamera")->Get<Camera>();
        if (!eye || !eye->target) return {};
        RenderTexture& picture = *eye->target;
        picture.RequestReadBack();
        WaitFrames(2);
        std::vector<Color> pixels;
        for (int y = 0; y < picture.Height(); y += 4) {
            for (int x = 0; x < picture.Width(); x += 4) pixels.push_back(picture.GetPixel(x, y));
        }
        return pixels;
    }
};

TEST_F(BathHouseJourney, TakesABathUsesTheToiletSitsDownAndWalksOut) {
    StartInTheBathHouse();
    const Vec3 soap_home = Find("Soap")->Position();

    // The shower's knob moves to say it can be turned, as the soap does.
    const Ref<Object> knob = Find("ShowerTap")->FindDescendant("Model");
    ASSERT_TRUE(knob);
    const Quat before = knob->LocalRotation();
    Wait(0.3);
    EXPECT_GT(Angle(knob->LocalRotation(), before), 5.f) << "nothing hints that the knob can be tapped";

    // Into the tub.
    ASSERT_TRUE(Tap("Bathtub"));
    ASSERT_TRUE(WaitUntil([] { return IsActiveNamed("BathExitButton"); }, 8)) << "the player never got into the tub";
    EXPECT_LT(GroundDistance(Player()->Position(), Find("Bathtub")->Position()), 0.3f);
    EXPECT_GT(Player()->Position().y, 0.1f) << "not sitting in the water";

    // Scrubbing: a drag across the player in the tub foams them up and the soap follows the finger.
    const Vec2 at = *ScreenPositionOf("BubbleArea");
    InputFeed::TouchDown(0, at - Vec2(60, 0));
    WaitFrames();
    for (int i = 1; i <= 40; ++i) {
        InputFeed::TouchMove(0, at + Vec2(-60 + 3 * i, 0));
        WaitFrames();
    }
    EXPECT_GT(Distance(Find("Soap")->Position(), soap_home), 0.5f) << "the soap did not follow the finger";
    EXPECT_GT(Foam(), 0) << "no foam while scrubbing";
    InputFeed::TouchUp(0, at + Vec2(60, 0));
    WaitFrames(2);
    EXPECT_LT(Distance(Find("Soap")->Position(), soap_home), 0.05f) << "the soap did not go back to its shelf";

    // The shower rinses the foam away.
    ASSERT_TRUE(Tap("ShowerTap"));
    Wait(1);
    EXPECT_GT(Shower(), 0) << "the shower did not run";
    // On the child: the drops fall round the head in the water, not beside it.
    {
        std::vector<ParticleSystem::Particle> drops;
        const int count = Find("Shower")->Get<ParticleSystem>()->GetParticles(drops);
        Vec2 middle{};
        for (int i = 0; i < count; ++i) middle += Vec2{drops[i].position.x, drops[i].position.z} / float(count);
        const Vec3 head = Player()->FindDescendant("Head")->Position();
        EXPECT_LT(Length(middle - Vec2{head.x, head.z}), 0.15f) << "the shower rains beside the child";
    }
    Wait(0.6);
    EXPECT_EQ(Foam(), 0) << "the shower left the foam";
    ASSERT_TRUE(Tap("ShowerTap"));
    Wait(1);
    EXPECT_EQ(Shower(), 0) << "the shower did not stop";

    // Out with the door button.
    const Vec2 exit = *ScreenPositionOf("BathExitButton");
    Hold(exit, 0.2);
    ASSERT_TRUE(WaitUntil([] { return !IsActiveNamed("BathExitButton"); }, 2));
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y < 0.05f; }, 3)) << "still in the tub";
    Wait(1);

    // The toilet: the lid goes up, the player hops on, the doors close for a moment, it flushes and the player hops
    // off again.
    ASSERT_TRUE(Tap("Toilet"));
    bool sat = false, doors_shut = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            sat |= Player()->Position().y > 0.3f;
            doors_shut |= Find("Cubicle")->Find("DoorL")->LocalEuler().y < 5 ||
                          Find("Cubicle")->Find("DoorL")->LocalEuler().y > 355;
            return sat && doors_shut && Player()->Position().y < 0.05f;
        },
        10))
        << "sat " << sat << ", doors shut " << doors_shut;
    Wait(1);

    // A rest on the bench, up again with a tap.
    ASSERT_TRUE(Tap("Bench"));
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y > 0.3f; }, 8)) << "did not sit on the bench";
    Wait(1);
    TapAt(ScreenOf({0, 0, 0}));  // the middle of the floor
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y < 0.05f; }, 3)) << "did not get up";
    Wait(1);

    ASSERT_TRUE(Tap("ExitDoor"));
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap && Player(); }, 10))
        << "the door did not lead out";
}

double MeanDifference(const std::vector<Color>& a, const std::vector<Color>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    return sum / static_cast<double>(std::max<std::size_t>(a.size(), 1));
}

// The shower's head, hung out over the tub, stands clear of the mirror on the wall behind it at every shape.
TEST_F(BathHouseJourney, TheShowerHeadHangsClearOfTheMirror) {
    StartInTheBathHouse();
    for (const Vec2& shape : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        Wait(0.5);
        const Rect mirror = DrawnOnScreen(*Find("Mirror"));
        const Rect shower = DrawnOnScreen(*Find("ShowerHead"));
        EXPECT_GT(mirror.width, 40 * shape.y / 720) << "the mirror is too small to see";
        EXPECT_FALSE(mirror.Overlaps(shower)) << "the shower's head hangs in front of the mirror";
    }
}

TEST_F(BathHouseJourney, TheMirrorOverTheTubShowsThePlayerWhoStandsBeforeIt) {
    DrawFrames();
    StartInTheBathHouse();
    const std::vector<Color> empty_room = MirrorPicture();
    ASSERT_FALSE(empty_room.empty()) << "the mirror has no picture";
    EXPECT_GT(MeanDifference(empty_room, std::vector<Color>(empty_room.size(), empty_room.front())), 0.05)
        << "the mirror shows one flat colour";

    // Across the room from the mirror, with the tub between.
    const Vec3 spot{-2.3f, 0, -0.2f};
    const Vec3 on_screen = Camera::Main()->WorldToScreenPoint(spot);
    TapAt({on_screen.x, on_screen.y});
    ASSERT_TRUE(WaitUntil([&] { return GroundDistance(Player()->Position(), spot) < 0.6f; }, 8))
        << "the player did not walk over";
    Wait(1);
    // About 0.08 with the player in view; nothing else in the room moves.
    EXPECT_GT(MeanDifference(empty_room, MirrorPicture()), 0.02) << "the mirror does not show the player";
}

}  // namespace
}  // namespace tests
