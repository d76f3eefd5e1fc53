/*
 * Checks when components get their hooks, from creation to destruction, and how references behave
 * once their object is gone. Recorder components append each hook to one shared list, which is
 * cleared before each test. A test acts, perhaps runs some frames, and compares the list with the
 * calls it expects, in order. Taking the list empties it, so a comparison covers just what
 * happened since the last take.
 */
#include <gtest/gtest.h>

#include "engine/core/lifecycle_state.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Calls = std::vector<std::string>;
Calls g_calls;

// Writes each hook it gets as "<label>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}

    std::function<void(Recorder&)> on_create;
    // Runs inside the hook, so a test can build objects or throw while the frame is going through
    // its components.
    std::function<void(Recorder&)> on_update;
    int updates = 0;
    int steps = 0;
    bool note_first_step = false;

private:
    void Note(const char* hook) { g_calls.push_back(label_ + "." + hook); }
    void OnCreate() override {
        Note("create");
        if (on_create) on_create(*this);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override {
        // Counts each step but notes at most the first, and that only on request, so the lists of
        // the other tests do not depend on how many steps a frame holds.
        if (steps++ == 0 && note_first_step) Note("first step");
    }
    void OnUpdate() override {
        ++updates;
        if (on_update) on_update(*this);
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string label_;
};

class ObjectLifecycleTest : public EngineTest {
protected:
    // The list is a global and outlives the fixture, so hooks left over from an earlier test must
    // go first.
    ObjectLifecycleTest() { g_calls.clear(); }
    // Moves the calls out and leaves an empty list behind. A call that was not expected at one
    // point therefore shows up in the next comparison.
    static Calls Take() { return std::exchange(g_calls, {}); }
};

TEST_F(ObjectLifecycleTest, ABuildCreatesEverythingInHookOrderAfterItsRecipeAndStartsBeforeTheFirstUpdate) {
    Ref<Recorder> first;
    // Nothing is created until the whole recipe has run. Then the hook order decides: -1 for early
    // and its child, then root's own order, then 5 for late. Components of equal order go as they
    // were added, so nested comes before root2 although it sits on another object. Each one is
    // created and enabled before the next is created.
    Object& root = BuildObject("Root", [&](Object& root) {
        first = root.Add<Recorder>("root");
        Object& late = root.AddChild("Late");
        late.hook_order = 5;
        late.Add<Recorder>("late");
        Object& early = root.AddChild("Early");
        early.hook_order = -1;
        early.Add<Recorder>("early");
        early.AddChild("Inherits").Add<Recorder>("inherits");  // takes -1 from its parent
        // A nested build waits for the outer one.
        BuildObject(
            "Nested", [](Object& nested) { nested.Add<Recorder>("nested"); }, root);
        EXPECT_TRUE(g_calls.empty());
        root.Add<Recorder>("root2");
        EXPECT_FALSE(root.IsLive());
    });
    EXPECT_TRUE(root.IsLive());
    EXPECT_EQ(Take(),
              (Calls{"early.create", "early.enable", "inherits.create", "inherits.enable", "root.create", "root.enable",
                     "nested.create", "nested.enable", "root2.create", "root2.enable", "late.create", "late.enable"}));
    RunFrames(1);
    EXPECT_EQ(Take(),
              (Calls{"early.start", "inherits.start", "root.start", "nested.start", "root2.start", "late.start"}));
    // Start and the first update fall in the same frame.
    EXPECT_EQ(first->updates, 1);
}

TEST_F(ObjectLifecycleTest, AnObjectMadeDuringAnUpdateIsCreatedAtOnceAndStartedBeforeItsOwnFirstUpdate) {
    Ref<Recorder> made;
    Object& spawner = NewObject("Spawner");
    Recorder& recorder = spawner.Add<Recorder>("spawner");
    recorder.on_update = [&](Recorder&) {
        // The reference is empty until the object is made, so later updates do not build another
        // one.
        if (made) return;
        made = BuildObject("Made", [](Object& o) { o.Add<Recorder>("made"); }).Get<Recorder>();
        // Create and enable have already run by the time BuildObject returns, even in the middle
        // of an update.
        EXPECT_EQ(g_calls.back(), "made.enable");
    };
    EXPECT_EQ(Take(), (Calls{"spawner.create", "spawner.enable"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"spawner.start", "made.create", "made.enable"}));
    // The frame that made the object does not update it. Its start and first update both come in
    // the next one.
    EXPECT_EQ(made->updates, 0);
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"made.start"}));
    EXPECT_EQ(made->updates, 1);
}

