/*
 * These tests open the offer pop-up, tap its buttons through the real input path and count which
 * callbacks run. One pop-up is current at a time, held in a static that stays set while it
 * animates away, and an offer made in that time is declined at once. Each pop-up settles once:
 * after the first accepted or declined tap, later taps and a late ad answer change nothing.
 * Animations need running time, so the tests wait after opening and closing before they look at
 * the result.
 */
#include "game/minigames/ui/lives_pop_up.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::LivesPopUp;
using Type = game::ResourceSystem::RESOURCE_TYPE;

// The counters show which side of an offer was called and how often, which is how the tests catch
// a double payment.
class LivesPopUpTest : public EngineTest {
protected:
    // What the offering component does, counted.
    game::Callback<> Count(int& counter) {
        // The callback holds the counter by reference, so the counter must outlive the pop-up that
        // may still call it.
        return {kNoOwner, [&counter] { ++counter; }};
    }
    void Offer(bool with_decline = true, bool with_accept = true) {
        // The first flag centres the card and the second shows the background, so this standard
        // offer has an uncentred card over a background. An empty callback stands for an offer
        // without that action.
        LivesPopUp::CreatePopUp(with_accept ? Count(accepted) : game::Callback<>{},
                                with_decline ? Count(declined) : game::Callback<>{}, "Get more lives?", "Oh no!", false,
                                true, Type::LIVE, 1);
        RunSeconds(0.6);  // popped in
    }
    static Ref<LivesPopUp> Open() { return LivesPopUp::m_currentPopUp; }
    static int PopUpsShown() { return static_cast<int>(Scenes::FindAll<LivesPopUp>().size()); }

    // A tap on the middle of a button, which must be what the finger hits there.
    void Tap(const Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        const Vec2 at = button->object().Get<RectTransform>()->ScreenRect().Center();
        const Ref<Object> hit = UiEvents::HitTest(at);
        // The hit may be a child of the button, such as its label, so being within the button is
        // enough.
        ASSERT_TRUE(hit && hit->IsWithin(button->object())) << "something covers the button";
        InputFeed::TouchDown(0, at);
        // A frame runs between down and up so that the press and the release are handled as
        // separate steps.
        RunFrames();
        InputFeed::TouchUp(0, at);
        RunFrames();
    }

    int accepted = 0;
    int declined = 0;
};

TEST_F(LivesPopUpTest, AnOfferShowsItsWordsAndHeartAndOnlyTheFirstTapPays) {
    Offer();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Open()->title_text->GetText(), "Oh no!");
    EXPECT_EQ(Open()->message_text->GetText(), "Get more lives?");
    EXPECT_EQ(Open()->add_count_text->GetText(), "1");
    // Sprites are compared by texture, which tells the resource pictures apart.
    EXPECT_EQ(Open()->resource_image->GetSprite().texture, Open()->live_sprite->texture);

    // The buttons are fetched before the first tap, so the later taps aim at this same pop-up.
    const auto accept = Open()->m_acceptButton;
    const auto decline = Open()->m_declineButton;
    Tap(accept);
    EXPECT_EQ(accepted, 1);
    ASSERT_TRUE(Open()) << "still popping off";
    // Quick second taps on either button while it goes, and the ad's answer coming late.
    for (const auto& button : {accept, decline}) {
        // Raw input is used instead of Tap() because Tap() insists that the button is what the
        // finger hits, which need not hold while the pop-up is leaving.
        InputFeed::TouchDown(0, button->object().Get<RectTransform>()->ScreenRect().Center());
        RunFrames();
        InputFeed::TouchUp(0, button->object().Get<RectTransform>()->ScreenRect().Center());
        RunFrames();
    }
    LivesPopUp::FinishedAd(false);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 0);

    // The closing animation has to end before the static is empty and another offer can open.
    RunSeconds(1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(PopUpsShown(), 0);
    Offer();
    EXPECT_TRUE(Open()) << "a new offer may open once it has gone";
    EXPECT_EQ(declined, 0);
}

TEST_F(LivesPopUpTest, AnOfferWhileOneIsOpenOrGoingIsDeclinedAtOnce) {
    Offer();
    int second_accepted = 0, second_declined = 0;
    LivesPopUp::CreatePopUp(Count(second_accepted), Count(second_declined), "Continue running?", "Oh no!", false, false,
                            Type::LIVE, 1);
    // The refused offer gets its decline callback during the call, so its caller is not left
    // waiting for an answer.
    EXPECT_EQ(second_declined, 1);
    EXPECT_EQ(PopUpsShown(), 1);
    EXPECT_EQ(Open()->message_text->GetText(), "Get more lives?");

    Tap(Open()->m_declineButton);
    EXPECT_EQ(declined, 1);
    // The first pop-up has been answered but is still animating off, so this offer is refused as
    // well and the count goes from 1 to 2.
    LivesPopUp::CreatePopUp(Count(second_accepted), Count(second_declined), "Continue running?", "Oh no!", false, false,
                            Type::LIVE, 1);
    EXPECT_EQ(second_declined, 2);
    EXPECT_EQ(second_accepted, 0);
}

