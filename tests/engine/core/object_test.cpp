/*
 * Checks the object tree: how poses pass from parent to child, how children are ordered and found,
 * how components are searched for, and which edits move the version counters. Each test builds a
 * small tree and edits it in place. No frame is run, so a result has to be right as soon as the
 * call returns.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_NEAR(Distance(actual, expected), 0, 1e-4f); }

class Part : public Component {
public:
    int id = 0;
};
class Special : public Part {};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, PosesComposeThroughParents) {
    Object& root = NewObject("Root", {10, 0, 0});
    root.SetLocalEuler({0, 90, 0});
    root.SetLocalScale({2, 2, 2});
    Object& child = root.AddChild("Child", {0, 0, 1});
    ExpectNear(child.Position(), {12, 0, 0});  // forward turned to right, twice as far
    ExpectNear(child.Forward(), kRight);
    ExpectNear(child.WorldScale(), {2, 2, 2});
    ExpectNear(child.ToLocal(child.ToWorld({1, 2, 3})), {1, 2, 3});
    ExpectNear(root.DirectionToLocal(kRight), kForward);

    // The version of a child also moves when only its parent does, so a pose remembered together
    // with its version can be told to be out of date.
    const std::uint32_t version = child.PoseVersion();
    root.Move({0, 1, 0});
    EXPECT_NE(child.PoseVersion(), version);
    ExpectNear(child.Position(), {12, 1, 0});

    child.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), kZero);
    root.Move({0, 0, 4});  // a world placing after the parent moved goes by where it is now
    child.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), kZero);
    child.SetRotation(Quat{});
    ExpectNear(child.Forward(), kForward);
    child.LookAt({0, 0, -5});
    ExpectNear(child.Forward(), {0, 0, -1});
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Object& a = NewObject("A", {5, 0, 0});
    a.SetLocalEuler({0, 90, 0});
    Object& b = NewObject("B", {1, 2, 3});
    b.SetParent(a);
    ExpectNear(b.Position(), {1, 2, 3});
    ExpectNear(b.Forward(), kForward);
    EXPECT_EQ(b.Parent(), Ref<Object>(a));
    // Here the local numbers stay and the world pose may jump. Without a parent the two are the
    // same, which the next line checks.
    b.SetParent({}, Keep::LocalPose);
    ExpectNear(b.Position(), b.LocalPosition());
    EXPECT_FALSE(b.Parent());

    log.ExpectError("within it");
    b.SetParent(a);
    // `b` already hangs under `a`, so this would leave a ring without a root. The call logs an
    // error and changes nothing.
    a.SetParent(b);  // a loop is refused
    EXPECT_FALSE(a.Parent());
}

TEST_F(ObjectTest, ChildrenHaveAnOrderAndPaths) {
    Object& root = NewObject("Root");
    root.AddChild("A");
    Object& b = root.AddChild("B");
    root.AddChild("C").AddChild("Deep");
    EXPECT_EQ(b.SiblingIndex(), 1);
    b.SetAsLastSibling();
    EXPECT_EQ(root.Child(2).name, "B");
    // The others move up and keep their order: A, C, B becomes B, A, C.
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0).name, "B");
    EXPECT_EQ(root.Child(1).name, "A");
    EXPECT_THROW(root.Child(3), std::out_of_range);
    // Find takes a path that starts below the object it is called on, while Path begins with the
    // root's own name.
    EXPECT_EQ(root.Find("C/Deep")->Path(), "Root/C/Deep");
    EXPECT_FALSE(root.Find("C/Nothing"));
    // Searches all depths by name alone, where Find needs the steps in between.
    EXPECT_EQ(root.FindDescendant("Deep")->name, "Deep");
    EXPECT_TRUE(root.Find("C/Deep")->IsWithin(root));
    EXPECT_FALSE(root.IsWithin(b));
    EXPECT_EQ(root.Children().size(), 3u);
    EXPECT_EQ(&root.Find("C/Deep")->Root(), &root);
}

TEST_F(ObjectTest, ComponentSearchesLookAtTheObjectFirstAndSkipInactiveOnesWhenAsked) {
    Object& root = NewObject("Root");
    Object& hidden = root.AddChild("Hidden");
    hidden.Add<Special>().id = 2;
    hidden.SetActive(false);
    Object& shown = root.AddChild("Shown");
    shown.Add<Part>().id = 3;
    shown.Add<Special>().id = 4;

    EXPECT_FALSE(root.Get<Part>());
    // Hidden comes first in the tree but is inactive, so the default search passes over it to the
    // first Part on Shown.
    EXPECT_EQ(root.GetInChildren<Part>()->id, 3);
    // A Special is also a Part, so a search by the base type finds it.
    EXPECT_EQ(root.GetInChildren<Part>(Search::IncludeInactive)->id, 2);
    std::vector<int> ids;
    for (const Ref<Part>& part : root.GetAllInChildren<Part>(Search::IncludeInactive)) ids.push_back(part->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(shown.GetAll<Part>().size(), 2u);
    // The search upwards begins with the object itself, here even though that object is inactive.
    EXPECT_EQ(hidden.GetInParents<Special>()->id, 2);
    // Adds a third Part, so Shown now has the ids 3, 4 and 0 for the visit below.
    EXPECT_EQ(shown.Add<Part>().object().Get<Special>()->id, 4);
    int visited = 0;
    shown.ForEach<Part>([&](Component& component, Part& part) {
        ++visited;
        if (part.id == 3) DestroyNow(Ref<Component>(component));  // editing while visiting is allowed
    });
    // Destroying the first Part during its own visit neither skips nor repeats one of the others.
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(shown.GetAll<Part>().size(), 2u);
}

TEST_F(ObjectTest, TheHierarchyVersionMovesOnEachChange) {
    std::uint64_t last = HierarchyVersion();
    // Remembers the version it sees, so each check answers for the edits since the one before.
    const auto changed = [&] {
        const std::uint64_t now = HierarchyVersion();
        return std::exchange(last, now) != now;
    };
    Object& object = NewObject("Object");
    EXPECT_TRUE(changed());
    Part& part = object.Add<Part>();
    EXPECT_TRUE(changed());
    part.SetEnabled(false);
    EXPECT_TRUE(changed());
    object.SetActive(false);
    EXPECT_TRUE(changed());
    object.SetLocalPosition({1, 0, 0});
    // Moving an object does not change the hierarchy; that shows in PoseVersion instead.
    EXPECT_FALSE(changed());
    object.AddChild("Child").SetSiblingIndex(0);
    EXPECT_TRUE(changed());
    DestroyNow(object);
    EXPECT_TRUE(changed());
}

TEST_F(ObjectTest, ATreeVersionMovesOnlyWithChangesInItsTree) {
    Object& here = NewObject("Here");
    Object& leaf = here.AddChild("Branch").AddChild("Leaf");
    Object& there = NewObject("There");
    std::uint64_t last = leaf.TreeVersion();
    const auto changed = [&] {
        const std::uint64_t now = leaf.TreeVersion();
        EXPECT_EQ(now, here.TreeVersion()) << "one version for the whole tree";
        return std::exchange(last, now) != now;
    };
    // Edits in other trees, and a move within this one, which must all leave the version alone.
    const std::function<void()> elsewhere[] = {
        [&] { there.AddChild("Other"); },
        [&] { there.Add<Part>(); },
        [&] { there.SetActive(false); },
        [&] { NewObject("Another"); },
        [&] { DestroyNow(there.AddChild("Brief")); },
        [&] {
            leaf.SetLocalPosition({1, 0, 0});
        },
    };
    for (const auto& change : elsewhere) {
        change();
        EXPECT_FALSE(changed());
    }
    // These run in order and build on one another: the sixth destroys the Part that the second
    // added, and `there` can leave only after it has joined. Setting a sibling index counts as a
    // change even here, where the leaf is an only child and already has index 0.
    const std::function<void()> within[] = {
        [&] { leaf.AddChild("Bud"); },     [&] { leaf.Add<Part>().SetEnabled(false); },
        [&] { leaf.SetActive(false); },    [&] { here.SetActive(false); },
        [&] { leaf.SetSiblingIndex(0); },  [&] { DestroyNow(Ref<Component>(*leaf.Get<Part>())); },
        [&] { there.SetParent(&leaf); },  // joins
        [&] { there.SetParent(nullptr); },  // leaves
    };
    for (const auto& change : within) {
        change();
        EXPECT_TRUE(changed());
    }
    // Gone, the leaf can no longer be asked: its root is.
    DestroyNow(leaf);
    EXPECT_NE(here.TreeVersion(), last);
}

}  // namespace
}  // namespace tests
