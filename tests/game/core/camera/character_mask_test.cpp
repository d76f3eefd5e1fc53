#include "game/core/camera/character_mask.h"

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
    RunSeconds(0.3);
    EXPECT_EQ(walls.layer, Layer("TransparentFX"));
    EXPECT_TRUE(TransparentFXCamera::itself->object().Get<Camera>()->IsEnabled());
    EXPECT_TRUE(TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);

    // Out of the line of sight: the house fades back in at 2 a second and the overlay switches off.
    house.SetPosition({8, 1.5f, -2.5f});
    RunSeconds(0.3);
    EXPECT_EQ(walls.layer, Layer::IgnoreRaycast());
    EXPECT_GT(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);
    RunSeconds(0.3);
    EXPECT_FALSE(TransparentFXCamera::itself->object().Get<Camera>()->IsEnabled());
    EXPECT_FALSE(TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());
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

}  // namespace
}  // namespace tests
