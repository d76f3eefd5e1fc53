// Photo mode on the square: the player turns the camera between shots and fills the album's nine slots with JPEGs of
// what it sees; a tenth shot asks to make room, one photo is deleted and a new one takes its slot. Closing the album
// leaves photo mode too, and the player walks on. While photo mode is open, the HUD's corner buttons are away.

#include <cmath>
#include <filesystem>

#include "engine/core/scenes.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/world/photo/photo_mode.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using PhotoState = game::PhotoMode::PHOTO_MODE_STATE;

constexpr int kSlots = 9;

std::filesystem::path PhotoFile(int slot) {
    return engine::Files::DataFolder() / ("Photo-" + std::to_string(slot) + ".jpg");
}

// Mean of the absolute differences of the colour channels, 0 to 255.
double MeanDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
    }
    return sum / (a.rgba.size() / 4 * 3);
}

// The spread of the brightness: near 0 for a blank or single-coloured picture.
double BrightnessSpread(const engine::Bitmap& image) {
    double sum = 0, squares = 0;
    const double n = static_cast<double>(image.rgba.size() / 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const double y = (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2]) / 3.0;
        sum += y;
        squares += y * y;
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

class AlbumJourney : public Journey {
protected:
    void StartOnTheSquare() {
        DrawFrames();
        ASSERT_TRUE(LaunchReturning({.position = Vec3{-10, 0, -0.5f}, .zoom = 3, .mission = {{1, 0}}}));
        Wait(2);  // the camera glides over to the player
    }
    static Ref<Object> Player() { return Scenes::FindByName("Player"); }
    static PhotoState State() { return game::PhotoMode::ReturnState(); }
    // A drag over the open view turns the player, and the camera with it.
    void TurnTheCamera() {
        const Vec2 middle = ScreenCenter();
        Drag(middle, middle + Vec2(-150, 20), 0.4);
        Wait(0.3);
    }
    void TakePhoto() {
        ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scenes::FindByName("Shutter")); }, 3))
            << "the shutter did not come back";
        ASSERT_TRUE(Tap("Shutter"));
        EXPECT_TRUE(WaitUntil([] { return FlashAlpha() > 0.5f; }, 0.3)) << "the view did not flash";
        Wait(0.8);  // the flash fades
    }
    static float FlashAlpha() {
        const Ref<Object> flash = Scenes::FindByName("Flash");
        const Ref<engine::Image> image = flash ? flash->Get<engine::Image>() : nullptr;
        return image ? image->GetColor().a : 0;
    }
    static engine::Bitmap Photo(int slot) {
        const std::optional<engine::Bitmap> photo = engine::LoadImageFile(PhotoFile(slot));
        return photo ? *photo : engine::Bitmap{};
    }
};

// Photo mode's shutter, album and zoom stand in the screen's corners, where the HUD's buttons are: those go while it
// is open, and in its album, rather than peek from under its own, and come back when it closes.
TEST_F(AlbumJourney, TheHudsCornerButtonsGoWhilePhotoModeIsOpen) {
    StartOnTheSquare();
    const char* const corners[] = {"PauseButton", "minigamesUIToggle", "BuildToggleButton", "CollectionButton",
                                   "PhotoModeButton"};
    for (const char* button : corners) ASSERT_TRUE(IsOnScreen(button)) << button;
    ASSERT_TRUE(Tap("PhotoModeButton"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ENABLED; }, 2)) << "photo mode did not open";
    Wait(0.6);
    for (const char* button : corners) EXPECT_FALSE(IsOnScreen(button)) << button << " shows under photo mode";
    ASSERT_TRUE(Tap("OpenAlbum"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ALBUM; }, 2)) << "the album did not open";
    Wait(0.6);
    for (const char* button : corners) EXPECT_FALSE(IsOnScreen(button)) << button << " shows under the album";
    ASSERT_TRUE(Tap("BackToCamera"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ENABLED; }, 2));
    ASSERT_TRUE(Tap("LeavePhotoMode"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::DISABLED; }, 2)) << "photo mode did not close";
    Wait(0.6);
    for (const char* button : corners) EXPECT_TRUE(IsOnScreen(button)) << button << " did not come back";
}

