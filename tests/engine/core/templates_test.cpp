/*
 * Checks that a template's recipe builds one dormant prototype on first use, and that instances
 * come from running the recipe again. Two counters tell the stories apart: g_recipe_runs rises
 * with each run of BuildLamp, g_creations only when a Glow's OnCreate runs. The fixture sets both
 * to zero, so each test can compare exact totals.
 */
#include "engine/core/templates.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

int g_recipe_runs = 0;
int g_creations = 0;

class Glow : public Component {
public:
    float brightness = 0;

private:
    void OnCreate() override { ++g_creations; }
};

// A lamp carries two Glows, one on the root and one on the bulb, so each lamp that comes alive
// adds 2 to g_creations.
void BuildLamp(Object& root) {
    ++g_recipe_runs;
    root.layer = Layer("Core Test Props");
    root.Add<Glow>().brightness = 2;
    root.AddChild("Bulb", {0, 1, 0}).Add<Glow>();
}

const Template kLamp{"Tests/Core/Lamp", BuildLamp};
const Template kBench{"Tests/Core/Park/Bench", [](Object& root) { root.AddChild("Seat"); }};
const Template kOutside{"Tests/Corner", [](Object&) {}};

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() { g_recipe_runs = g_creations = 0; }
};

TEST_F(TemplatesTest, APrototypeIsBuiltOnceOnFirstUseAndStaysDormant) {
    const Ref<Object> prototype = kLamp.Prototype();
    EXPECT_EQ(kLamp.Prototype(), prototype);
    EXPECT_EQ(Templates::Load("Tests/Core/Lamp"), prototype);
    EXPECT_EQ(g_recipe_runs, 1);
    // The name is the last part of the template's path.
    EXPECT_EQ(prototype->name, "Lamp");
    EXPECT_FALSE(prototype->IsLive());
    EXPECT_EQ(prototype->Prototype(), prototype);
    EXPECT_FLOAT_EQ(prototype->Get<Glow>()->brightness, 2);
    RunFrames(2);
    // OnCreate has not run even after two frames, and the searches below miss the prototype even
    // when they include inactive objects.
    EXPECT_EQ(g_creations, 0);
    EXPECT_FALSE(Scenes::FindByName("Lamp", Search::IncludeInactive));
    EXPECT_FALSE(Scenes::FindByName("Bulb", Search::IncludeInactive));
    EXPECT_FALSE(Scenes::Find<Glow>(Search::IncludeInactive));
    EXPECT_FALSE(Templates::Load("Tests/Core/Nothing"));
}

TEST_F(TemplatesTest, InstantiateRunsTheRecipeAgainAndTakesTheRootFromTheSource) {
    Object& lamp = Instantiate(kLamp.Prototype(), {1, 2, 3}, Euler(0, 90, 0));
    // One run built the prototype, which this test is the first to ask for, and one built the
    // lamp.
    EXPECT_EQ(g_recipe_runs, 2);
    EXPECT_EQ(g_creations, 2);
    EXPECT_TRUE(lamp.IsLive());
    EXPECT_EQ(lamp.name, "Lamp");
    EXPECT_EQ(lamp.layer, Layer("Core Test Props"));
    EXPECT_EQ(lamp.Prototype(), kLamp.Prototype());
    // The bulb sits one unit above the root and a turn about y leaves that offset alone: (1, 2, 3)
    // + (0, 1, 0) = (1, 3, 3).
    EXPECT_NEAR(Distance(lamp.Find("Bulb")->Position(), {1, 3, 3}), 0, 1e-5f);

    // A live object is copied as it is now.
    lamp.name = "Renamed";
    lamp.layer = Layer::Ui();
    lamp.SetLocalPosition({5, 0, 0});
    lamp.SetActive(false);
    Object& parent = NewObject("Parent", {0, 0, 10});
    Object& copy = Instantiate(lamp, parent);
    EXPECT_EQ(copy.name, "Renamed");
    EXPECT_EQ(copy.layer, Layer::Ui());
    EXPECT_FALSE(copy.IsActiveSelf());
    EXPECT_EQ(copy.LocalPosition(), Vec3(5, 0, 0));
    // The copy keeps its local position under the new parent: (0, 0, 10) + (5, 0, 0).
    EXPECT_EQ(copy.Position(), Vec3(5, 0, 10));
    EXPECT_EQ(copy.Prototype(), kLamp.Prototype());
    EXPECT_EQ(g_creations, 2);  // inactive: nothing is created yet
    // Both Glows are created within this call; no frame runs in between.
    copy.SetActive(true);
    EXPECT_EQ(g_creations, 4);
}

TEST_F(TemplatesTest, BuiltObjectsRememberTheirRecipe) {
    Object& built = BuildObject("Built", [](Object& root) { root.AddChild("Part"); });
    Object& copy = Instantiate(built);
    EXPECT_EQ(copy.name, "Built");
    EXPECT_TRUE(copy.Find("Part"));
    // Built without a template, so there is no prototype to point to, though the recipe was kept
    // for the copy.
    EXPECT_FALSE(copy.Prototype());
}

TEST_F(TemplatesTest, LoadAllListsAFolderInPathOrder) {
    const auto names = [](const std::vector<Ref<Object>>& objects) {
        std::vector<std::string> found;
        for (const Ref<Object>& object : objects) found.push_back(object->name);
        return found;
    };
    // The order is that of whole paths: Tests/Core/Lamp comes before Tests/Core/Park/Bench, though
    // Bench would come first by name. Subfolders are included and Tests/Corner is not.
    EXPECT_EQ(names(Templates::LoadAll("Tests/Core")), (std::vector<std::string>{"Lamp", "Bench"}));
    EXPECT_EQ(names(Templates::LoadAll("Tests/Core/")), names(Templates::LoadAll("Tests/Core")));
    EXPECT_EQ(names(Templates::LoadAll("Tests/Core/Park")), (std::vector<std::string>{"Bench"}));
}

TEST_F(TemplatesTest, APrototypeIsBuiltAgainAfterARelaunch) {
    const Ref<Object> before = kLamp.Prototype();
    Relaunch();
    // The relaunch destroys the prototype but not the Template constant, which runs its recipe
    // again when next asked.
    EXPECT_FALSE(before);
    EXPECT_TRUE(kLamp.Prototype());
    EXPECT_EQ(g_recipe_runs, 2);
}

}  // namespace
}  // namespace tests
