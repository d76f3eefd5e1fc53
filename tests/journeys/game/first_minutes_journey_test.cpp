// A new player's first minutes by taps and holds alone: Start, a present, the car picker where the car is painted,
// Play, a race steered by holding the screen's halves, the new-car panel, the podium's coins taken once, and the town.

#include "engine/core/scenes.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Color = game::CustomizationItem::COLOR;

class FirstMinutesJourney : public TownJourney {
protected:
    static std::string CoinCounter() {
        const Ref<Object> found = Scenes::FindByName("CoinResourcePlaceholder");
        const Ref<Text> text = found ? found->GetInChildren<Text>() : Ref<Text>();
        return text ? text->GetText() : std::string("none");
    }
    static bool Talking() {
        return game::DialogUI::itself && game::DialogUI::itself->state == game::DialogUI::DIALOG_STATE::ACTIVE;
    }
    // The palette point the body's texture coordinates all point at, as drawn.
    static std::optional<Vec2> BodyPaint(const Object& car) {
        const Ref<game::CarModel> model = car.GetInChildren<game::CarModel>();
        if (!model || !model->m_meshCarBody || !model->m_meshCarBody->mesh) return std::nullopt;
        const auto& uvs = model->m_meshCarBody->mesh->uvs;
        if (uvs.empty()) return std::nullopt;
        return uvs.front();
    }
};

TEST_F(FirstMinutesJourney, PaintedCarRacesToThePodiumAndTheTownWithItsCoinsPaidOnce) {
    FreshInstallToCarPicker();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(IsOnScreen("Truck"));

    // Paint the truck blue: the paint tab opens its grid, a pot paints the car shown.
    ASSERT_TRUE(Tap("PaintTab"));
    Wait(0.5);
    ASSERT_TRUE(Tap("Paint_BLUE"));
    Wait(0.5);
    const Vec2 blue = game::CarCustomization::ReturnColorXY(Color::BLUE);
    const Ref<Object> shown = Scenes::FindByName("Truck");
    ASSERT_TRUE(shown);
    ASSERT_TRUE(BodyPaint(*shown));
    EXPECT_EQ(*BodyPaint(*shown), blue) << "the truck on the turntable is not blue";
    EXPECT_NE(SavedData::GetJSON("CarCustomization").find(R"({"car_model":0,"current_color":1)"), std::string::npos)
        << SavedData::GetJSON("CarCustomization");

    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kRace && PlayerCar(); }, 15)) << "Play did not start the race";
    ASSERT_TRUE(BodyPaint(*PlayerCar()));
    EXPECT_EQ(*BodyPaint(*PlayerCar()), blue) << "the race's car is not the colour painted";

    ASSERT_NO_FATAL_FAILURE(RaceToTheEndAndAnswerTheNewCar("LaterButton"));

    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10)) << "no podium";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("TakeCoinsButton"); }, 8)) << "no coins to take on the podium";
    const int before = Coins();  // coins picked up in the race are in already
    ASSERT_GE(before, 0);
    Wait(0.8);
    // A child taps twice in a hurry: the second tap must not pay again.
    const std::optional<Vec2> take = ScreenPositionOf("TakeCoinsButton");
    ASSERT_TRUE(take);
    TapAt(*take);
    TapAt(*take);
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("ContinueButton"); }, 3)) << "no final screen";
    EXPECT_EQ(Coins(), before + 5) << "the bottom step pays 5 coins, once";
    Wait(0.8);
    ASSERT_TRUE(Tap("ContinueButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 15))
        << "\"Go on\" did not lead to the town";
    Wait(1.5);
    EXPECT_EQ(ActiveScene(), kMainMap) << "the town bounced the player elsewhere";
    EXPECT_EQ(Coins(), before + 5) << "paid again on the way to town";
    EXPECT_EQ(CoinCounter(), std::to_string(before + 5)) << "the counter does not show the inventory's coins";
    EXPECT_NE(SavedData::GetJSON("CarCustomization").find(R"("current_car_model":0)"), std::string::npos)
        << "\"Later\" changed the car driven";
}

TEST_F(FirstMinutesJourney, TheMechanicsOfferOpensTheCarPickerAndBackReturnsToTheTown) {
    FreshInstallToTown();
    ASSERT_FALSE(HasFatalFailure());
    Wait(1);  // the camera glides over to the player

    // Zoom stands at the screen's left edge, under the mission card's corner: a finger finds his feet.
    ASSERT_TRUE(Tap("Zoom"));
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 20)) << "never got to the mechanic";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("DialogYes"); }, 5)) << "the mechanic offers no race";
    Wait(0.5);
    ASSERT_TRUE(Tap("DialogYes"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCarSelection; }, 10)) << "the offer did not open the picker";
    Wait(1);
    EXPECT_TRUE(IsOnScreen("PlayButton"));

    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10))
        << "Back did not return to the town";
    Wait(2);
    EXPECT_EQ(ActiveScene(), kMainMap) << "the town bounced the player back into the picker";
    const Ref<Object> player = Scenes::FindByName("Player");
    const Ref<Object> mechanic = Scenes::FindByName("Zoom");
    ASSERT_TRUE(player && mechanic);
    EXPECT_LT(Length(player->Position() - mechanic->Position()), 6) << "the player came back far from the mechanic";
}

}  // namespace
}  // namespace tests
