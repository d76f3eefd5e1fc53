/*
 * Checks that buildings standing in front of the player or of a waving inhabitant turn see-through
 * and later turn solid again. A masked building's model moves to the "TransparentFX" layer, which
 * an overlay camera draws into a texture shown by a screen image. The tests move houses and
 * characters, let time pass, and compare the layer, the image's alpha and the overlay's on or off
 * state. Several parties use the one overlay: the player's mask, inhabitants' masks and building
 * mode. Many checks therefore make sure that one of them letting go does not take it from another.
 */
#include "game/core/camera/character_mask.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/characters/character.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using game::TransparentFXCamera;

class CharacterMaskTest : public PlayerScene {
protected:
    CharacterMaskTest() { Build(); }

    // The alpha sits at `TARGET_TRANSPARENCY` while something is masked and rises above it during
    // the fade back.
    static float OverlayAlpha() { return TransparentFXCamera::itself->m_maskedBuildingsImage->GetColor().a; }
    static const Camera& OverlayCamera() { return *TransparentFXCamera::itself->object().Get<Camera>(); }

    // A built house on the map, as the town's are made: a model the building draws and a solid that blocks the view.
    Object& AddBuilding(Vec3 at) {
        // Created only when there is none, so a second building in the same test joins the same
        // list.
        if (!game::BuildingData::itself) game::BuildingData::itself = std::make_unique<game::BuildingData>();
        Object& root = NewObject("Building", at);
        auto& building = root.Add<game::Building>();
        building.m_houseOwner = game::Character::NPC_TYPE::SPORTSMAN;
        Object& model = root.AddChild("Model");
        model.Add<engine::MeshRenderer>();
        building.m_buildingPlaceholder = &model;
        // The solid is a separate child on the layer that the inhabitant's mask looks for, raised
        // by half its height of 3. Masking changes the layer of "Model" and not of this object.
        Object& solid = root.AddChild("Solid", {0, 1.5f, 0});
        solid.layer = kBlocking;
        solid.Add<BoxCollider>().size = {3, 3, 2};
        building.LoadFromData({}, 0, 1);
        game::BuildingData::itself->m_allBuildingsOnMap().push_back(&building);
        return root;
    }

    // An inhabitant with its own see-through, waving.
    game::Character& AddWavingInhabitant(Vec3 at) {
        Object& root = NewObject("Inhabitant", at);
        root.Add<game::CharacterMask>().m_layerMask = kBlocking;
        auto& character = root.Add<game::Character>();
        // A frame passes before the wave, so the call reaches a character that has already been
        // through an update.
        RunFrames(1);
        character.Wave(true);
        return character;
    }

    // The layer is the sign of masking: it changes as soon as a building is masked or released,
    // while the image's alpha lags behind with the fade.
    static bool SeeThrough(Object& building) { return building.Find("Model")->layer == Layer("TransparentFX"); }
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
    // The image must show the very texture the camera draws into, or the masked house would be
    // missing from the screen.
    EXPECT_EQ(TransparentFXCamera::itself->m_maskedBuildingsImage->GetTexture(), overlay.target);
    EXPECT_TRUE(TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);

    // Out of the line of sight: the house fades back in at 2 a second and the overlay switches off.
    house.SetPosition({8, 1.5f, -2.5f});
    RunSeconds(0.3);
    // The layer is already restored while the overlay is still fading, so the two are checked at
    // different times.
    EXPECT_EQ(walls.layer, Layer::IgnoreRaycast());
    EXPECT_GT(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);
    // The two waits add up to 0.6 seconds. At 2 a second even a full alpha range of 1 takes 0.5,
    // so the fade is over by now.
    RunSeconds(0.3);
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_FALSE(overlay.target) << "the overlay's picture stays when nothing shows through";
    EXPECT_FALSE(TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());

    // The picture was released when the fade ended, so masking again has to provide a new one.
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
    // This is the spot where a house is masked in the test above, so only the disabled mask can
    // explain why it stays solid.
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
    // A second is longer than the first house's fade could last. If the end of that fade still
    // switched the overlay off, it would have happened by now.
    RunSeconds(1);
    EXPECT_TRUE(TransparentFXCamera::itself->object().Get<Camera>()->IsEnabled())
        << "the overlay that draws the second house was switched off";
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);
}

TEST_F(CharacterMaskTest, LeavingBuildingModeWithNothingSeeThroughLeavesNoOverlay) {
    const Camera& overlay = *TransparentFXCamera::itself->object().Get<Camera>();
    // Both are references to the live components, so each check below reads their current state.
    const auto& image = *TransparentFXCamera::itself->m_maskedBuildingsImage;
    // Left without having been entered, as a reward panel does on a scene's first frames.
    TransparentFXCamera::SetBuildingMode(false);
    RunSeconds(0.1);
    EXPECT_FALSE(image.IsEnabled()) << "a picture-less overlay covers the screen";

    TransparentFXCamera::SetBuildingMode(true);
    RunSeconds(0.1);
    // Building mode switches the overlay on by itself, with no house masked. Leaving it must then
    // undo everything: image, camera and picture.
    EXPECT_TRUE(overlay.IsEnabled());
    TransparentFXCamera::SetBuildingMode(false);
    RunSeconds(0.1);
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_FALSE(overlay.target);

    // With a house seen through when building mode begins, the overlay is kept, and keeps its picture.
    AddHouse({0, 1.5f, -2.5f}, {3, 3, 2});
    // The house is masked before building mode begins, so leaving the mode must hand the overlay
    // back to the mask instead of stopping it.
    RunSeconds(0.3);
    TransparentFXCamera::SetBuildingMode(true);
    RunSeconds(0.1);
    TransparentFXCamera::SetBuildingMode(false);
    RunSeconds(0.1);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_TRUE(image.GetTexture());
    EXPECT_EQ(image.GetTexture(), overlay.target);
}

