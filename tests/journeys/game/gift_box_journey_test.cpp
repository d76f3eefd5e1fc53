// The gift-box game by hand at the second step of its ladder: two friends hide, the child taps a wrong box for the
// first one asked for and then the right one, finds the second at once, and gets exactly 20 + 30 coins before the
// game leaves for the podium as a win.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/minigames/gift_box/zum_zum.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/world/characters/character.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using game::ZumZum;
using Kestrune::SavedData;

class GiftBoxJourney : public Journey {
public:
    GiftBoxJourney() { HearSound(); }

protected:
    static Ref<ZumZum> Game() { return Scenes::Find<ZumZum>(); }
    static std::string Text(std::string_view name) {
        const Ref<Object> found = Scenes::FindByName(name, Search::IncludeInactive);
        const Ref<engine::Text> text = found ? found->GetInChildren<engine::Text>(Search::IncludeInactive) : nullptr;
        return text ? text->GetText() : "none";
    }
    // The box the wanted friend hides in, or one it does not.
    static std::string BoxName(bool holding_the_wanted_one) {
        for (const Ref<game::ZumGiftBox>& box : Game()->gift_boxes) {
            const bool holds = box->character && box->character == Game()->ReturnTargetCharacter();
            if (holds == holding_the_wanted_one) return box->object().name;
        }
        return "none";
    }
    bool WaitForQuestion() {
        return WaitUntil([] { return Game()->state == ZumZum::GAME_STATE::START; }, 40) &&
               WaitUntil([] { return IsClosed(BoxName(true)); }, 5);
    }
    // The friends' pictures being drawn: only the one on the card, while it shows.
    static int PicturesDrawn() {
        int drawn = 0;
        for (int i = 0; i < 6; ++i) {
            const Ref<Object> stage = Scenes::FindByName("FriendPicture" + std::to_string(i), Search::IncludeInactive);
            if (stage && stage->IsActive()) ++drawn;
        }
        return drawn;
    }
    // What the camera draws of a box, on the screen.
    static Rect Drawn(const Object& box) {
        std::optional<Bounds> bounds;
        for (const Ref<MeshRenderer>& mesh : box.GetAllInChildren<MeshRenderer>())
            bounds ? bounds->Include(mesh->WorldBounds()) : void(bounds = mesh->WorldBounds());
        Vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? bounds->max.x : bounds->min.x, corner & 2 ? bounds->max.y : bounds->min.y,
                          corner & 4 ? bounds->max.z : bounds->min.z};
            const Vec2 pixel(Camera::Main()->WorldToScreenPoint(at));
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        return Rect::FromCorners(low, high);
    }
    static bool IsClosed(const std::string& name) {
        const Ref<Object> box = Scenes::FindByName(name);
        return box && box->Get<game::ZumGiftBox>()->ShowsClosed();
    }
};

