#include "game/core/camera/character_mask.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using game::TransparentFXCamera;

class CharacterMaskTest : public PlayerScene {
protected:
    CharacterMaskTest() { Build(); }

    static float OverlayAlpha() { return TransparentFXCamera::itself->m_maskedBuildingsImage->GetColor().a; }
};

TEST_F(CharacterMaskTest, ABuildingBetweenCameraAndPlayerTurnsSeeThroughAndBack) {
    // The camera looks at the player from behind and above; the house stands in that line.
    Object& house = AddHouse({0, 1.5f, -2.5f}, {3, 3, 2});
    Object& walls = *house.Find("Walls");
    const Camera& overlay = *TransparentFXCamera::itself->object().Get<Camera>();
    EXPECT_FALSE(overlay.target) << "the overlay's picture is held before anything shows through";
    RunSeconds(0.3);
    EXPECT_EQ(walls.layer, Layer("TransparentFX"));
    EXPECT_TRUE(overlay.IsEnabled());
    ASSERT_TRUE(overlay.target);
    EXPECT_EQ(overlay.target->Width(), engine::Screen::Width());
    EXPECT_EQ(TransparentFXCamera::itself->m_maskedBuildingsImage->GetTexture(), overlay.target);
    EXPECT_TRUE(TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);

    // Out of the line of sight: the house fades back in at 2 a second and the overlay switches off.
    house.SetPosition({8, 1.5f, -2.5f});
    RunSeconds(0.3);
    EXPECT_EQ(walls.layer, Layer::IgnoreRaycast());
    EXPECT_GT(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);
    RunSeconds(0.3);
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_FALSE(overlay.target) << "the overlay's picture stays when nothing shows through";
    EXPECT_FALSE(TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());

    house.SetPosition({0, 1.5f, -2.5f});
    RunSeconds(0.3);
    EXPECT_TRUE(overlay.IsEnabled());
    EXPECT_TRUE(overlay.target) << "the overlay draws with no picture the second time";
}

TEST_F(CharacterMaskTest, AHouseAsideOrADisabledMaskStaysSolid) {
    Object& aside = AddHouse({5, 1.5f, -2.5f}, {3, 3, 2});
    RunSeconds(0.3);
    EXPECT_EQ(aside.Find("Walls")->layer, Layer::IgnoreRaycast());

    player->object().Get<game::CharacterMask>()->SetMaskState(game::CharacterMask::MASK_STATE::DISABLED);
    Object& between = AddHouse({0, 1.5f, -2.5f}, {3, 3, 2});
    RunSeconds(0.3);
    EXPECT_EQ(between.Find("Walls")->layer, Layer::IgnoreRaycast());
}

TEST_F(CharacterMaskTest, ASecondBuildingMaskedWhileTheFirstFadesOutStaysVisible) {
    Object& first = AddHouse({0, 1.5f, -2.5f}, {3, 3, 2});
    RunSeconds(0.3);
    first.SetPosition({9, 1.5f, -2.5f});
    RunSeconds(0.25);  // fading out
    AddHouse({0, 1.5f, -2.5f}, {3, 3, 2});
    RunSeconds(1);
    EXPECT_TRUE(TransparentFXCamera::itself->object().Get<Camera>()->IsEnabled())
        << "the overlay that draws the second house was switched off";
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);
}

TEST_F(CharacterMaskTest, LeavingBuildingModeWithNothingSeeThroughLeavesNoOverlay) {
    const Camera& overlay = *TransparentFXCamera::itself->object().Get<Camera>();
    const auto& image = *TransparentFXCamera::itself->m_maskedBuildingsImage;
    // Left without having been entered, as a reward panel does on a scene's first frames.
    TransparentFXCamera::SetBuildingMode(false);
    RunSeconds(0.1);
    EXPECT_FALSE(image.IsEnabled()) << "a picture-less overlay covers the screen";

    TransparentFXCamera::SetBuildingMode(true);
    RunSeconds(0.1);
    EXPECT_TRUE(overlay.IsEnabled());
    TransparentFXCamera::SetBuildingMode(false);
    RunSeconds(0.1);
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_FALSE(overlay.target);

    // With a house seen through when building mode begins, the overlay is kept, and keeps its picture.
    AddHouse({0, 1.5f, -2.5f}, {3, 3, 2});
    RunSeconds(0.3);
    TransparentFXCamera::SetBuildingMode(true);
    RunSeconds(0.1);
    TransparentFXCamera::SetBuildingMode(false);
    RunSeconds(0.1);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_TRUE(image.GetTexture());
    EXPECT_EQ(image.GetTexture(), overlay.target);
}

}  // namespace
}  // namespace tests