TEST_F(CharacterMaskTest, AWavingInhabitantSeesThroughTheBuildingsInFrontOfItWhileThePlayerIsNear) {
    // Aside from the player's line of sight; the player stands at the origin.
    Object& house = AddBuilding({4, 0, 0});
    Object& aside = AddBuilding({-4, 0, 0});
    game::Character& inhabitant = AddWavingInhabitant({4, 0, 3});
    // One row of the table: where the inhabitant and the house are put, whether building mode is
    // on, and whether the house should then be see-through.
    struct Step {
        const char* what;
        Vec3 inhabitant;
        Vec3 house;
        bool building_mode;
        bool see_through;
    };
    // The rows run on the same objects, so each starts from the state the previous one left and
    // their order matters. The row with the player too far expects true only because the row
    // before it left the house masked; by position alone, a house at z = 6 is north of the
    // inhabitant and would be released. In front means a smaller z: with the inhabitant at z = 3,
    // a house at z = -5.3 is 8.3 away and counts, while one at z = -6 is 9 away and does not.
    const Step steps[] = {
        {"south of it and near", {4, 0, 3}, {4, 0, 0}, false, true},
        {"building mode turns it back", {4, 0, 3}, {4, 0, 0}, true, false},
        {"out of building mode again", {4, 0, 3}, {4, 0, 0}, false, true},
        {"the player too far: nothing changes", {14, 0, 3}, {14, 0, 6}, false, true},
        {"near the player, north of it: leaves the set", {4, 0, 3}, {4, 0, 6}, false, false},
        {"south, just within reach", {4, 0, 3}, {4, 0, -5.3f}, false, true},
        {"south, just out of reach", {4, 0, 3}, {4, 0, -6}, false, false},
        {"level with it is not in front", {4, 0, 3}, {5, 0, 3}, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        inhabitant.object().SetPosition(step.inhabitant);
        house.SetPosition(step.house);
        TransparentFXCamera::SetBuildingMode(step.building_mode);
        RunSeconds(0.25);
        EXPECT_EQ(SeeThrough(house), step.see_through);
        // The other building, on the opposite side of the player, must stay solid in every row.
        EXPECT_FALSE(SeeThrough(aside));
    }

    // The last one turned back emptied the overlay's list: it fades out and stops.
    RunSeconds(0.6);
    EXPECT_FALSE(OverlayCamera().IsEnabled());

    // Stopping the wave turns back what it made see-through.
    house.SetPosition({4, 0, 0});
    RunSeconds(0.25);
    ASSERT_TRUE(SeeThrough(house));
    inhabitant.Wave(false);
    // No frame runs after the wave stops, so the release must happen within the call itself. Only
    // the overlay's fade needs the time that follows.
    EXPECT_FALSE(SeeThrough(house));
    RunSeconds(0.6);
    EXPECT_FALSE(OverlayCamera().IsEnabled());
}

TEST_F(CharacterMaskTest, ABuildingMaskedByThePlayerAndAnInhabitantStaysSeeThroughUntilBothLetGo) {
    // In the player's line of sight, and in front of the inhabitant.
    Object& house = AddBuilding({0, 0, -2.5f});
    RunSeconds(0.25);
    ASSERT_TRUE(SeeThrough(house));
    game::Character& inhabitant = AddWavingInhabitant({0, 0, 1});
    RunSeconds(0.25);

    inhabitant.Wave(false);
    // The player's mask still holds the house, so the inhabitant's release must leave the layer
    // alone. It is checked again after 0.6 seconds, long enough for a wrongly started fade to
    // finish.
    EXPECT_TRUE(SeeThrough(house)) << "the inhabitant turned back what the player still sees through";
    RunSeconds(0.6);
    EXPECT_TRUE(SeeThrough(house));
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);

    inhabitant.Wave(true);
    RunSeconds(0.25);
    // Out of the player's line, still in front of the inhabitant.
    house.SetPosition({4, 0, -1});
    // House and inhabitant both move 4 to the side. The house stays 3 south of the inhabitant, so
    // that mask keeps it while the player's lets go.
    inhabitant.object().SetPosition({4, 0, 2});
    RunSeconds(0.25);
    EXPECT_TRUE(SeeThrough(house)) << "the player turned back what the inhabitant still sees through";
    RunSeconds(0.6);
    EXPECT_TRUE(OverlayCamera().IsEnabled()) << "the overlay stopped while the inhabitant still masks the house";
    EXPECT_FLOAT_EQ(OverlayAlpha(), TransparentFXCamera::TARGET_TRANSPARENCY);

    inhabitant.Wave(false);
    // The last holder has let go, so the house turns back at once and the overlay may now fade out
    // and stop.
    EXPECT_FALSE(SeeThrough(house));
    RunSeconds(0.6);
    EXPECT_FALSE(OverlayCamera().IsEnabled());
}

}  // namespace
}  // namespace tests