TEST_F(GiftBoxJourney, TwoRoundsWithAWrongGuessPayTheExactCoins) {
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    SavedData::SetInt("CurrentPlaceZumzum", 1);
    Quit();
    Launch({}, kGiftGame);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kGiftGame && Game(); }, 10));
    EXPECT_EQ(Text("CoinResourcePlaceholder"), "0");
    WaitFrames(2);
    EXPECT_EQ(PicturesDrawn(), 0);
    // The player and the friends show the camera their faces; a friend walks to its box face first.
    const Vec3 eye = Camera::Main()->object().Position();
    EXPECT_GT(FacingTowards(*Scenes::FindByName("Player"), eye), 0.8f) << "the player shows the camera its back";
    for (const Ref<game::Character>& friend_figure : Game()->characters)
        EXPECT_GT(FacingTowards(friend_figure->object(), eye), 0.8f) << friend_figure->object().name;
    // How its face leads on its last step before the jump into its box.
    std::map<const Object*, float> lead;
    std::map<const Object*, Vec3> was;
    for (const Ref<game::Character>& friend_figure : Game()->characters)
        was[&friend_figure->object()] = friend_figure->object().Position();
    after_frame = [&] {
        if (!Game()) return;
        for (const Ref<game::Character>& friend_figure : Game()->characters) {
            const Object& body = friend_figure->object();
            const Vec3 step = body.Position() - std::exchange(was[&body], body.Position());
            if (Game()->state == ZumZum::GAME_STATE::HIDE_CHAR && Length(Vec2(step.x, step.z)) > 0.005f)
                lead[&body] = Dot(FaceDirection(body), Normalized(Vec3(step.x, 0, step.z)));
        }
    };

    ASSERT_TRUE(WaitForQuestion()) << "the friends never hid";
    after_frame = {};
    EXPECT_FALSE(lead.empty()) << "no friend walked to a box";
    for (const auto& [body, cosine] : lead) EXPECT_GT(cosine, 0.7f) << body->Path() << " walks to its box backwards";
    EXPECT_TRUE(IsOnScreen("Card")) << "the wanted friend's picture is not shown";
    Wait(1);
    EXPECT_TRUE(IsOnScreen("Card")) << "the wanted friend's picture went before a box was tapped";
    EXPECT_EQ(PicturesDrawn(), 1);
    EXPECT_EQ(Text("Count"), "3x");
    // The card asks above the boxes, not over their lids.
    const Rect card = Scenes::FindByName("Card")->Get<RectTransform>()->ScreenRect();
    for (const Ref<game::ZumGiftBox>& box : Game()->gift_boxes)
        EXPECT_FALSE(Drawn(box->object()).Overlaps(card)) << "the wanted card covers " << box->object().name;
    const std::string wrong = BoxName(false);
    ASSERT_TRUE(Tap(wrong));
    ASSERT_TRUE(WaitUntil([] { return Text("Message") == "OOPS!"; }, 2));
    EXPECT_EQ(Text("Count"), "2x");
    // A box opened by a wrong guess closes again; the right one is tapped while it is shut.
    ASSERT_TRUE(WaitUntil([&] { return IsClosed(wrong); }, 4));
    // The right guess rains coins with a jolt of the camera.
    const Ref<Object> camera = Scenes::FindByName("WorldCamera");
    ASSERT_TRUE(camera);
    bool jolted = false, nice = false;
    ASSERT_TRUE(Tap(BoxName(true)));
    EXPECT_TRUE(WaitUntil(
        [&] {
            jolted = jolted || Length(camera->LocalPosition()) > 0.02f;
            nice = nice || Text("Message") == "NICE!";
            return jolted && nice;
        },
        3));
    EXPECT_TRUE(nice);
    EXPECT_TRUE(jolted) << "the coins fell without a jolt of the camera";

    ASSERT_TRUE(WaitForQuestion()) << "no second question";
    EXPECT_EQ(Text("Count"), "3x");
    ASSERT_TRUE(Tap(BoxName(true)));
    ASSERT_TRUE(WaitUntil([] { return Game()->state == ZumZum::GAME_STATE::COMPLETE; }, 2));

    ASSERT_TRUE(WaitUntil([] { return Text("CoinResourcePlaceholder") == "50"; }, 10))
        << "the coins came to " << Text("CoinResourcePlaceholder");
    const Ref<Animator> fade = Scenes::FindByName("Transition")->Get<Animator>();
    ASSERT_TRUE(WaitUntil([&] { return fade->IsName("Play"); }, 5)) << "the game never left for the podium";
    EXPECT_TRUE(game::PodiumScene::wonMatch);
    EXPECT_EQ(game::PodiumScene::podiumType, game::PodiumScene::PODIUM_TYPE::ZUMZUM);
    EXPECT_EQ(Text("CoinResourcePlaceholder"), "50") << "more coins came than were paid";
}

}  // namespace
}  // namespace tests

namespace tests {
namespace {

// The coins a right guess rains land together: they ring out without piling up into a clipped roar.
TEST_F(GiftBoxJourney, TheRainOfCoinsRingsWithoutClipping) {
    Launch({}, kGiftGame);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kGiftGame && Game(); }, 10));
    ASSERT_TRUE(WaitForQuestion()) << "the friends never hid";
    // The sounds are made on the audio worker, which a journey's quick frames can outrun.
    const game::SoundEffects& sounds = *game::GameManager::itself->sound_effects;
    for (const game::Clip& clip : {sounds.ui_collect, sounds.zum_correct}) clip->Wait();
    ASSERT_TRUE(Tap(BoxName(true)));
    float loudest = 0;
    for (const float sample : Listen(2)) loudest = std::max(loudest, std::abs(sample));
    EXPECT_TRUE(WaitUntil([] { return Text("Message") == "NICE!"; }, 1));
    EXPECT_GT(loudest, 0.05f) << "the coins fell unheard";
    EXPECT_LT(loudest, 0.9f) << "the coins piled up into a clipped roar";
}

}  // namespace
}  // namespace tests