// The first-person view is from the child's eyes: none of its own parts, cap or head, is drawn in it; the view of
// the character, turned round, shows them.
TEST_F(AlbumJourney, TheFirstPersonViewLeavesOutThePlayersOwnPartsAndTheFrontViewShowsThem) {
    StartOnTheSquare();
    ASSERT_TRUE(Tap("PhotoModeButton"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ENABLED; }, 2)) << "photo mode did not open";
    Wait(0.6);
    const Ref<engine::Camera> view = Player()->GetInChildren<engine::Camera>();
    ASSERT_TRUE(view && view->IsEnabled()) << "no first-person camera on the player";
    const auto parts = Player()->GetAllInChildren<MeshRenderer>();
    ASSERT_FALSE(parts.empty());
    const auto drawn = [&] {
        std::vector<std::string> seen;
        for (const Ref<MeshRenderer>& part : parts)
            if (view->culling_mask.Contains(part->object().layer)) seen.push_back(part->object().Path());
        return seen;
    };
    SavePicture("photo-first-person");
    EXPECT_EQ(drawn(), std::vector<std::string>{}) << "the first-person view draws these of the player";
    ASSERT_TRUE(Tap("TurnCamera"));
    Wait(0.3);
    SavePicture("photo-front");
    EXPECT_EQ(drawn().size(), parts.size()) << "the front view leaves out part of the player";
}

TEST_F(AlbumJourney, NinePhotosOfTheViewOneDeletedOneRetakenThenTheAlbumClosesAndThePlayerWalksOn) {
    StartOnTheSquare();
    ASSERT_TRUE(Tap("PhotoModeButton"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ENABLED; }, 2)) << "photo mode did not open";
    Wait(0.6);  // the zoom settles

    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot > 0) TurnTheCamera();
        TakePhoto();
        ASSERT_TRUE(std::filesystem::exists(PhotoFile(slot))) << "photo " << slot << " was not written";
    }
    const Vec2 screen = ScreenCenter() * 2.f;
    std::vector<engine::Bitmap> photos;
    for (int slot = 0; slot < kSlots; ++slot) {
        photos.push_back(Photo(slot));
        const engine::Bitmap& photo = photos.back();
        ASSERT_TRUE(photo.IsValid()) << "photo " << slot << " is no JPEG";
        // 70 % of the screen, in whole pixels.
        EXPECT_EQ(photo.width, static_cast<int>(screen.x * 0.7f));
        EXPECT_EQ(photo.height, static_cast<int>(screen.y * 0.7f));
        EXPECT_GT(BrightnessSpread(photo), 12) << "photo " << slot << " is blank";
    }
    for (int slot = 1; slot < kSlots; ++slot) {
        EXPECT_GT(MeanDifference(photos[slot - 1], photos[slot]), 6)
            << "photos " << slot - 1 << " and " << slot << " show the same view";
    }

    // A tenth shot writes nothing and asks to make room.
    const auto written_before = std::filesystem::last_write_time(PhotoFile(0));
    ASSERT_TRUE(Tap("Shutter"));
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scenes::FindByName("AlbumFullOpen")); }, 2))
        << "no album-full prompt";
    EXPECT_EQ(std::filesystem::last_write_time(PhotoFile(0)), written_before);
    EXPECT_FALSE(std::filesystem::exists(PhotoFile(kSlots)));

    // Making room: the album opens, the fourth photo goes, and the camera takes a new one into its slot.
    ASSERT_TRUE(Tap("AlbumFullOpen"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ALBUM; }, 2));
    Wait(0.5);
    ASSERT_TRUE(Tap("DeletePhoto3"));
    Wait(0.3);
    EXPECT_FALSE(std::filesystem::exists(PhotoFile(3))) << "the deleted photo's file is still there";
    EXPECT_TRUE(IsOnScreen("photoEmpty")) << "the emptied slot does not show as empty";
    ASSERT_TRUE(Tap("BackToCamera"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ENABLED; }, 2));
    EXPECT_TRUE(WaitUntil([] { return !Scenes::FindByName("AlbumPanel"); }, 1)) << "the hidden album stays active";
    TurnTheCamera();
    TurnTheCamera();
    TakePhoto();
    ASSERT_TRUE(std::filesystem::exists(PhotoFile(3))) << "the new photo did not take the free slot";
    const engine::Bitmap retaken = Photo(3);
    ASSERT_TRUE(retaken.IsValid());
    EXPECT_GT(BrightnessSpread(retaken), 12);
    EXPECT_GT(MeanDifference(photos[3], retaken), 6) << "the new photo shows the old view";

    // The album's close button leaves photo mode as well: the HUD is back and the player can walk.
    ASSERT_TRUE(Tap("OpenAlbum"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::ALBUM; }, 2));
    Wait(0.5);
    ASSERT_TRUE(Tap("AlbumClose"));
    ASSERT_TRUE(WaitUntil([] { return State() == PhotoState::DISABLED; }, 2)) << "still in photo mode";
    Wait(0.5);
    EXPECT_TRUE(IsOnScreen("PhotoModeButton")) << "no way back into photo mode";
    const Vec3 from = Player()->Position();
    const Vec3 lawn = Camera::Main()->WorldToScreenPoint(from + Vec3{3, 0, 0});
    TapAt({lawn.x, lawn.y});
    ASSERT_TRUE(WaitUntil([&] { return Length(Player()->Position() - from) > 2; }, 5)) << "the player stands frozen";
}

}  // namespace
}  // namespace tests