TEST_F(LivesPopUpTest, ACoinOfferWithoutADeclineActionStillClosesOnNo) {
    LivesPopUp::CreatePopUp(Count(accepted), {}, "Not enough coins.\nGet more?", "Oh no!", true, true, Type::COIN, 250);
    RunSeconds(0.6);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Open()->add_count_text->GetText(), "250");
    EXPECT_EQ(Open()->resource_image->GetSprite().texture, Open()->coin_sprite->texture);
    // The card is the pop-up's first child, while the background image sits on the pop-up object
    // itself.
    const Object& card = Open()->object().Child(0);
    EXPECT_EQ(card.Get<RectTransform>()->AnchoredPosition(), Vec2(0, 0)) << "centred";
    EXPECT_TRUE(Open()->object().Get<engine::Image>()->IsEnabled()) << "with its background";

    Tap(Open()->m_declineButton);
    EXPECT_EQ(accepted, 0);
    // With no decline callback to call, the No tap must still start the closing.
    RunSeconds(1);
    EXPECT_FALSE(Open());
}

TEST_F(LivesPopUpTest, WithoutAnAcceptActionYesDoesNothingAndTheBackgroundCanBeLeftOut) {
    Offer(true, false);
    const Object& card = Open()->object().Child(0);
    EXPECT_NE(card.Get<RectTransform>()->AnchoredPosition(), Vec2(0, 0)) << "not centred";
    EXPECT_TRUE(Open()->object().Get<engine::Image>()->IsEnabled());
    Tap(Open()->m_acceptButton);
    RunSeconds(1);
    // A full second is longer than the closing takes, so a pop-up still open here was never told
    // to close.
    EXPECT_TRUE(Open());
    EXPECT_EQ(declined, 0);

    Tap(Open()->m_declineButton);
    EXPECT_EQ(declined, 1);
    // The declined pop-up must be gone first, or the next offer would be refused instead of shown.
    RunSeconds(1);
    // A HUD counter's offer: no title, so no empty ribbon either.
    LivesPopUp::CreatePopUp({}, {}, "Get more wood?", "", false, false, Type::WOOD, 3);
    RunFrames();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Open()->object().Get<engine::Image>()->IsEnabled());
    EXPECT_FALSE(Open()->title_text->object().IsActive());
}

TEST_F(LivesPopUpTest, EachResourceShowsItsOwnPicture) {
    Offer();
    LivesPopUp& popUp = *Open();
    const std::pair<Type, game::SpriteRef> cases[] = {
        {Type::WOOD, popUp.wood_sprite},
        {Type::STONE, popUp.stone_sprite},
        {Type::COIN, popUp.coin_sprite},
        {Type::LIVE, popUp.live_sprite},
    };
    // The order matters: LIVE comes last, so its picture is the one showing when the unknown type
    // is tried below.
    for (const auto& [type, sprite] : cases) {
        popUp.SetResourceSprite(type, 7);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(popUp.resource_image->GetSprite().texture, sprite->texture) << engine::EnumName(type);
        EXPECT_EQ(popUp.add_count_text->GetText(), "7");
    }
    // The value 9 matches none of the handled resources, so the picture stays as it was.
    popUp.SetResourceSprite(static_cast<Type>(9), 2);
    EXPECT_EQ(popUp.resource_image->GetSprite().texture, popUp.live_sprite->texture) << "unknown: unchanged";
}

TEST_F(LivesPopUpTest, AScenesOwnPopUpIsFilledInAndPaysOnce) {
    Object& placed = Instantiate(Templates::Load(LivesPopUp::TEMPLATE));
    // The instance starts inactive, as one placed in a scene may be; SetPopUpValues() has to
    // activate it and make it the current pop-up.
    placed.SetActive(false);
    RunFrames();
    LivesPopUp::SetPopUpValues(Count(accepted), Count(declined), 40, placed.Get<LivesPopUp>());
    RunSeconds(0.6);
    ASSERT_EQ(Open(), placed.Get<LivesPopUp>());
    EXPECT_TRUE(placed.IsActive());
    EXPECT_EQ(Open()->add_count_text->GetText(), "40");

    const auto accept = Open()->m_acceptButton;
    Tap(accept);
    // A second tap while the pop-up is leaving must not pay again, the same rule as for one made
    // by CreatePopUp().
    InputFeed::TouchDown(0, accept->object().Get<RectTransform>()->ScreenRect().Center());
    RunFrames();
    InputFeed::TouchUp(0, accept->object().Get<RectTransform>()->ScreenRect().Center());
    RunFrames();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(declined, 0);
    RunSeconds(1);
    EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace tests