TEST_F(ObjectLifecycleTest, StartComesBeforeTheFirstStepAndADestroyedComponentWaitsForTheFrameEnd) {
    Object& object = NewObject("Object");
    const Ref<Recorder> recorder = object.Add<Recorder>("r");
    recorder->note_first_step = true;
    // One long frame that holds two fixed steps. Start has to come before the first of them, not
    // merely before the update.
    Application::Frame(0.05);
    EXPECT_EQ(Take(), (Calls{"r.create", "r.enable", "r.start", "r.first step"}));
    EXPECT_EQ(recorder->steps, 2);
    Destroy(Ref<Component>(recorder));
    // Until the frame ends, a component marked for destruction can still be found and used.
    EXPECT_TRUE(object.Get<Recorder>());
    RunFrames(1);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object.IsLive());
    EXPECT_EQ(Take(), (Calls{"r.disable", "r.destroy"}));
}

TEST_F(ObjectLifecycleTest, InactiveObjectsAndDisabledComponentsWaitForActivation) {
    Ref<Object> child;
    Ref<Recorder> disabled;
    // There are two ways of waiting: a component on an inactive object is not even created, while
    // a disabled one on an active object is created but not enabled or started.
    Object& root = BuildObject("Root", [&](Object& root) {
        child = root.AddChild("Child");
        child->Add<Recorder>("child");
        child->SetActive(false);
        disabled = root.Add<Recorder>("disabled");
        disabled->SetEnabled(false);
    });
    EXPECT_EQ(Take(), (Calls{"disabled.create"}));
    RunFrames(2);
    EXPECT_EQ(Take(), Calls{});
    EXPECT_EQ(disabled->updates, 0);

    child->SetActive(true);
    disabled->SetEnabled(true);
    // Creating and enabling happen inside SetActive and SetEnabled; start waits for the next
    // frame.
    EXPECT_EQ(Take(), (Calls{"child.create", "child.enable", "disabled.enable"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"child.start", "disabled.start"}));

    // Activity follows the parents; creation and start happen once only.
    root.SetActive(false);
    // The child's own switch is still on. IsActive also takes the parents into account,
    // IsActiveSelf does not.
    EXPECT_FALSE(child->IsActive());
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_EQ(Take(), (Calls{"disabled.disable", "child.disable"}));  // parents first
    root.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"disabled.enable", "child.enable"}));
}

TEST_F(ObjectLifecycleTest, DestroyWaitsForTheFrameEndAndTakesTheChildren) {
    Object& root = NewObject("Root");
    root.Add<Recorder>("root");
    Object& child = root.AddChild("Child");
    child.Add<Recorder>("child");
    Object& sleeping = root.AddChild("Sleeping");
    sleeping.SetActive(false);
    sleeping.Add<Recorder>("never created");
    const Ref<Object> root_ref = root, child_ref = child;
    Take();

    Destroy(root_ref);
    Destroy(root_ref);  // twice is harmless
    // A marked object stays reachable, and its hooks have not run yet.
    EXPECT_TRUE(root_ref);
    EXPECT_EQ(Take(), Calls{});
    // Both objects were marked before their first frame, yet they still get their start in it.
    // They are then disabled, parent first, and only when both are disabled does the first destroy
    // run.
    RunFrames(1);
    EXPECT_FALSE(root_ref);
    EXPECT_FALSE(child_ref);
    // Going through a dead reference throws instead of touching freed memory.
    EXPECT_THROW(root_ref->name, std::logic_error);
    // Disabling comes before destroying; what was never created is not destroyed.
    EXPECT_EQ(Take(),
              (Calls{"root.start", "child.start", "root.disable", "child.disable", "root.destroy", "child.destroy"}));
    // Both calls accept a reference whose object is already gone, so callers need not test it
    // first.
    DestroyNow(root_ref);
    Destroy(root_ref);
    RunFrames(1);
}

TEST_F(ObjectLifecycleTest, DestroyWithADelayWaitsForScaledTime) {
    const Ref<Object> doomed = NewObject("Doomed");
    Destroy(doomed, 0.5f);
    RunSeconds(0.45);
    EXPECT_TRUE(doomed);
    // The clock of the delay stands still at scale 0 while frames go on. After it resumes, 0.45 +
    // 0.1 = 0.55 s have passed, more than the 0.5 asked for.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(doomed);
    Time::SetScale(1);
    RunSeconds(0.1);
    EXPECT_FALSE(doomed);
}

