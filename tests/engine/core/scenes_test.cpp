/*
 * Drives scene loading through whole frames and compares what happened with a list of notes. Four
 * small scenes are registered at namespace scope; their Noters write to g_notes as create, start
 * and update reach them, and Take() hands the list over and empties it. A test relaunches into one
 * scene, asks for another and then runs frames, because a requested load takes effect at a frame's
 * end. Kept objects, unload order, background loads and searches are covered the same way.
 */
#include "engine/core/scenes.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

std::vector<std::string> g_notes;

class Noter : public Component {
public:
    std::string label;
    std::function<void()> on_create;

private:
    void OnCreate() override {
        g_notes.push_back(label + ".create");
        if (on_create) on_create();
    }
    void OnStart() override { g_notes.push_back(label + ".start"); }
    void OnUpdate() override { g_notes.push_back(label + ".update"); }
};

constexpr int kFirst = 9101, kRedirecting = 9102, kTarget = 9103, kSearch = 9104;

// The label and the hook are set after Add returns, so this counts on OnCreate not running inside
// Add while a scene is being built. Otherwise the note would read ".create" without its label and
// the redirect would not happen.
void AddNoter(std::string object_name, std::string label, std::function<void()> on_create = {}) {
    Noter& noter = NewObject(std::move(object_name)).Add<Noter>();
    noter.label = std::move(label);
    noter.on_create = std::move(on_create);
}

const SceneRegistration kFirstScene{{kFirst, "Core First", [] { AddNoter("First", "first"); }}};
const SceneRegistration kRedirectingScene{
    {kRedirecting, "Core Redirecting", [] { AddNoter("Redirecting", "redirecting", [] { Scenes::Load(kTarget); }); }}};
const SceneRegistration kTargetScene{{kTarget, "Core Target", [] { AddNoter("Target", "target"); }}};

// Roots A (B (C inactive)) and D, with Noters to find.
const SceneRegistration kSearchScene{{kSearch, "Core Search", [] {
                                          Object& a = NewObject("A");
                                          a.Add<Noter>().label = "a";
                                          Object& b = a.AddChild("B");
                                          b.Add<Noter>().label = "b";
                                          Object& c = b.AddChild("C");
                                          c.Add<Noter>().label = "c";
                                          // Switched off after its Noter is on, so a search meets
                                          // an inactive object that still holds a match.
                                          c.SetActive(false);
                                          Object& d = NewObject("D");
                                          d.Add<Noter>().label = "d";
                                      }}};

class ScenesTest : public EngineTest {
protected:
    ScenesTest() { g_notes.clear(); }
    static std::vector<std::string> Take() { return std::exchange(g_notes, {}); }
};

using Notes = std::vector<std::string>;

