// The gift picker's friends as its presents open one by one, by taps: while a present is shut nothing of the friend
// inside is drawn, so no hat, ear or horn pokes through its lid; the friend is drawn whole from the frame its lid
// goes, and a friend freed earlier is drawn whole on the next visit.

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "tests/journeys/support/gift_picker.h"

namespace tests {
namespace {

constexpr std::array<std::string_view, 9> kFriends = {"GINGER", "BLUE",  "DARK", "CATTICORN", "BOY",
                                                      "WALDO",  "POPPY", "GIRL", "ROBOT"};

bool Drawn(const MeshRenderer& renderer) { return renderer.IsEnabled() && renderer.object().IsActive(); }

class GiftPickerUnwrapJourney : public GiftPickerJourney {
protected:
    static Ref<Object> Friend(std::string_view name) { return Scenes::FindByName("Gift_" + std::string(name)); }

    static Ref<Animator> Gift(std::string_view name) {
        const Ref<Object> found = Friend(name);
        return found ? found->Find("Present")->Get<Animator>() : nullptr;
    }

    static std::string_view GiftState(std::string_view name) {
        const Ref<Animator> gift = Gift(name);
        return gift ? gift->CurrentState() : "";
    }

    // Opening or open, also in the blend into opening that begins the frame of the last tap.
    static bool LidGone(std::string_view name) {
        const Ref<Animator> gift = Gift(name);
        if (!gift) return false;
        const auto gone = [](std::string_view state) { return state == "Gift_Opening" || state == "Gift_Open"; };
        return gone(gift->CurrentState()) || gone(gift->NextState());
    }

    // The friend's trunk: what the present hides, and what a shut present saves drawing.
    static bool TrunkDrawn(std::string_view name) {
        const Ref<Object> found = Friend(name);
        const Ref<MeshRenderer> trunk = found ? found->Find("Body")->Get<MeshRenderer>() : nullptr;
        return trunk && Drawn(*trunk);
    }

    // Each frame, for every friend: no part of it is drawn while its present is shut, and every part once the lid
    // goes.
    void WatchEveryFrame() {
        after_frame = [this] {
            ++frame_;
            for (const std::string_view name : kFriends) {
                const Ref<Object> found = Friend(name);
                // A visit's first frame lies under the scene's fade-in, and a present opened on an earlier visit
                // puts its box away in the next.
                Ref<Object>& seen = seen_[std::string(name)];
                if (!found || found != seen) {
                    seen = found;
                    continue;
                }
                const bool lid_gone = LidGone(name);
                for (const Ref<MeshRenderer>& part : found->Find("Body")->GetAllInChildren<MeshRenderer>()) {
                    if (Drawn(*part) == lid_gone) continue;
                    if (faults_.size() < 10)
                        faults_.push_back(
                            fmt::format("frame {}: {} {} {}", frame_, name, part->object().Path(),
                                        lid_gone ? "is not drawn once the lid went" : "is drawn in its shut present"));
                }
            }
        };
    }

    std::map<std::string, Ref<Object>> seen_;
    std::vector<std::string> faults_;
    int frame_ = 0;
};

TEST_F(GiftPickerUnwrapJourney, EachFriendIsDrawnWholeFromTheFrameItsLidGoesAndNotBefore) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    OpenThePicker();
    WatchEveryFrame();
    Wait(1);
    SavePicture("unwrap-shut");
    for (const std::string_view name : kFriends) EXPECT_FALSE(TrunkDrawn(name)) << name << " is drawn in its present";

    // The free presents, four taps each.
    for (const std::string_view name : {"DARK", "BOY", "GIRL"}) {
        for (int tap = 0; tap < 3; ++tap) TapPresent(name);
        SavePicture(fmt::format("unwrap-{}-shaken", name));
        EXPECT_FALSE(TrunkDrawn(name)) << name << " is drawn before its present opened";
        TapPresent(name);
        EXPECT_TRUE(TrunkDrawn(name)) << name << " is not drawn as its present opens";
        Wait(0.15);
        SavePicture(fmt::format("unwrap-{}-opening", name));
        ASSERT_TRUE(WaitUntil([&] { return GiftState(name) == "Gift_Open"; }, 2)) << name;
        EXPECT_TRUE(IsOnScreen(fmt::format("Gift_{}", name)));
        SavePicture(fmt::format("unwrap-{}-open", name));
    }

    // A padlocked one: the watched ad takes the padlock off but leaves the present shut.
    TapPresent("GINGER");
    Wait(4);
    ASSERT_FALSE(Padlocked("GINGER"));
    SavePicture("unwrap-GINGER-unlocked");
    EXPECT_FALSE(TrunkDrawn("GINGER")) << "the padlock's going drew the friend in its shut present";
    for (int tap = 0; tap < 4; ++tap) TapPresent("GINGER");
    EXPECT_TRUE(TrunkDrawn("GINGER"));
    for (const std::string_view name : {"BLUE", "CATTICORN", "WALDO", "POPPY", "ROBOT"})
        EXPECT_FALSE(TrunkDrawn(name)) << name << " is drawn though no one opened its present";
    Wait(1);
    EXPECT_EQ(faults_, std::vector<std::string>{});
    faults_.clear();

    // The next visit: those freed stand drawn from its first frame.
    Quit();
    OpenThePicker();
    for (const std::string_view name : kFriends) {
        const bool freed = name == "DARK" || name == "BOY" || name == "GIRL" || name == "GINGER";
        EXPECT_EQ(TrunkDrawn(name), freed) << name;
    }
    Wait(1);
    SavePicture("unwrap-next-visit");
    EXPECT_EQ(faults_, std::vector<std::string>{});
}

}  // namespace
}  // namespace tests
