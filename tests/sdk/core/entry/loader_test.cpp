/*
 * Runs the intro scene's loader against a small scene built in code, with an intro clip of
 * adjustable length. Scene 0 holds the loader, its progress bar and an animator; scene 1 is the
 * one it hands over to. The handover needs two things, a load that is ready and an intro that has
 * ended, and the tests vary which of them comes first or take the animator away. The last test
 * checks the logo's scale by screen orientation and the intro package's self-test.
 */
#include "sdk/core/entry/loader.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sdk/core/entry/intro_package.h"
#include "sdk/core/entry/progress_bar.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Loader;

// An intro of `seconds` that then holds.
GraphRef Intro(float seconds) {
    auto intro = std::make_shared<Clip>("Intro");
    intro->SetLength(seconds);
    // The first state plays the clip once to its end, since an exit time of 1 is the clip's full
    // length, and then changes to "hold" without a blend. Arriving there is how the end of the
    // intro can be told.
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{
        .layers = {{
            .states =
                {{.name = "logo_intro", .clip = intro, .transitions = {{.to = "hold", .exit_time = 1, .duration = 0}}},
                 {.name = "hold"}},
        }}});
}

class LoaderTest : public SdkTest {
protected:
    LoaderTest() {
        Scenes::Register({.index = 0, .name = "Kestrune_Intro", .build = [this] { BuildIntro(); }});
        Scenes::Register({.index = 1, .name = "Next", .build = [] { NewObject("NextScreen"); }});
    }
    ~LoaderTest() override {
        // The intro's build function captures `this`, and the scene registry outlives the fixture,
        // so both indices get harmless empty builders.
        Scenes::Register({.index = 0, .name = "Unused", .build = [] {}});
        Scenes::Register({.index = 1, .name = "Unused1", .build = [] {}});
    }

    void BuildIntro() {
        Object& root = NewObject("Intro");
        root.Add<Canvas>().SetScreen();
        Object& holder = root.AddChild("Holder");
        Object& fill = holder.AddChild("Fill");
        auto& bar = holder.Add<Kestrune::ProgressBar>();
        bar.fill = &fill.Add<Image>();
        auto& animator = root.Add<Animator>();
        animator.graph = Intro(intro_seconds);
        // Runs while the scene is being built, so `loader` is empty until Scenes::Load has taken
        // effect.
        loader = &root.Add<Loader>();
        loader->progressBarHolder = &holder;
        loader->progressBar = &bar;
        loader->animator = &animator;
    }

    // Read when scene 0 is built, so a test must set it before it calls Scenes::Load(0).
    float intro_seconds = 1.2f;
    Ref<Loader> loader;
};

TEST_F(LoaderTest, AFastLoadAppearsWhenTheIntroEndsWithoutAProgressBar) {
    Scenes::Load(0);
    RunFrames(2);
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->progressBarHolder->IsActiveSelf());
    RunSeconds(1.0);
    EXPECT_EQ(Scenes::ActiveName(), "Kestrune_Intro");  // the load waits at 0.9 for the intro
    // The shown progress is already full although the scene has not changed: about 1.0 of the 1.2
    // seconds of intro have passed.
    EXPECT_FLOAT_EQ(loader->progressValue, 1);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Next"; }, 1));
    EXPECT_TRUE(Scenes::FindByName("NextScreen"));
}

TEST_F(LoaderTest, AnIntroShorterThanTheLoadShowsTheBarUntilItFills) {
    intro_seconds = 0.05f;
    Scenes::Load(0);
    // The load starts a frame after creation, so the intro ends before it reaches its activation point.
    ASSERT_TRUE(RunUntil([&] { return loader && loader->progressBarHolder->IsActiveSelf(); }, 1));
    // The bar appears before it is full, so the player sees it move.
    EXPECT_LT(loader->progressBar->Value(), 1);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Next"; }, 2));
}

TEST_F(LoaderTest, WithoutAnAnimatorTheLoaderNeverHandsOver) {
    Scenes::Load(0);
    RunFrames(2);
    // Taken away after the scene has started; three seconds are far more than the 1.2 second intro
    // would need.
    loader->animator = {};
    RunSeconds(3);
    EXPECT_EQ(Scenes::ActiveName(), "Kestrune_Intro");
}

TEST_F(LoaderTest, UprightPortraitShrinksTheLogoAndTheSelfTestNamesTheScene) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case c : {Case{720, 1280, 0.3f}, Case{1280, 720, 1}}) {
        Screen::Resize(c.width, c.height);
        Object& logo = NewObject("Logo");
        // Kept inactive until `emblem` is set, so the component does not start with an empty
        // reference.
        logo.SetActive(false);
        Object& emblem = logo.AddChild("Emblem");
        auto& fix = logo.Add<Kestrune::OrientationFix>();
        fix.emblem = &emblem;
        logo.SetActive(true);
        RunFrames();
        EXPECT_FLOAT_EQ(emblem.LocalScale().x, c.scale);
        // The shrinking leaves the depth alone: at 720 by 1280 x becomes 0.3 while z stays 1.
        EXPECT_FLOAT_EQ(emblem.LocalScale().z, 1);
    }
    // Puts the landscape size back, as the screen is shared with whatever runs next.
    Screen::Resize(1280, 720);
    EXPECT_EQ(Kestrune::KestruneIntroTest().CheckIfPackagesWereAdded(), Kestrune::IntegrationTest::Result::Succeeded);
}

}  // namespace
}  // namespace tests
