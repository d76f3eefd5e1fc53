/*
 * Lets components destroy, deactivate, toggle or create objects from inside their own hooks and
 * routines, then checks what survived and how often it was updated. One component type runs
 * whatever function a test assigns to each hook, so the tests differ in those functions alone.
 * Weak references tell whether an object is gone without touching it.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "tests/support/engine_fixture.h"

// Hooks that tear down what the frame loop is walking; these must neither crash nor skip the innocent.
namespace tests {
namespace {

// Forwards each hook to an optional function. The counter and the flag are set before the call,
// because the function may destroy this very component and nothing of it may be used afterwards.
class Hostile : public Component {
public:
    std::function<void(Hostile&)> on_create, on_enable, on_update, on_destroy;
    int updates = 0;
    bool destroyed = false;

private:
    void OnCreate() override {
        if (on_create) on_create(*this);
    }
    void OnEnable() override {
        if (on_enable) on_enable(*this);
    }
    void OnUpdate() override {
        ++updates;
        if (on_update) on_update(*this);
    }
    void OnDestroy() override {
        destroyed = true;
        if (on_destroy) on_destroy(*this);
    }
};

using HostileHooksTest = EngineTest;

TEST_F(HostileHooksTest, DestroyingItselfOrOthersDuringAnUpdate) {
    Object& suicidal = NewObject("Suicidal");
    suicidal.Add<Hostile>().on_update = [](Hostile& self) { DestroyNow(self.object()); };
    Object& victim = NewObject("Victim");
    // A Ref turns false once its target is destroyed, where a plain reference would dangle.
    const Ref<Hostile> victim_part = victim.Add<Hostile>();
    Hostile& killer = NewObject("Killer").Add<Hostile>();
    // On the second frame the search finds nothing, and DestroyNow has to accept that.
    killer.on_update = [&](Hostile&) { DestroyNow(Scenes::FindByName("Victim")); };
    // Comes after the three that cause trouble, so it would be the one skipped if removals upset
    // the update loop.
    const Ref<Hostile> survivor = NewObject("Survivor").Add<Hostile>();
    const Ref<Object> suicidal_ref = suicidal;
    RunFrames(2);
    EXPECT_FALSE(suicidal_ref);
    EXPECT_FALSE(victim_part);  // updated once, then gone
    EXPECT_EQ(killer.updates, 2);
    // Two frames, two updates: neither destruction made the loop pass over it.
    EXPECT_EQ(survivor->updates, 2);
}

TEST_F(HostileHooksTest, DestroyingTheParentFromAChildsOnDestroy) {
    Object& parent = NewObject("Parent");
    Object& child = parent.AddChild("Child");
    Object& other = NewObject("Other");
    const Ref<Object> other_ref = other;
    Hostile& hostile = child.Add<Hostile>();
    // Destroys Other, which is unrelated to the child, while the child's own destruction is still
    // in progress.
    hostile.on_destroy = [&](Hostile&) {
        DestroyNow(other_ref);  // waits for this destruction to end
        EXPECT_TRUE(other_ref);
    };
    const Ref<Object> parent_ref = parent;
    DestroyNow(child);
    // The delayed destruction is complete by the time the outer DestroyNow returns.
    EXPECT_FALSE(other_ref);
    EXPECT_TRUE(parent_ref);
    // The parent lives on and has already let go of its child.
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(HostileHooksTest, DestroyingOrDeactivatingDuringCreation) {
    Ref<Object> gone;  // what BuildObject returns is gone too, so it must not be touched
    BuildObject("Gone", [&](Object& root) {
        gone = root;
        // The hook can be assigned after Add because creation hooks wait until the build function
        // has returned. The second component is then next in line for creation on an object that
        // is already gone.
        root.Add<Hostile>().on_create = [](Hostile& self) { DestroyNow(self.object()); };
        root.Add<Hostile>();
    });
    EXPECT_FALSE(gone);

    Ref<Hostile> second;
    Object& sleepy = BuildObject("Sleepy", [&](Object& root) {
        // The first component switches the object off before the second has been enabled.
        root.Add<Hostile>().on_create = [](Hostile& self) { self.object().SetActive(false); };
        second = root.Add<Hostile>();
    });
    EXPECT_FALSE(sleepy.IsActiveSelf());
    // The second one must not run on an inactive object, yet it must not be lost either:
    // activating the object below sets it running.
    EXPECT_FALSE(second->IsRunning());
    sleepy.SetActive(true);
    EXPECT_TRUE(second->IsRunning());
    RunFrames(1);
    EXPECT_EQ(second->updates, 1);
}

TEST_F(HostileHooksTest, TogglingItselfInsideItsOwnEnable) {
    // The component was enabled when it was added, before on_enable was assigned, so counting
    // begins with the toggle below.
    Hostile& flicker = NewObject("Flicker").Add<Hostile>();
    int enables = 0;
    flicker.on_enable = [&](Hostile& self) {
        // The first and second enables each toggle again; the third leaves the component on, which
        // ends the chain.
        if (++enables < 3) {
            self.SetEnabled(false);
            self.SetEnabled(true);
        }
    };
    flicker.SetEnabled(false);
    flicker.SetEnabled(true);
    EXPECT_TRUE(flicker.IsRunning());
    RunFrames(1);
    // One update, not three: repeated enabling must not enter the component in the update loop
    // more than once.
    EXPECT_EQ(flicker.updates, 1);
}

TEST_F(HostileHooksTest, ARoutineThatDestroysItsOwnObjectEndsAfterThatStep) {
    Hostile& host = NewObject("Host").Add<Hostile>();
    int steps = 0;
    // The pointers are passed as parameters, which are kept in the coroutine's own frame, while
    // captures would be lost with the temporary closure.
    const RoutineId id = host.StartRoutine([](Hostile* self, int* steps) -> Routine {
        ++*steps;
        co_await NextFrame();
        ++*steps;
        // The routine's owner goes here, but the code runs on to the next co_await, so the count
        // reaches 3 and never 4.
        DestroyNow(self->object());
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }(&host, &steps));
    RunFrames(3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(id);
}

TEST_F(HostileHooksTest, ARoutineStartedInsideAnotherStopsBoth) {
    Hostile& host = NewObject("Host").Add<Hostile>();
    RoutineId inner;
    // StartRoutine runs the body at once up to its first wait, so the inner routine starts while
    // the outer one is still on the stack.
    const RoutineId outer = host.StartRoutine([](Hostile* self, RoutineId* inner) -> Routine {
        *inner = self->StartRoutine([](Hostile* self) -> Routine {
            self->StopAllRoutines();  // the outer one is running too: both end at their next wait
            co_await NextFrame();
            ADD_FAILURE() << "The inner routine went on";
        }(self));
        co_await NextFrame();
        ADD_FAILURE() << "The outer routine went on";
    }(&host, &inner));
    // Both ids are already false, before a single frame has run.
    EXPECT_FALSE(outer);
    EXPECT_FALSE(inner);
    // Gives either routine the chance to resume wrongly and reach its ADD_FAILURE.
    RunFrames(2);
}

TEST_F(HostileHooksTest, InstantiatingFromACreationHookOfASceneObject) {
    Object& maker = BuildObject("Maker", [](Object& root) {
        root.Add<Hostile>().on_create = [](Hostile& self) {
            // Builds a child of the object whose creation hook is running at this moment.
            Object& made = BuildObject(
                "Made", [](Object& made) { made.Add<Hostile>(); }, self.object());
            EXPECT_TRUE(made.Get<Hostile>()->IsRunning());  // created at once: the outer build is over
        };
    });
    RunFrames(1);
    // The child made during creation takes part in the very next frame, exactly once.
    EXPECT_EQ(maker.Find("Made")->Get<Hostile>()->updates, 1);
}

}  // namespace
}  // namespace tests
