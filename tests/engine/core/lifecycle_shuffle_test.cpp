/*
 * Builds a random crowd of objects and keeps creating, moving, toggling and destroying them,
 * between frames and from inside component hooks. The dice and the pool of known objects are
 * reached through global pointers, so the hooks can make edits as the test does. At intervals a
 * walk over the whole scene compares each object's state with what its parents and its hook counts
 * imply. Fixed seeds make a failing run repeatable.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "tests/support/engine_fixture.h"

// Many random edits, some of them from inside hooks, then a check that the bookkeeping still agrees with itself.
namespace tests {
namespace {

// Null outside a run, which makes the hooks stop editing. Both pointers refer to locals of the
// test and must be cleared before those go.
RandomStream* g_dice = nullptr;
std::vector<Ref<Object>>* g_pool = nullptr;

void RandomEdit();

// Checks its own hook order, and from several hooks may trigger another random edit, so edits nest
// inside creation, enabling, updates and destruction.
class Twitchy : public Component {
public:
    bool created = false, started = false;
    int enables = 0, disables = 0;

private:
    void OnCreate() override {
        // Creation and start each happen at most once, however often the object is switched off
        // and on.
        EXPECT_FALSE(created);
        created = true;
        Maybe();
    }
    void OnEnable() override {
        ++enables;
        Maybe();
    }
    void OnStart() override {
        EXPECT_FALSE(started);
        started = true;
    }
    void OnUpdate() override {
        EXPECT_TRUE(started);
        EXPECT_TRUE(object().IsActive());
        Maybe();
    }
    void OnDisable() override { ++disables; }
    void OnDestroy() override { Maybe(); }
    void Maybe() {
        // One chance in eight, as the upper bound is exclusive. The low odds let chains of edits
        // triggering edits die out.
        if (g_dice && g_dice->Int(0, 8) == 0) RandomEdit();
    }
};

// A live one, or nothing.
Ref<Object> Pick() {
    // Dead references are removed first, so the index drawn below always lands on a live object.
    std::erase_if(*g_pool, [](const Ref<Object>& object) { return !object; });
    if (g_pool->empty()) return {};
    // Returned by value, since a nested edit may grow the pool and move its elements.
    return (*g_pool)[g_dice->Int(0, static_cast<int>(g_pool->size()))];
}

void RandomEdit() {
    RandomStream& dice = *g_dice;
    const Ref<Object> target = Pick();
    // Sixteen equally likely outcomes; kinds of edit with several cases come up more often.
    // Creating objects takes five of them, so the crowd can outgrow the destruction.
    switch (dice.Int(0, 16)) {
        case 0:
        case 1: g_pool->push_back(NewObject("Root")); break;
        case 2:
        case 3:
        case 4:
            if (target) g_pool->push_back(target->AddChild("Child"));
            break;
        case 5:
        case 6:
        case 7:
            if (target) target->Add<Twitchy>();
            break;
        case 8:
            if (target) target->SetActive(!target->IsActiveSelf());
            break;
        case 9:
            // A new parent from inside the target's own subtree would close a loop. An empty
            // parent is allowed.
            if (const Ref<Object> parent = Pick(); target && (!parent || !parent->IsWithin(*target))) {
                target->SetParent(parent);
            }
            break;
        // The delay is 0 or 0.05 s, so some objects go through several more edits while already
        // due for destruction. The target may be empty here and in the next case.
        case 10: Destroy(target, dice.Int(0, 2) * 0.05f); break;
        case 11: DestroyNow(target); break;
        case 12:
            if (target && target->ChildCount() > 0) target->Child(0).SetAsLastSibling();
            break;
        case 13:
        case 14:
            if (target) {
                if (const Ref<Twitchy> twitchy = target->Get<Twitchy>()) twitchy->SetEnabled(!twitchy->IsEnabled());
            }
            break;
        case 15:
            if (target) {
                if (const Ref<Twitchy> twitchy = target->Get<Twitchy>()) DestroyNow(Ref<Component>(twitchy));
            }
            break;
    }
}

void CheckAgreement() {
    int counted = 0;
    // Takes itself as a parameter, because a lambda has no name by which to call itself.
    const auto visit = [&](auto& self, Object& object) -> void {
        // An object is active when its own switch is on and its parent, if it has one, is active
        // too.
        EXPECT_EQ(object.IsActive(), object.IsActiveSelf() && (!object.Parent() || object.Parent()->IsActive()));
        for (const Ref<Twitchy>& twitchy : object.GetAll<Twitchy>()) {
            ++counted;
            // Creation may wait while the object is inactive, but an active object's components
            // must have been created.
            EXPECT_TRUE(twitchy->created || !object.IsActive()) << object.Path();
            EXPECT_EQ(twitchy->IsRunning(), object.IsActive() && twitchy->IsEnabled()) << object.Path();
            // Enables and disables must pair up: a running component has one enable more, a
            // stopped one has equal numbers, as with 3 and 3.
            EXPECT_EQ(twitchy->enables - twitchy->disables, twitchy->IsRunning() ? 1 : 0) << object.Path();
        }
        for (int i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
    };
    for (const Ref<Object>& root : Scenes::Roots()) visit(visit, *root);
    // The scene-wide search must find as many components as the walk from the roots, inactive ones
    // included.
    EXPECT_EQ(static_cast<int>(Scenes::FindAll<Twitchy>(Search::IncludeInactive).size()), counted);
}

using LifecycleShuffleTest = EngineTest;

TEST_F(LifecycleShuffleTest, RandomEditsKeepTheBookkeepingTrue) {
    for (const std::uint64_t seed : {1, 2024, 77}) {
        // Each seed starts from a new run, so nothing is left over from the one before.
        Relaunch();
        RandomStream dice(seed);
        std::vector<Ref<Object>> pool;
        g_dice = &dice;
        g_pool = &pool;
        for (int frame = 0; frame < 300; ++frame) {
            for (int edit = 0; edit < 8; ++edit) RandomEdit();
            RunFrames(1);
            // Checks at frames 0, 30 and so on up to 270; the call after the loop covers the final
            // state.
            if (frame % 30 == 0) CheckAgreement();
        }
        CheckAgreement();
        EXPECT_GT(pool.size(), 100u);  // the edits must leave a crowd to check, not an empty world
        // Must come before dice and pool go out of scope: the next Relaunch destroys the remaining
        // objects, and their OnDestroy would roll dice that no longer exist.
        g_dice = nullptr;
        g_pool = nullptr;
    }
}

}  // namespace
}  // namespace tests