TEST_F(ObjectLifecycleTest, DestroyNowOfAComponentRunsItsHooksAtOnce) {
    Object& object = NewObject("Object");
    const Ref<Recorder> recorder = object.Add<Recorder>("gone");
    Take();
    // No frame runs in this test, so the hooks, the dead reference and the failed lookup all
    // follow from this call alone.
    DestroyNow(Ref<Component>(recorder));
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(object.Get<Recorder>());
    EXPECT_EQ(Take(), (Calls{"gone.disable", "gone.destroy"}));
    DestroyNow(Ref<Component>(recorder));
}

TEST_F(ObjectLifecycleTest, AReusedSlotNeverMatchesAnOldHandle) {
    const Ref<Object> old = NewObject("Old");
    // A handle holds a slot and a generation. DestroyNow frees the slot at once and the next
    // object takes it; without the generation `old` would now lead to Fresh.
    const Handle old_handle = old.handle();
    DestroyNow(old);
    const Ref<Object> fresh = NewObject("Fresh");
    EXPECT_EQ(fresh.handle().slot, old_handle.slot);  // the slot is reused...
    EXPECT_NE(fresh.handle(), old_handle);            // ...under another generation
    EXPECT_FALSE(old);
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(old == Ref<Object>());  // dead and empty compare equal
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(ObjectLifecycleTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    log.ExpectError("boom");
    Object& object = NewObject("Object");
    Recorder& thrower = object.Add<Recorder>("thrower");
    thrower.on_update = [](Recorder&) { throw std::runtime_error("boom"); };
    Recorder& other = object.Add<Recorder>("other");
    RunFrames(2);
    EXPECT_EQ(other.updates, 2);
    // Throwing does not switch a component off: it gets its update again in the second frame.
    EXPECT_EQ(thrower.updates, 2);
}

// Per-frame hooks: one type updates, one leaves every hook to the defaults, one inherits the update.
class Updating : public Component {
public:
    explicit Updating(std::string label) : label_(std::move(label)) {}

private:
    void OnUpdate() override { g_calls.push_back(label_); }
    std::string label_;
};
class Idle : public Component {};
// Has no OnUpdate of its own, so it shows that a hook found further up the class tree counts as
// well.
class Inheriting : public Updating {
public:
    using Updating::Updating;
};

TEST_F(ObjectLifecycleTest, PerFrameHooksReachOnlyTheTypesThatHaveThemInTheOrderOfCreation) {
    std::vector<Ref<Object>> parked;
    for (int i = 0; i < 3; ++i) {
        Object& object = NewObject("Parked");
        object.Add<Idle>();
        object.Add<Updating>("parked " + std::to_string(i));
        parked.emplace_back(object);
    }
    Object& active = NewObject("Active");
    active.Add<Idle>();
    active.Add<Inheriting>("inheriting");
    // Put away before any frame, as a hidden prop or a closed panel is.
    for (const Ref<Object>& object : parked) object->SetActive(false);
    RunFrames(4);
    EXPECT_EQ(Take(), (Calls{"inheriting", "inheriting", "inheriting", "inheriting"}));

    // Once the frames found out the idle type, none of its components sit in the lists the frame walks,
    // waiting or new.
    NewObject("Later").Add<Idle>();
    // Looks into the lists that the frame walks for steps, updates and late updates. dynamic_cast
    // gives null for components of other types, so only Idle ones are counted.
    const auto idle_entries = [] {
        int count = 0;
        for (const auto* list : {&lifecycle::S().steppers, &lifecycle::S().updaters, &lifecycle::S().late_updaters}) {
            for (const Lifecycle::FrameEntry& entry : *list) count += dynamic_cast<Idle*>(entry.component) != nullptr;
        }
        return count;
    };
    EXPECT_EQ(idle_entries(), 0);

    // Woken as 2 and then 0, they still update as 0, 2 and then inheriting: the order goes by
    // creation, not by activation. Parked 1 stays asleep.
    parked[2]->SetActive(true);
    parked[0]->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Take(), (Calls{"parked 0", "parked 2", "inheriting"}));
}

}  // namespace
}  // namespace tests
