/*
 * Builds small rigs in code, steps the engine by whole frames and compares the poses, states and
 * events that an animator leaves behind. The expected numbers rest on 60 frames to a second: after
 * 30 frames a clip that rises from 0 to 6 in one second gives 3. Each fixture keeps its graph in
 * `graph_` and adds helper components before the object is finished, so they take part from the
 * first frame. The first fixture checks blending, layers, events and bindings; the second compares
 * a hero that is posed only when seen with a twin that is posed in each frame.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/clip_event_receiver.h"
#include "engine/core/animated.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

// Keeps what the clips of its object's animator call, and can act on a chosen event.
class Listener : public Component, public ClipEventReceiver {
public:
    std::vector<std::string> heard;
    std::vector<ClipEvent> received;
    std::string act_on;
    std::function<void(Listener&)> action;

    bool OnClipEvent(const ClipEvent& event) override {
        // Both records are made before the action runs, because the action may destroy this
        // listener. Nothing after the action touches a member.
        heard.push_back(event.function);
        received.push_back(event);
        if (event.function == act_on && action) action(*this);
        return true;
    }
};

// Offers one animatable float under the name "color.a". For another name the setter returns false
// and changes nothing, and the getter returns an empty optional.
class Tint : public Component, public AnimatedProperties {
public:
    float alpha = 1;
    int writes = 0;

    bool SetAnimated(std::string_view property, float value) override {
        if (property != "color.a") return false;
        alpha = value;
        ++writes;
        return true;
    }
    std::optional<float> GetAnimated(std::string_view property) const override {
        if (property != "color.a") return std::nullopt;
        return alpha;
    }
};

// Rig: Hero / Body / Head, with Head one unit up.
class AnimatorTest : public EngineTest {
protected:
    // `extra` runs after the animator has its graph, so it can add components that read the
    // animator. A second call points `hero_` and `graph_` at the new rig but leaves the earlier
    // hero in the scene, so a reference returned before still works.
    Animator& Build(AnimatorGraph graph, std::function<void(Object&)> extra = {}) {
        graph_ = std::make_shared<AnimatorGraph>(std::move(graph));
        Object& hero = BuildObject("Hero", [this, extra](Object& root) {
            root.AddChild("Body").AddChild("Head", {0, 1, 0});
            root.Add<Animator>().graph = graph_;
            if (extra) extra(root);
        });
        hero_ = hero;
        return *hero.Get<Animator>();
    }
    // Searches by path on each call, so it finds the head only while that is a child of Body.
    Object& Head() { return *hero_->Find("Body/Head"); }

    GraphRef graph_;
    Ref<Object> hero_;
};

// Keys the head's height in a straight line from `from` to `to`. Equal ends give a constant height
// while the clip still lasts `seconds`, which lets a test change the time without changing the
// pose.
ClipRef Rise(std::string name, float from, float to, float seconds, ClipWrap wrap = ClipWrap::Once) {
    auto clip = std::make_shared<Clip>(std::move(name), wrap);
    clip->Key("Body/Head", Channel::PositionY, Curve::Linear({{0, from}, {seconds, to}}));
    return clip;
}

// No frame runs here: the default state, its time of 0 and the lack of a fade must be readable
// from another component's OnCreate. "Wave" is the second state, so picking the first one would
// fail.
TEST_F(AnimatorTest, StateIsKnownFromTheFirstCreationHook) {
    struct Reader : Component {
        std::string state;
        // The time and the fading flag start at values the test rejects, so a hook that did not
        // run cannot pass.
        float time = -1;
        bool fading = true;
        void OnCreate() override {
            const Ref<Animator> animator = object().Get<Animator>();
            state = std::string(animator->CurrentState());
            time = animator->NormalisedTime();
            fading = animator->InTransition();
        }
    };
    Animator& animator = Build({.layers = {{.states = {{.name = "Idle"}, {.name = "Wave"}}, .default_state = "Wave"}}},
                               [](Object& root) { root.Add<Reader>(); });
    const Reader& reader = *hero_->Get<Reader>();
    EXPECT_EQ(reader.state, "Wave");
    EXPECT_EQ(reader.time, 0);
    EXPECT_FALSE(reader.fading);
    EXPECT_TRUE(animator.IsName("Wave"));
    EXPECT_TRUE(animator.HasState("Idle"));
    // The graph has only layer 0, so asking about layer 1 must give false even for a state name
    // that exists elsewhere.
    EXPECT_FALSE(animator.HasState("Idle", 1));
    EXPECT_FALSE(animator.HasState("Run"));
}

// No default state is named, so the first one, "Up", plays. Half a second into its rise from 0 to
// 6 the head is at 3, and the x axis, which has no key, stays at 0.
TEST_F(AnimatorTest, WritesTheBlendedPoseEachFrame) {
    Animator& animator = Build({.layers = {{.states = {{.name = "Up", .clip = Rise("Up", 0, 6, 1)},
                                                       {.name = "High", .clip = Rise("High", 10, 10, 1)}}}}});
    RunFrames(30);
    EXPECT_NEAR(Head().LocalPosition().y, 3, 1e-3f);
    EXPECT_EQ(Head().LocalPosition().x, 0);

    animator.CrossFade("High", 1);
    RunFrames(30);  // half way: "Up" has gone on to 6 and holds, "High" is at 10
    EXPECT_NEAR(Head().LocalPosition().y, 8, 0.1f);
    // 30 + 31 frames pass the end of the one-second fade by one frame, so the exact comparison
    // with 10 sees "High" alone.
    RunFrames(31);
    EXPECT_EQ(Head().LocalPosition().y, 10);
    EXPECT_TRUE(animator.IsName("High"));
}

// Animators that key more and fewer targets blend one after another in each frame: none takes another's sums.
TEST_F(AnimatorTest, AnimatorsOfEveryShapeBlendApart) {
    // This animator blends one value while the crowd's blends a height and a turn on each of four
    // targets. Sums left over or shared between them would show up in one of the two results.
    Animator& small = Build({.layers = {{.states = {{.name = "Up", .clip = Rise("Up", 0, 6, 1)}}}}});
    Object& head = Head();
    auto wide = std::make_shared<Clip>("Wide", ClipWrap::Once);
    for (const char* path : {"A", "B", "C", "D"}) {
        wide->Key(path, Channel::PositionY, Curve::Linear({{0, 100}, {1, 200}}));
        wide->Key(path, Channel::RotationY, Curve::Linear({{0, 0}, {1, 90}}));
    }
    const GraphRef graph = std::make_shared<AnimatorGraph>(
        AnimatorGraph{.layers = {{.states = {{.name = "Still"}, {.name = "Wide", .clip = wide}}}}});
    Object& crowd = BuildObject("Crowd", [&](Object& root) {
        for (const char* path : {"A", "B", "C", "D"}) root.AddChild(path);
        root.Add<Animator>().graph = graph;
    });
    // "Still" keys nothing, so the fade starts from the rest values of 0. After 30 of 60 frames
    // "Wide" is at height 150 and angle 45 with a weight of one half, which gives 75 and 22.5.
    crowd.Get<Animator>()->CrossFade("Wide", 1);
    RunFrames(30);
    EXPECT_NEAR(head.LocalPosition().y, 3, 1e-3f);
    for (const char* path : {"A", "B", "C", "D"}) {
        EXPECT_NEAR(crowd.Find(path)->LocalPosition().y, 75, 0.5f) << path;  // half of 150
        EXPECT_NEAR(crowd.Find(path)->LocalEuler().y, 22.5f, 0.5f) << path;  // half of 45
    }
    EXPECT_TRUE(small.IsName("Up"));
}

// All three clips hold one height, so changes come from the fades alone. Dropping the first fade
// and starting from "Mid" by itself would jump from 5 to 10.
TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromThePoseItShowed) {
    Animator& animator = Build({.layers = {{.states = {{.name = "Low", .clip = Rise("Low", 0, 0, 1)},
                                                       {.name = "Mid", .clip = Rise("Mid", 10, 10, 1)},
                                                       {.name = "Top", .clip = Rise("Top", 20, 20, 1)}}}}});
    RunFrames(1);
    animator.CrossFade("Mid", 1);
    RunFrames(30);
    EXPECT_NEAR(Head().LocalPosition().y, 5, 0.01f);
    // The pose is frozen at 5 and the new fade covers the 15 units up to 20: 5.25 after one frame
    // and 12.5 after thirty. For the state queries "Mid" already counts as the current state,
    // though its fade never finished.
    animator.CrossFade("Top", 1);
    EXPECT_EQ(animator.CurrentState(), "Mid");
    EXPECT_EQ(animator.NextState(), "Top");
    RunFrames(1);
    EXPECT_NEAR(Head().LocalPosition().y, 5 + 15 / 60.f, 0.01f) << "no jump";
    RunFrames(29);
    EXPECT_NEAR(Head().LocalPosition().y, 12.5f, 0.01f);
    // Interrupted again, it freezes what the fade from the first frozen pose showed.
    animator.CrossFade("Low", 1);
    RunFrames(1);
    // The frozen height is now 12.5 and "Low" is at 0, so one frame takes off a sixtieth and
    // thirty frames leave 6.25.
    EXPECT_NEAR(Head().LocalPosition().y, 12.5f * 59 / 60, 0.01f) << "no jump";
    RunFrames(29);
    EXPECT_NEAR(Head().LocalPosition().y, 6.25f, 0.01f);
}

// The rig puts the head at height 1. A state without a key for it must bring that back, not leave
// the 5 that "Lift" wrote last.
TEST_F(AnimatorTest, AStateThatDoesNotKeyATargetGivesItsRestValue) {
    Animator& animator =
        Build({.layers = {{.states = {{.name = "Lift", .clip = Rise("Lift", 5, 5, 1)}, {.name = "Empty"}}}}});
    RunFrames(2);
    EXPECT_EQ(Head().LocalPosition().y, 5);
    animator.Play("Empty");
    RunFrames(1);
    EXPECT_EQ(Head().LocalPosition().y, 1);
}

// The rest value must come from before the first write. If the new graph read the pose as it found
// it, "Rest" would keep the head at 5, where "Lift" had put it.
TEST_F(AnimatorTest, ANewGraphStartsAfreshAndKeepsTheRestPose) {
    Animator& animator = Build({.layers = {{.states = {{.name = "Lift", .clip = Rise("Lift", 5, 5, 1)}}}}});
    RunFrames(2);
    // Assigning the field is enough: the state query below answers for the new graph before
    // another frame has run.
    animator.graph = std::make_shared<AnimatorGraph>(
        AnimatorGraph{.layers = {{.states = {{.name = "Rest"}, {.name = "Lift", .clip = Rise("Lift", 5, 5, 1)}}}}});
    EXPECT_TRUE(animator.IsName("Rest"));
    RunFrames(1);
    EXPECT_EQ(Head().LocalPosition().y, 1) << "the rest value from before any animation";
}

// With the time scale at 0 the scaled animator stays at its start, while the unscaled one covers
// half of its one-second clip in 30 frames. Both heroes have the same name, so the head is reached
// through the animator's own object.
TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeStands) {
    const AnimatorGraph graph{.layers = {{.states = {{.name = "Spin", .clip = Rise("Spin", 0, 1, 1)}}}}};
    Animator& scaled = Build(graph);
    Animator& unscaled = Build(graph);
    unscaled.update_mode = AnimatorUpdate::Unscaled;
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(scaled.NormalisedTime(), 0);
    EXPECT_NEAR(unscaled.NormalisedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled.object().Find("Body/Head")->LocalPosition().y, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, EventsReachEveryReceiverOnceAcrossLoopsAndJumps) {
    auto clip = std::make_shared<Clip>("Hop", ClipWrap::Loop);
    clip->SetLength(0.1f)
        .Event({.time = 0, .function = "Start"})
        .Event({.time = 0.05f, .function = "Land", .text = "grass", .number = 0.5f, .integer = 3});
    Build({.layers = {{.states = {{.name = "Hop", .clip = clip}}}}}, [](Object& root) {
        root.Add<Listener>();
        root.Add<Listener>();
    });
    RunFrames(7);  // one whole loop of 0.1 s and the start of the next
    const std::vector<Ref<Listener>> listeners = hero_->GetAll<Listener>();
    using Names = std::vector<std::string>;
    // "Start" sits at time 0 and must be sent when the clip begins and again at the wrap. Seven
    // frames are about 0.117 s, past the wrap at 0.1 s but short of the second "Land" at 0.15 s.
    EXPECT_EQ(listeners[0]->heard, (Names{"Start", "Land", "Start"}));
    EXPECT_EQ(listeners[1]->heard, listeners[0]->heard);
    EXPECT_EQ(listeners[0]->received[1].text, "grass");
    EXPECT_EQ(listeners[0]->received[1].number, 0.5f);
    EXPECT_EQ(listeners[0]->received[1].integer, 3);

    // Only the names are cleared, so the next list shows what the long frame alone sends.
    listeners[0]->heard.clear();
    Application::Frame(0.3);  // a long frame passes three loops
    // The clock goes from about 0.117 s to 0.417 s and passes 0.15, 0.2, 0.25, 0.3, 0.35 and 0.4
    // s, so six events arrive in time order.
    EXPECT_EQ(listeners[0]->heard, (Names{"Land", "Start", "Land", "Start", "Land", "Start"}));
}

// Both events sit at 0.1 s and fall due in the same frame, so the action on "First" runs while
// "Second" is still waiting. The three parts destroy the object, change the state and switch the
// object off.
TEST_F(AnimatorTest, AnEventMayDestroyTheObjectOrChangeTheState) {
    auto clip = std::make_shared<Clip>("Pop");
    clip->Event({.time = 0.1f, .function = "First"}).Event({.time = 0.1f, .function = "Second"});
    const AnimatorGraph graph{.layers = {{.states = {{.name = "Pop", .clip = clip}, {.name = "Gone"}}}}};

    Build(graph, [](Object& root) {
        Listener& listener = root.Add<Listener>();
        listener.act_on = "First";
        listener.action = [](Listener& self) { DestroyNow(Ref<Object>(self.object())); };
    });
    // Ten frames are about 0.167 s: past the events at 0.1 s, but too short for a second pass of
    // the clip to send them again.
    RunFrames(10);
    EXPECT_FALSE(hero_);

    Animator& animator = Build(graph, [](Object& root) {
        Listener& listener = root.Add<Listener>();
        listener.act_on = "First";
        listener.action = [](Listener& self) { self.object().Get<Animator>()->Play("Gone"); };
    });
    RunFrames(10);
    EXPECT_TRUE(animator.IsName("Gone"));
    // Leaving the state does not cancel events that are already due, so "Second" still arrives
    // after the switch to "Gone".
    EXPECT_EQ(hero_->Get<Listener>()->heard, (std::vector<std::string>{"First", "Second"}));

    Build(graph, [](Object& root) {
        Listener& listener = root.Add<Listener>();
        listener.act_on = "First";
        listener.action = [](Listener& self) { self.object().SetActive(false); };
    });
    RunFrames(10);
    EXPECT_EQ(hero_->Get<Listener>()->heard, (std::vector<std::string>{"First"})) << "stops once it is not running";
}

// The rig has no receiver, and an event at time 0 is due in the very first frame, so one frame
// must log exactly one message.
TEST_F(AnimatorTest, AnEventNobodyTakesIsReported) {
    auto clip = std::make_shared<Clip>("Hum");
    clip->Event({.time = 0, .function = "Hum"});
    Build({.layers = {{.states = {{.name = "Hum", .clip = clip}}}}});
    RunFrames(1);
    EXPECT_EQ(log.Count("no receiver takes clip event 'Hum'"), 1);
}

// Reads the head before overwriting it, which shows what the animation wrote earlier in the same
// frame and lets the late update have the last word.
TEST_F(AnimatorTest, ALateUpdatePosesABoneOverTheAnimation) {
    struct LookUp : Component {
        float animated = -1;
        void OnLateUpdate() override {
            Object& head = *object().Find("Body/Head");
            animated = head.LocalPosition().y;
            head.SetLocalPosition({0, 42, 0});
        }
    };
    Build({.layers = {{.states = {{.name = "Bob", .clip = Rise("Bob", 0, 6, 1)}}}}},
          [](Object& root) { root.Add<LookUp>(); });
    RunFrames(30);
    EXPECT_NEAR(hero_->Get<LookUp>()->animated, 3, 1e-3f) << "the animation ran before the late update";
    EXPECT_EQ(Head().LocalPosition().y, 42);
    RunFrames(1);
    // Frame 31 gives 6 * 31 / 60 = 3.1. Reading 42 here would mean that the animation had not
    // written over the late update's pose.
    EXPECT_NEAR(hero_->Get<LookUp>()->animated, 3.1f, 1e-3f) << "and writes its own pose again the next frame";
}

// Both clips end at 0.5 s and hold their last value. A held pose does not change by itself, so
// each step below alters something around it and checks that the next frame takes that in.
TEST_F(AnimatorTest, AHeldPoseIsWrittenAgainAndFollowsWhatItBlends) {
    auto base = std::make_shared<Clip>("Base", ClipWrap::Once);
    base->Key("Body/Head", Channel::PositionY, Curve::Linear({{0, 0}, {0.5f, 2}}));
    auto top = std::make_shared<Clip>("Top", ClipWrap::Once);
    top->Key("Body/Head", Channel::PositionY, Curve::Linear({{0, 0}, {0.5f, 6}}));
    Animator& animator = Build({.layers = {
                                    {.states = {{.name = "Base", .clip = base}}},
                                    {.name = "Face", .weight = 0.5f, .states = {{.name = "Top", .clip = top}}},
                                }});
    RunFrames(60);
    // The upper layer goes half the way from 2 to 6.
    EXPECT_NEAR(Head().LocalPosition().y, 4, 1e-5f);
    Head().SetLocalPosition({5, 42, 0});
    RunFrames(1);
    EXPECT_NEAR(Head().LocalPosition().y, 4, 1e-5f) << "a held pose is still written";
    EXPECT_EQ(Head().LocalPosition().x, 5) << "over what others set on the axes it does not key";
    Object& head = Head();
    // With Body at x = 2 and the head at 5 inside it, the world x is 7. Keeping the world pose
    // under the hero, which has no offset from Body's old place, makes the local x 7.
    head.Parent()->SetLocalPosition({2, 0, 0});
    head.SetParent(hero_, Keep::WorldPose);
    animator.SetLayerWeight(1, 1);
    RunFrames(1);
    // The path "Body/Head" leads nowhere now, yet the height is still written: the animator keeps
    // the object it bound and does not search again each frame. The layer at full weight gives 6.
    EXPECT_NEAR(head.LocalPosition().y, 6, 1e-5f);
    EXPECT_NEAR(head.LocalPosition().x, 7, 1e-5f) << "and over a pose kept across a change of parent";
    head.SetParent(hero_->Find("Body"), Keep::LocalPose);
    // The start time is a share of the clip's length: 0.5 of 0.5 s is 0.25 s, where the height is
    // 3. One more frame adds 12 units per second / 60 = 0.2, so a layer that was holding must move
    // again.
    animator.Play("Top", 1, 0.5f);
    RunFrames(1);
    EXPECT_NEAR(Head().LocalPosition().y, 3 + 6 / 30.f, 1e-4f);
}

// One clip mixes a moving axis with still ones and the other is still throughout. Both must pose
// just as a clip would that is evaluated in full each frame.
TEST_F(AnimatorTest, KeysThatHoldStillPoseAsTheyDoAtEveryTime) {
    auto swing = std::make_shared<Clip>("Swing", ClipWrap::Loop);
    swing
        ->Rotation("Body/Head", Curve::Linear({{0, 0}, {1, 60}}), Curve::Smooth({{0, 90}, {1, 90}}), Curve::Constant(0))
        .Key("Body", Channel::ScaleY, Curve::Smooth({{0, 2}, {0.5f, 2}, {1, 2}}));
    auto still = std::make_shared<Clip>("Still", ClipWrap::Loop);
    still->Rotation("Body/Head", Curve::Constant(10), Curve::Constant(20), Curve::Constant(30))
        .Key("Body", Channel::ScaleY, Curve::Constant(3));
    Animator& animator =
        Build({.layers = {{.states = {{.name = "Swing", .clip = swing}, {.name = "Still", .clip = still}}}}});
    Object& body = *hero_->Find("Body");
    RunFrames(30);
    // Quaternions q and -q are the same rotation, so the absolute dot product is compared with 1
    // instead of the components.
    EXPECT_GT(std::abs(glm::dot(Head().LocalRotation(), Euler(30, 90, 0))), 1 - 1e-6f)
        << "a moving axis beside still ones";
    EXPECT_EQ(body.LocalScale().y, 2);

    animator.Play("Still");
    RunFrames(7);
    EXPECT_EQ(Head().LocalRotation(), Euler(10, 20, 30));
    EXPECT_EQ(body.LocalScale().y, 3);
    // Moves both targets away from the pose while the clip's own values stay the same, so only a
    // repeated write can bring them back.
    Head().SetLocalRotation(Quat{});
    body.SetLocalScale(Vec3(1));
    RunFrames(1);
    EXPECT_EQ(Head().LocalRotation(), Euler(10, 20, 30)) << "a clip that holds still poses over what moved its targets";
    EXPECT_EQ(body.LocalScale(), Vec3(1, 3, 1));
}

// Three layers work on the same two objects: a base, a masked override at half weight and an
// additive one. The bases, 2 and 1, differ from the rest values, so a fallback to rest would show.
TEST_F(AnimatorTest, OverrideAndAdditiveLayers) {
    auto base = std::make_shared<Clip>("Base", ClipWrap::Loop);
    base->Key("Body/Head", Channel::PositionY, Curve::Constant(2)).Key("Body", Channel::PositionX, Curve::Constant(1));
    auto top = std::make_shared<Clip>("Top", ClipWrap::Loop);
    top->Key("Body/Head", Channel::PositionY, Curve::Constant(6)).Key("Body", Channel::PositionX, Curve::Constant(9));
    auto nod = std::make_shared<Clip>("Nod", ClipWrap::Loop);
    nod->Key("Body/Head", Channel::RotationX, Curve::Linear({{0, 10}, {1, 30}}))
        .Key("Body", Channel::PositionZ, Curve::Linear({{0, 5}, {1, 7}}));

    Animator& animator = Build({.layers = {
                                    {.states = {{.name = "Base", .clip = base}}},
                                    {.name = "Face",
                                     .weight = 0.5f,
                                     .mask = {"Body/Head"},
                                     .states = {{.name = "Top", .clip = top}, {.name = "Off"}}},
                                    {.name = "Nod",
                                     .blend = LayerBlend::Additive,
                                     .states = {{.name = "Nod", .clip = nod}, {.name = "Still"}}},
                                }});
    RunFrames(30);
    // From 2 towards 6 at weight 0.5 gives 4. Body's x stays at the base's 1 and not 9, because
    // the mask names the head alone and does not take in its parent.
    EXPECT_NEAR(Head().LocalPosition().y, 4, 1e-4f) << "half way to the override";
    EXPECT_EQ(hero_->Find("Body")->LocalPosition().x, 1) << "outside the mask";
    // An additive clip counts from its own first pose: at 0.5 s the turn is 20 - 10 = 10 and
    // Body's z is 6 - 5 = 1.
    EXPECT_NEAR(Head().LocalEuler().x, 10, 0.05f) << "half way through the nod, less its first pose";
    EXPECT_NEAR(hero_->Find("Body")->LocalPosition().z, 1, 1e-4f);

    // At full weight a state that gave the rest value would pull the head to 1. In an override
    // layer an unkeyed target must instead keep what the layers below made, here 2.
    animator.SetLayerWeight(animator.LayerIndex("Face"), 1);
    animator.Play("Off", 1);
    RunFrames(1);
    EXPECT_NEAR(Head().LocalPosition().y, 2, 1e-4f) << "an override state that keys nothing leaves the base";
    animator.Play("Still", 2);
    RunFrames(1);
    EXPECT_EQ(Head().LocalRotation(), Quat(1, 0, 0, 0)) << "an additive state that keys nothing adds nothing";
    EXPECT_EQ(hero_->Find("Body")->LocalPosition(), Vec3(1, 0, 0));
}

// The empty path addresses the animator's own object, where Tint sits. Activity switches at its
// key and is not blended, so the head is still on at 0.25 s.
TEST_F(AnimatorTest, KeysPropertiesAndActivity) {
    auto clip = std::make_shared<Clip>("Fade");
    clip->Property("", ComponentSelector::Of<Tint>(), "color.a", Curve::Linear({{0, 1}, {1, 0}}))
        .Active("Body/Head", {{0, 1}, {0.5f, 0}});
    Build({.layers = {{.states = {{.name = "Fade", .clip = clip}}}}}, [](Object& root) { root.Add<Tint>(); });
    RunFrames(15);
    EXPECT_NEAR(hero_->Get<Tint>()->alpha, 0.75f, 1e-3f);
    EXPECT_TRUE(Head().IsActiveSelf());
    // 15 + 16 frames are just past 0.5 s, clear of rounding at the key that switches the head off.
    // The fade goes on beside it.
    RunFrames(16);
    EXPECT_FALSE(Head().IsActiveSelf());
    EXPECT_NEAR(hero_->Get<Tint>()->alpha, 1 - 31 / 60.f, 1e-3f);
}

// Both results are read straight after the object comes back, with no frame between. When kept,
// the time is 12 / 60 = 0.2, so the frame spent inactive added nothing.
TEST_F(AnimatorTest, ComingBackRestartsTheGraphUnlessToldToKeepIt) {
    for (bool keep : {false, true}) {
        Animator& animator = Build({.layers = {{.states = {{.name = "A", .clip = Rise("A", 0, 1, 1)},
                                                           {.name = "B", .clip = Rise("B", 0, 1, 1)}}}}});
        animator.keep_state_on_disable = keep;
        animator.SetFloat("Speed", 3);  // undeclared: warned about and ignored
        animator.Play("B");
        RunFrames(12);
        hero_->SetActive(false);
        RunFrames(1);
        hero_->SetActive(true);
        EXPECT_EQ(animator.CurrentState(), keep ? "B" : "A");
        EXPECT_NEAR(animator.NormalisedTime(), keep ? 0.2f : 0, 1e-4f);
    }
    // One warning for each of the two passes, since the log runs through both.
    EXPECT_EQ(log.Count("no float parameter 'Speed'"), 2);
}

// Two tracks have nothing to write to: Body has no child "Tail", and no component was added to
// Body. Three frames must log each of them once, while the third track still scales the head.
TEST_F(AnimatorTest, MissingTargetsAreReportedOnceAndSkipped) {
    auto clip = std::make_shared<Clip>("Tail", ClipWrap::Loop);
    clip->Key("Body/Tail", Channel::RotationY, Curve::Constant(20))
        .Property("Body", ComponentSelector::At(0), "fill", Curve::Constant(1))
        .Key("Body/Head", Channel::ScaleY, Curve::Constant(2));
    Build({.layers = {{.states = {{.name = "Wag", .clip = clip}}}}});
    RunFrames(3);
    EXPECT_EQ(log.Count("'Body/Tail'"), 1);
    EXPECT_EQ(log.Count("on 'Body'"), 1);
    EXPECT_EQ(Head().LocalScale().y, 2);
}

// A hero posed only while seen and its twin posed always, side by side behind a camera at the origin that looks along
// +z; the sun's shadows fall towards +z.
class PosedWhileSeenTest : public EngineTest {
protected:
    PosedWhileSeenTest() {
        auto half = std::make_shared<Clip>("Up", ClipWrap::Loop);
        // Rises 60 units in 60 frames, so until the loop wraps the height equals the number of
        // frames run.
        half->Key("Body/Head", Channel::PositionY, Curve::Linear({{0, 0}, {1, 60}}));
        half->Event({.time = 0.5f, .function = "Half"});
        graph_ = std::make_shared<AnimatorGraph>(AnimatorGraph{
            .layers = {{.states = {{.name = "Up", .clip = half},
                                   {.name = "Down", .clip = Rise("Down", 100, 40, 1, ClipWrap::Loop)}}}}});
        camera_ = &NewObject("Camera").Add<Camera>();
        RenderSettings::Current().sun.shadows = true;
    }

    // The position is set on the root before the animator is added. Without `culled` the bounds
    // stay unset, which makes the twin that is posed in every frame.
    Object& Hero(const char* name, Vec3 at, bool culled) {
        return BuildObject(name, [this, at, culled](Object& root) {
            root.SetPosition(at);
            root.AddChild("Body").AddChild("Head", {0, 1, 0});
            Animator& animator = root.Add<Animator>();
            animator.graph = graph_;
            // The box is given around the object, not in world space: the same numbers serve
            // heroes at different places.
            if (culled) animator.posed_while_seen = Bounds{{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}};
            root.Add<Listener>();
        });
    }
    static float HeadY(Object& hero) { return hero.Find("Body/Head")->LocalPosition().y; }

    GraphRef graph_;
    Ref<Camera> camera_;
};

// Out of view only the writing of the pose stops. The clock, the events and the fades go on, so
// the hero can match its twin as soon as it is seen.
TEST_F(PosedWhileSeenTest, UnseenItRunsUnposedAndIsWholeAgainTheFrameItIsSeen) {
    Object& hero = Hero("Hero", {0, 0, -20}, true);
    Object& twin = Hero("Twin", {0, 0, -20}, false);
    RunFrames(40);
    EXPECT_EQ(HeadY(hero), 1) << "left as built";
    EXPECT_NEAR(HeadY(twin), 40, 0.01f);
    EXPECT_EQ(hero.Get<Animator>()->NormalisedTime(), twin.Get<Animator>()->NormalisedTime());
    EXPECT_EQ(hero.Get<Listener>()->heard, std::vector<std::string>{"Half"}) << "its events go on";
    // A cross-fade begun and interrupted out of view freezes what the pose would have shown.
    for (Object* each : {&hero, &twin}) each->Get<Animator>()->CrossFade("Down", 0.5f);
    RunFrames(10);
    for (Object* each : {&hero, &twin}) each->Get<Animator>()->CrossFade("Up", 0.5f);
    RunFrames(5);
    // Turns the camera to look along -z, where both heroes stand at z = -20.
    camera_->object().SetRotation(Euler(0, 180, 0));
    // The last fade lasts 30 frames and 5 have gone by unseen, so this loop covers its remaining
    // 25 or so and then "Up" alone. The heights must be equal, not merely near.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        ASSERT_EQ(HeadY(hero), HeadY(twin)) << "frame " << frame << " in view";
    }
}

// Each case changes place, shadows or camera. The pair above the view differs only in the shadows,
// so the shadow alone decides there; without an enabled camera the hero is posed even where it
// would be out of view.
TEST_F(PosedWhileSeenTest, ItsShadowInViewOrNoCameraAtAllHaveItPosed) {
    struct Case {
        const char* what;
        Vec3 at;
        bool shadows;
        bool camera;
        bool posed;
    };
    const Case cases[] = {
        {"in view", {0, 0, 10}, true, true, true},
        {"behind, its shadow too", {0, 0, -20}, true, true, false},
        {"above the view, its shadow in it", {0, 12, 10}, true, true, true},
        {"above the view, no shadows", {0, 12, 10}, false, true, false},
        {"behind, with no camera", {0, 0, -20}, true, false, true},
    };
    for (const Case& c : cases) {
        RenderSettings::Current().sun.shadows = c.shadows;
        camera_->SetEnabled(c.camera);
        Object& hero = Hero("Hero", c.at, true);
        RunFrames(5);
        // Five frames of "Up" put a posed head at 5, so a height of 1 can only be the untouched
        // rest value.
        EXPECT_EQ(HeadY(hero) != 1, c.posed) << c.what;
        DestroyNow(&hero);
    }
}

// The camera turns in a late update, after the animation has run. The hero must still be posed in
// that frame, so a check of the view made only before the late updates would be too early.
TEST_F(PosedWhileSeenTest, ACameraTurnedAfterTheAnimationSeesItPosedThatFrame) {
    struct TurnLate : Component {
        Ref<Camera> camera;
        void OnLateUpdate() override { camera->object().SetRotation(Euler(0, 180, 0)); }
    };
    Object& hero = Hero("Hero", {0, 0, -20}, true);
    Object& twin = Hero("Twin", {0, 0, -20}, false);
    RunFrames(10);
    EXPECT_EQ(HeadY(hero), 1);
    NewObject("Turner").Add<TurnLate>().camera = camera_;
    RunFrames(1);
    EXPECT_EQ(HeadY(hero), HeadY(twin));
}

}  // namespace
}  // namespace tests