TEST_F(ScenesTest, ASceneThatRedirectsWhileItIsCreatedGetsNoStartOrUpdate) {
    Relaunch(kRedirecting);
    EXPECT_EQ(Scenes::ActiveIndex(), kRedirecting);
    RunFrames(1);  // the next scene comes at the end of the first frame
    EXPECT_EQ(Scenes::ActiveIndex(), kTarget);
    // There is no redirecting.start or redirecting.update: a scene with a load already pending is
    // replaced before it starts.
    EXPECT_EQ(Take(), (Notes{"redirecting.create", "target.create"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Notes{"target.start", "target.update"}));

    // The same from a load in the middle of a run.
    Scenes::Load(kRedirecting);
    // One frame does it all: the running target updates, the redirecting scene is created at the
    // frame's end, and its own request is served at once, so a new target is created before the
    // frame is over.
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Core Target");
    EXPECT_EQ(Take(), (Notes{"target.update", "redirecting.create", "target.create"}));
}

TEST_F(ScenesTest, ALoadHappensAtTheFrameEndAndKeepsWhatWasKept) {
    Relaunch(kFirst);
    Object& kept = NewObject("Kept");
    Object& child = kept.AddChild("Child");
    Scenes::KeepAcrossLoads(child);  // a child becomes a root to be kept
    const Ref<Object> first = Scenes::FindByName("First");
    Notes events;
    // The handler searches for First, so it notes "unloaded" only if the old scene's objects are
    // gone by the time the signal fires.
    Scenes::unloaded.Add(
        {kNoOwner, [&] { events.push_back(Scenes::FindByName("First") ? "unloaded early" : "unloaded"); }});
    // Take().back() needs at least one note and gives the latest. Finding target.create there
    // shows that the new scene was created before this signal.
    Scenes::loaded.Add(
        {kNoOwner, [&](int index) { events.push_back("loaded " + Scenes::NameOf(index) + " " + Take().back()); }});

    Scenes::Load(kTarget);
    // Load only leaves a request; the old scene stays whole until the frame ends.
    EXPECT_TRUE(first);
    RunFrames(1);
    EXPECT_FALSE(first);
    // The object named Kept is the old parent and goes with its scene; only the detached child was
    // kept. After this frame the reference kept must not be used, while child still may.
    EXPECT_FALSE(Scenes::FindByName("Kept"));
    EXPECT_TRUE(Scenes::FindByName("Child"));
    EXPECT_FALSE(child.Parent());
    EXPECT_EQ(events, (Notes{"unloaded", "loaded Core Target target.create"}));
    // The load came at the end of the frame, so no time has been counted for the new scene yet.
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
    RunFrames(1);
    EXPECT_GT(Time::SinceSceneLoad(), 0);
}

bool g_earlier_was_gone = false;

// Looks, as it goes, whether a root before it has gone already.
class Witness : public Component {
public:
    Ref<Object> earlier;

private:
    void OnDestroy() override { g_earlier_was_gone = !earlier; }
};

TEST_F(ScenesTest, AnUnloadTakesTheRootsInOrderAndTheirRefsTurnFalseAsItGoes) {
    Relaunch(kFirst);
    // Late is made after the scene's own First, so it follows it among the roots. If the unload
    // called every OnDestroy before letting any object go, the Ref would still be true there.
    NewObject("Late").Add<Witness>().earlier = Scenes::FindByName("First");
    g_earlier_was_gone = false;
    Scenes::Load(kTarget);
    RunFrames(1);
    EXPECT_TRUE(g_earlier_was_gone);
}

TEST_F(ScenesTest, AnUnknownSceneIsAnErrorAndChangesNothing) {
    log.ExpectError("no scene 424242");
    Relaunch(kFirst);
    Scenes::Load(424242);
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveIndex(), kFirst);
    EXPECT_EQ(Scenes::IndexOf("Core Target"), kTarget);
    EXPECT_EQ(Scenes::IndexOf("Nowhere"), -1);
    EXPECT_EQ(Scenes::NameOf(424242), "");
}

TEST_F(ScenesTest, ABackgroundLoadRisesOverFramesAndWaitsToBeAllowed) {
    Relaunch(kFirst);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(kTarget);
    // Set before any frame runs, so the load cannot activate while the loop gathers its progress.
    load->allow_activation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        RunFrames(1);
        progress.push_back(load->progress);
    }
    EXPECT_GT(progress[0], 0);
    EXPECT_LT(progress[0], progress[1]);
    // By the sixth frame the progress has come to rest at kReady, with done still false and the
    // old scene still active.
    EXPECT_FLOAT_EQ(progress[5], SceneLoad::kReady);
    EXPECT_FALSE(load->done);
    EXPECT_EQ(Scenes::ActiveIndex(), kFirst);
    load->allow_activation = true;
    RunFrames(1);
    EXPECT_TRUE(load->done);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(Scenes::ActiveIndex(), kTarget);

    // The last request wins.
    const std::shared_ptr<SceneLoad> dropped = Scenes::LoadInBackground(kSearch);
    Scenes::Load(kFirst);
    // More frames than the six that made the load above ready, so a request that was still alive
    // would have had time to get there.
    RunFrames(8);
    EXPECT_EQ(Scenes::ActiveIndex(), kFirst);
    EXPECT_FALSE(dropped->done);
}

TEST_F(ScenesTest, SearchesGoDepthFirstThroughTheRoots) {
    Relaunch(kSearch);
    const auto labels = [](const std::vector<Ref<Noter>>& noters) {
        Notes found;
        for (const Ref<Noter>& noter : noters) found.push_back(noter->label);
        return found;
    };
    // Depth first gives a, b, d; going level by level would give a, d, b.
    EXPECT_EQ(labels(Scenes::FindAll<Noter>()), (Notes{"a", "b", "d"}));
    EXPECT_EQ(labels(Scenes::FindAll<Noter>(Search::IncludeInactive)), (Notes{"a", "b", "c", "d"}));
    EXPECT_EQ(Scenes::Find<Noter>()->label, "a");
    EXPECT_FALSE(Scenes::FindByName("C"));
    EXPECT_EQ(Scenes::FindByName("C", Search::IncludeInactive)->Path(), "A/B/C");
    ASSERT_EQ(Scenes::Roots().size(), 2u);
    EXPECT_EQ(Scenes::Roots()[1]->name, "D");
}

}  // namespace
}  // namespace tests
