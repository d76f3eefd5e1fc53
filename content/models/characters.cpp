/*
 * Turns a skin number into a character's look, and extends the shared character graph with the
 * player's moves. The clips are keyed against the rig's part names and rest positions, so the same
 * set plays on each skin. Game code drives the result by name: triggers start moves, bools hold
 * the waving and talking layers, and the floats "Speed" and "Angle" choose between walking,
 * standing and leaning. The graph is built on first use and then shared by the characters added
 * here. The showcase builders at the end put skins, tools and frozen poses on view through the
 * same path the game takes.
 */
#include "content/models/characters.h"

#include <string>

#include "content/kit/showcase.h"
#include "engine/animation/animator.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

// Fields that a case leaves out keep the defaults of CharacterLook, so a case without an outfit
// has -1 in all five slots and wears nothing from the wardrobe. The initialisers must follow the
// order in which the struct declares its fields. A number outside 0 to 7, negative ones included,
// falls through to the robot.
CharacterLook SkinLook(int skin) {
    switch (skin) {
        case 0:
            return {.name = "GINGER",
                    .skin = p::kSkinLight,
                    .hair_color = p::kOrange,
                    .shirt = p::kTeal,
                    .trousers = p::kPurple,
                    .shoes = p::kYellow,
                    .hair = Hair::Curly,
                    .outfit = {.shoes = 0}};
        case 1:
            return {.name = "BLUE",
                    .skin = p::Lighten(p::kBlue, 0.45f),
                    .hair_color = p::kBlue,
                    .shirt = p::kYellow,
                    .trousers = p::kBlue,
                    .shoes = p::kRed,
                    .hair = Hair::Spiky,
                    .ears = Ears::Round,
                    .tail = Tail::Puff,
                    .belly = 1.15f};
        case 2:
            return {.name = "DARK",
                    .skin = p::kSkinDark,
                    .hair_color = p::kInk,
                    .shirt = p::kRed,
                    .trousers = p::kBlue,
                    .shoes = p::kCream,
                    .hat_color = p::kYellow,
                    .hair = Hair::Tuft,
                    .hat = Hat::Cap};
        // The hat here is part of the look itself and is coloured by hat_color. It is separate
        // from outfit.hat, an index into the wardrobe's "Hats" container, which stays at -1 in
        // this case.
        case 3:
            return {.name = "CATTICORN",
                    .skin = p::kCream,
                    .hair_color = p::kPink,
                    .shirt = p::kPurple,
                    .trousers = p::kPink,
                    .shoes = p::kPurple,
                    .hat_color = p::kYellow,
                    .hair = Hair::Bob,
                    .ears = Ears::Cat,
                    .hat = Hat::Horn,
                    .tail = Tail::Cat};
        case 4:
            return {.name = "BOY",
                    .skin = p::kSkinMedium,
                    .hair_color = p::kHairBlond,
                    .shirt = p::kBlue,
                    .trousers = p::kOrange,
                    .shoes = p::kRed,
                    .hair = Hair::Tuft,
                    .belly = 1.3f,
                    .outfit = {.pants = 0}};
        // The outfit numbers count from 0 within their own container: hat 2 is the third child of
        // "Body/Head/Hats", glasses 0 the first of "Body/Head/Glasses", top 1 the second of
        // "Body/Tops". Reordering the wardrobe's items changes what this skin wears. Pants and
        // shoes stay at -1.
        case 5:
            return {.name = "WALDO",
                    .skin = p::kSkinLight,
                    .hair_color = p::kHairBrown,
                    .shirt = p::kCream,
                    .trousers = p::kBlue,
                    .shoes = p::kHairBrown,
                    .hair = Hair::Bob,
                    .outfit = {.hat = 2, .glasses = 0, .top = 1}};
        case 6:
            return {.name = "POPPY",
                    .skin = p::kSkinMedium,
                    .hair_color = p::kRed,
                    .shirt = p::kPink,
                    .trousers = p::kYellow,
                    .shoes = p::kPink,
                    .hair = Hair::Pigtails,
                    .outfit = {.pants = 1}};
        case 7:
            return {.name = "GIRL",
                    .skin = p::kSkinLight,
                    .hair_color = p::kHairBrown,
                    .shirt = p::kPurple,
                    .trousers = p::kTeal,
                    .shoes = p::kYellow,
                    .hair = Hair::Ponytail,
                    .ears = Ears::None,
                    .outfit = {.glasses = 2}};
        // The robot is the default case rather than case 8, so that the function returns a look
        // for whatever number it gets. A new skin numbered 8 would need its own case above and
        // would push the robot to the next number.
        default:
            return {.name = "ROBOT",
                    .skin = p::kStone,
                    .hair_color = p::kStone,
                    .shirt = p::kTeal,
                    .trousers = p::kStoneDark,
                    .shoes = p::kOrange,
                    .hat_color = p::kRed,
                    .hair = Hair::None,
                    .hat = Hat::Antenna,
                    .robot = true,
                    .belly = 1.2f};
    }
}

namespace {

using Keys = kit::ClipBuilder::VecKeys;

// A one-shot that starts and ends on the rest pose.
kit::ClipBuilder Move(const char* name, float length) { return kit::ClipBuilder(name, length); }

// Zero is the rest value for turns only. Position keys are absolute within the parent, so a Move
// on "Body" must start from rig::kBody: keyed with this value, the hips would drop 0.25 to the
// root's origin.
const Vec3 kRest{0, 0, 0};

// The same turn for the other side of the body.
Vec3 Mirror(Vec3 euler) { return {euler.x, -euler.y, -euler.z}; }

// The wrist turns the tool too: cocked back on the wind-up, whipped through on the blow.
ClipRef Swing(const char* name, Vec3 raised, Vec3 struck, float wrist_raised, float wrist_struck) {
    // Wind up, pause, strike: the blow lands at 0.45 s.
    return Move(name, 0.9f)
        .Rotate("Body/ArmR", {{0, kRest}, {0.3f, raised}, {0.38f, raised}, {0.45f, struck}, {0.9f, kRest}})
        .Rotate("Body/ArmR/HandR", {{0, kRest},
                                    {0.3f, {wrist_raised, 0, 0}},
                                    {0.38f, {wrist_raised, 0, 0}},
                                    {0.45f, {wrist_struck, 0, 0}},
                                    {0.6f, {wrist_struck, 0, 0}},
                                    {0.9f, kRest}})
        .Rotate("Body/ArmL", {{0, kRest}, {0.3f, Mirror(raised) * 0.6f}, {0.45f, Mirror(struck) * 0.6f}, {0.9f, kRest}})
        .Rotate("Body", {{0, kRest}, {0.3f, {-8, 0, 0}}, {0.45f, {12, 0, 0}}, {0.9f, kRest}})
        .Scale("Body",
               {{0, {1, 1, 1}}, {0.3f, {1.04f, 0.95f, 1.04f}}, {0.45f, {0.96f, 1.05f, 0.96f}}, {0.9f, {1, 1, 1}}})
        .Event(0.45f, "Callback")
        .Build();
}

// All key times are fractions of the length, so a longer hop keeps its shape. With length 0.8 and
// height 0.3, the body dips to 0.20 at 0.12 s, peaks at 0.25 + 0.3 = 0.55 at 0.36 s, and is back
// at 0.25 at 0.64 s. The strongest squash falls on that landing, and the last fifth of the clip
// recovers from it.
ClipRef Hop(const char* name, float length, float height, bool arms_up) {
    const Vec3 up = rig::kBody + Vec3{0, height, 0};
    const float t = length;
    kit::ClipBuilder clip(name, t);
    clip.Move("Body", {{0, rig::kBody},
                       {0.15f * t, rig::kBody + Vec3{0, -0.05f, 0}},
                       {0.45f * t, up},
                       {0.8f * t, rig::kBody},
                       {t, rig::kBody}})
        .Scale("Body", {{0, {1, 1, 1}},
                        {0.15f * t, {1.12f, 0.86f, 1.12f}},
                        {0.35f * t, {0.92f, 1.1f, 0.92f}},
                        {0.8f * t, {1.14f, 0.85f, 1.14f}},
                        {t, {1, 1, 1}}});
    // Without arms_up the clip has no arm tracks at all, rather than tracks that hold the arms at
    // rest. The two arms take opposite signs around z because they hang on opposite sides of the
    // body.
    if (arms_up) {
        clip.Rotate("Body/ArmL", {{0, kRest}, {0.4f * t, {0, 0, 150}}, {0.8f * t, {0, 0, 140}}, {t, kRest}})
            .Rotate("Body/ArmR", {{0, kRest}, {0.4f * t, {0, 0, -150}}, {0.8f * t, {0, 0, -140}}, {t, kRest}});
    }
    // Legs go through KeyLeg, not a plain Rotate, because pants and shoes are separate parts
    // beside the legs: keyed alone, a leg would swing out of what it wears. Both legs get the same
    // turn here, and are back at rest at 0.8 of the length, as the body lands.
    KeyLeg(clip, "L", {{0, kRest}, {0.45f * t, {-25, 0, 0}}, {0.8f * t, kRest}});
    KeyLeg(clip, "R", {{0, kRest}, {0.45f * t, {-25, 0, 0}}, {0.8f * t, kRest}});
    return clip.Build();
}

// One set of keys serves two uses: the one-shot "WaveOnce" on the base layer and the looping
// "Waving" on the "Wave" layer. Both tracks begin and end at rest, which lets the loop wrap
// without a jump. Keep the first and last keys equal when changing the wave.
ClipRef WaveClip(const char* name, bool loop) {
    return Move(name, 1.2f)
        .Loop(loop)
        .Rotate("Body/ArmR", {{0, kRest},
                              {0.2f, {0, 0, -150}},
                              {0.4f, {0, 0, -125}},
                              {0.6f, {0, 0, -155}},
                              {0.8f, {0, 0, -125}},
                              {1.2f, kRest}})
        .Rotate("Body/Head", {{0, kRest}, {0.3f, {0, 0, -8}}, {0.9f, {0, 0, -8}}, {1.2f, kRest}})
        .Build();
}

// The arms are held forward at 80 degrees and swing 25 degrees around z, from 20 out to 5 past the
// middle, with the signs swapped for the right arm. The hands meet at 0.35, 0.65 and 0.95 s, three
// claps 0.3 s apart. The body is up on the first and third clap and down on the second, so its
// keys must move along if the rhythm changes.
ClipRef ClapClip() {
    return Move("Clap", 1.2f)
        .Rotate("Body/ArmL", {{0, kRest},
                              {0.2f, {80, 0, 20}},
                              {0.35f, {80, 0, -5}},
                              {0.5f, {80, 0, 20}},
                              {0.65f, {80, 0, -5}},
                              {0.8f, {80, 0, 20}},
                              {0.95f, {80, 0, -5}},
                              {1.2f, kRest}})
        .Rotate("Body/ArmR", {{0, kRest},
                              {0.2f, {80, 0, -20}},
                              {0.35f, {80, 0, 5}},
                              {0.5f, {80, 0, -20}},
                              {0.65f, {80, 0, 5}},
                              {0.8f, {80, 0, -20}},
                              {0.95f, {80, 0, 5}},
                              {1.2f, kRest}})
        .Move("Body", {{0, rig::kBody},
                       {0.35f, rig::kBody + Vec3{0, 0.03f, 0}},
                       {0.65f, rig::kBody},
                       {0.95f, rig::kBody + Vec3{0, 0.03f, 0}},
                       {1.2f, rig::kBody}})
        .Build();
}

// Makes both carrying states, so that the arms hold the item alike whether the character stands or
// walks. Walking takes a 0.56 s cycle of two steps; standing takes a slow 2.4 s breath.
ClipRef CarryClip(const char* name, bool walking) {
    const Vec3 hold{95, 0, 0};
    kit::ClipBuilder clip(name, walking ? 0.56f : 2.4f);
    // A single key holds each arm still through the whole loop. The sums give {95, 0, -6} for the
    // left arm and {95, 0, 6} for the right, the same turns with which "Pickup" ends and "Throw"
    // starts. Change them together, or the item jerks when one state hands over to the next.
    clip.Loop().Rotate("Body/ArmL", {{0, hold + Vec3{0, 0, -6}}}).Rotate("Body/ArmR", {{0, hold + Vec3{0, 0, 6}}});
    if (walking) {
        const Vec3 up = rig::kBody + Vec3{0, 0.04f, 0};
        // The body is lowest at 0 and 0.28 s, when the legs are spread widest and the "Step"
        // events fire, and highest halfway between, at 0.14 and 0.42 s, as the legs pass each
        // other. Moving one of these without the others puts the footsteps out of time with the
        // bounce.
        clip.Move("Body", {{0, rig::kBody}, {0.14f, up}, {0.28f, rig::kBody}, {0.42f, up}})
            .Rotate("Body", {{0, {0, 0, -4}}, {0.28f, {0, 0, 4}}})
            .Event(0, "Step")
            .Event(0.28f, "Step");
        // The legs swing 28 degrees either way in opposite phase: the right one starts where the
        // left one is half a cycle later.
        KeyLeg(clip, "L", {{0, {-28, 0, 0}}, {0.28f, {28, 0, 0}}});
        KeyLeg(clip, "R", {{0, {28, 0, 0}}, {0.28f, {-28, 0, 0}}});
    } else {
        // Standing, the body widens by 2.5 percent and shortens by 1.5 at 1.2 s, the middle of the
        // loop. It scales "Body" instead of moving it, so the hips stay at their rest height.
        clip.Scale("Body", {{0, {1, 1, 1}}, {1.2f, {1.025f, 0.985f, 1.025f}}});
    }
    return clip.Build();
}

}  // namespace

// Starts from CharacterGraph(), so "Idle" and "Walk" already stand in the "Base" layer and the new
// states can return to them. The builder is returned still open, and the caller may add to it
// before calling Build().
kit::GraphBuilder PlayerGraph() {
    kit::GraphBuilder graph = CharacterGraph();
    // These names are what game code fires, so they must match the strings in the conditions below
    // exactly; the compiler checks neither side. "HitBall" and "SitOnBike" are declared further
    // down, next to their states.
    for (const char* trigger :
         {"Interrupt", "Mining",  "CuttingTree", "Pickup",     "Throw",   "Catch",        "ShowButterfly", "Happy",
          "Eat",       "Jump",    "JumpStart",   "JumpLand",   "Sit",     "Dance",        "Spin",          "WaveOnce",
          "Clap",      "Dressup", "QuickJump",   "RunnerFail", "Fishing", "Fishing_Catch"}) {
        graph.Trigger(trigger);
    }
    graph.Bool("Waving");
    // This is a reference to the layer that CharacterGraph() made, and one_shot captures it by
    // reference too. Its last use comes before the "Wave" and "Talk" layers are added; keep new
    // base states above them.
    kit::LayerBuilder& base = graph.Layer("Base");
    // Adds a state that its trigger can start from any other, with a 0.08 s blend in, and that
    // moves on to another state when its clip is over, with a 0.15 s blend out. Naming the state
    // itself as the one that follows makes the move repeat until another trigger takes over, as
    // mining and chopping do.
    const auto one_shot = [&](const char* trigger, const char* state, ClipRef clip, const char* after = "Idle") {
        base.State(state, std::move(clip))
            .FromAny(state, {Condition::Trigger(trigger)}, 0.08f)
            .After(state, after, 0.15f);
    };
    // Work swings again and again until the player is interrupted; each swing hits once.
    one_shot("Mining", "Mining", Swing("Mining", {160, 0, -45}, {80, 0, 0}, -50, -155), "Mining");
    // The arm sweeps sideways, from 60 to -40 around y, while the wrist stays at -80, so the axe
    // keeps its angle to the arm. Swing gives the left arm a mirrored turn at 0.6 of the size:
    // raised {70, 60, -70} becomes {42, -36, 42}, and struck {70, -40, -20} becomes {42, 24, 12}.
    one_shot("CuttingTree", "CuttingTree", Swing("CuttingTree", {70, 60, -70}, {70, -40, -20}, -80, -80),
             "CuttingTree");
    // Unlike the work swings, this one returns to "Idle" after a single sweep. It comes from Swing
    // as well, so its "Callback" event falls at 0.45 s, when the arm reaches its furthest point.
    one_shot("Catch", "Catch", Swing("Catch", {150, 0, -40}, {40, 0, 20}, 0, -100));
    one_shot("ShowButterfly", "ShowButterfly",
             Move("ShowButterfly", 1.4f)
                 .Rotate("Body/ArmR", {{0, kRest}, {0.3f, {0, 0, -160}}, {1.1f, {0, 0, -160}}, {1.4f, kRest}})
                 .Rotate("Body/Head", {{0, kRest}, {0.3f, {-15, 0, -10}}, {1.1f, {-15, 0, -10}}, {1.4f, kRest}})
                 .Build());
    {
        // Two jumps in one clip: the body peaks at 0.25 + 0.25 = 0.50 at 0.5 s and at 0.40 at 1.0
        // s. The full turn is spent on the first jump and ends on its landing at 0.8 s; 360
        // degrees faces the same way as rest, so nothing has to turn back. "Callback" comes at
        // 1.55 s, just before the end, so whoever waits for it sees nearly the whole move.
        kit::ClipBuilder happy("Happy", 1.6f);
        happy
            .Move("Body", {{0, rig::kBody},
                           {0.2f, rig::kBody + Vec3{0, -0.05f, 0}},
                           {0.5f, rig::kBody + Vec3{0, 0.25f, 0}},
                           {0.8f, rig::kBody},
                           {1.0f, rig::kBody + Vec3{0, 0.15f, 0}},
                           {1.25f, rig::kBody}})
            .Rotate("Body", {{0, kRest}, {0.5f, {0, 180, 0}}, {0.8f, {0, 360, 0}}})
            .Rotate("Body/ArmL", {{0, kRest}, {0.4f, {0, 0, 150}}, {1.3f, {0, 0, 150}}, {1.6f, kRest}})
            .Rotate("Body/ArmR", {{0, kRest}, {0.4f, {0, 0, -150}}, {1.3f, {0, 0, -150}}, {1.6f, kRest}})
            .Scale("Body", {{0, {1, 1, 1}},
                            {0.2f, {1.12f, 0.86f, 1.12f}},
                            {0.5f, {0.92f, 1.1f, 0.92f}},
                            {0.8f, {1.12f, 0.86f, 1.12f}},
                            {1.0f, {1, 1, 1}}})
            .Event(1.55f, "Callback");
        one_shot("Happy", "Happy", happy.Build());
    }
    // The hand comes up three times, at 0.25, 0.55 and 0.85 s, and drops 15 degrees in between.
    // The clip has no "Callback": of the clips made here, those from Swing and "Happy" carry one,
    // so code that waits for the event must not wait on this move.
    one_shot(
        "Eat", "Eat",
        Move("Eat", 1.5f)
            .Rotate("Body/ArmR", {{0, kRest},
                                  {0.25f, {110, 0, 30}},
                                  {0.4f, {95, 0, 30}},
                                  {0.55f, {110, 0, 30}},
                                  {0.7f, {95, 0, 30}},
                                  {0.85f, {110, 0, 30}},
                                  {1.5f, kRest}})
            .Rotate("Body/Head", {{0, kRest}, {0.4f, {8, 0, 0}}, {0.55f, {-4, 0, 0}}, {0.7f, {8, 0, 0}}, {1.5f, kRest}})
            .Build());
    one_shot("Jump", "Jump", Hop("Jump", 0.8f, 0.3f, true));
    // Four sways of 12 degrees fill the first second, a full turn takes the next half, and the
    // body then holds 360, the same facing as rest, while the arms come down. The arms are uneven
    // on purpose of the sway: the left goes from 140 to 100 as the right goes from 100 to 140.
    one_shot("Dance", "Dance",
             Move("Dance", 2.0f)
                 .Rotate("Body", {{0, kRest},
                                  {0.25f, {0, 0, 12}},
                                  {0.5f, {0, 0, -12}},
                                  {0.75f, {0, 0, 12}},
                                  {1.0f, {0, 0, -12}},
                                  {1.5f, {0, 360, 0}},
                                  {2.0f, {0, 360, 0}}})
                 .Rotate("Body/ArmL", {{0, kRest}, {0.25f, {0, 0, 140}}, {1.0f, {0, 0, 100}}, {2.0f, kRest}})
                 .Rotate("Body/ArmR", {{0, kRest}, {0.25f, {0, 0, -100}}, {1.0f, {0, 0, -140}}, {2.0f, kRest}})
                 .Build());
    // The key at 180 degrees marks the halfway point, where the body is also highest, at 0.37. The
    // end at 360 looks the same as rest, which lets the blend to "Idle" start from a matching
    // pose.
    one_shot("Spin", "Spin",
             Move("Spin", 0.9f)
                 .Rotate("Body", {{0, kRest}, {0.45f, {0, 180, 0}}, {0.9f, {0, 360, 0}}})
                 .Move("Body", {{0, rig::kBody}, {0.45f, rig::kBody + Vec3{0, 0.12f, 0}}, {0.9f, rig::kBody}})
                 .Build());
    // The runner's jump, whose height the runner itself gives: legs tucked, arms up, a squash on landing.
    {
        // There is no Move on "Body" here, because the height comes from outside the clip. The
        // timing is still tied to it: the body is squashed from the first frame and again at 0.62
        // s, so the landing is expected about then. If the runner's time in the air changes,
        // change this length and the late keys with it.
        kit::ClipBuilder quick("QuickJump", 0.66f);
        quick
            .Scale("Body", {{0, {1.12f, 0.88f, 1.12f}},
                            {0.1f, {0.92f, 1.1f, 0.92f}},
                            {0.55f, {0.95f, 1.06f, 0.95f}},
                            {0.62f, {1.15f, 0.85f, 1.15f}},
                            {0.66f, {1, 1, 1}}})
            .Rotate("Body/ArmL", {{0, kRest}, {0.12f, {0, 0, 140}}, {0.55f, {0, 0, 120}}, {0.66f, kRest}})
            .Rotate("Body/ArmR", {{0, kRest}, {0.12f, {0, 0, -140}}, {0.55f, {0, 0, -120}}, {0.66f, kRest}});
        // The legs differ by 10 degrees while in the air, so that they do not move as one block.
        KeyLeg(quick, "L", {{0, kRest}, {0.12f, {-60, 0, 0}}, {0.55f, {-40, 0, 0}}, {0.66f, kRest}});
        KeyLeg(quick, "R", {{0, kRest}, {0.12f, {-50, 0, 0}}, {0.55f, {-30, 0, 0}}, {0.66f, kRest}});
        one_shot("QuickJump", "QuickJump", quick.Build());
    }
    // A bump that sits the runner down, dizzy, until it runs on.
    {
        // The last keys are the seated pose, not rest: the body ends at 0.25 - 0.14 = 0.11, with
        // the legs out at 85 degrees.
        kit::ClipBuilder fail("RunnerFail", 0.5f);
        fail.Move("Body",
                  {{0, rig::kBody}, {0.15f, rig::kBody + Vec3{0, 0.15f, 0}}, {0.5f, rig::kBody + Vec3{0, -0.14f, 0}}})
            .Rotate("Body", {{0, kRest}, {0.15f, {-20, 0, 0}}, {0.5f, {-12, 0, 0}}})
            .Rotate("Body/Head", {{0, kRest}, {0.5f, {-10, 0, 12}}})
            .Rotate("Body/ArmL", {{0, kRest}, {0.5f, {-30, 0, 60}}})
            .Rotate("Body/ArmR", {{0, kRest}, {0.5f, {-30, 0, -60}}});
        KeyLeg(fail, "L", {{0, kRest}, {0.5f, {85, 0, -10}}});
        KeyLeg(fail, "R", {{0, kRest}, {0.5f, {85, 0, 10}}});
        // Added by hand instead of through one_shot, because no state may follow by itself. The
        // character leaves the seated pose through a transition from any state, such as
        // "Interrupt" to "Idle" or another move's trigger.
        base.State("RunnerFail", fail.Build()).FromAny("RunnerFail", {Condition::Trigger("RunnerFail")}, 0.05f);
    }
    // In this move, "Clap", "Dressup" and "Fishing_Catch" the state's name differs from the
    // trigger's. Code that sets a trigger uses the first name; code that plays a state directly
    // needs the second.
    one_shot("WaveOnce", "kitten_wave_once", WaveClip("WaveOnce", false));
    one_shot("Clap", "kitten_clap", ClapClip());
    // The cast swings the rod over the shoulder and holds it out over the water until the pull lifts it back.
    const Vec3 rod_out{70, 0, -10};
    // The cast ends on rod_out, and both "FishingHold" and "FishingCatch" begin there, so changing
    // that one value keeps the three joined. The hold sways from {70, 0, -10} to {65, 0, -13} and
    // back. It has no timed exit: it lasts until a trigger such as "Fishing_Catch" or "Interrupt"
    // arrives.
    base.State("Fishing",
               Move("Fishing", 0.6f)
                   .Rotate("Body/ArmR", {{0, kRest}, {0.2f, {160, 0, -20}}, {0.45f, {55, 0, -10}}, {0.6f, rod_out}})
                   .Rotate("Body", {{0, kRest}, {0.2f, {-6, 0, 0}}, {0.45f, {6, 0, 0}}, {0.6f, kRest}})
                   .Build())
        .FromAny("Fishing", {Condition::Trigger("Fishing")}, 0.08f)
        .State("FishingHold",
               Move("FishingHold", 1.6f)
                   .Loop()
                   .Rotate("Body/ArmR", {{0, rod_out}, {0.8f, rod_out + Vec3{-5, 0, -3}}, {1.6f, rod_out}})
                   .Build())
        .After("Fishing", "FishingHold", 0.1f);
    one_shot("Fishing_Catch", "FishingCatch",
             Move("FishingCatch", 0.9f)
                 .Rotate("Body/ArmR", {{0, rod_out}, {0.25f, {165, 0, -20}}, {0.6f, {150, 0, -20}}, {0.9f, kRest}})
                 .Rotate("Body", {{0, kRest}, {0.25f, {-8, 0, 0}}, {0.9f, kRest}})
                 .Build());
    one_shot(
        "Dressup", "kitten_dress_up",
        Move("Dressup", 1.2f)
            .Rotate("Body", {{0, kRest}, {0.3f, {0, 40, 0}}, {0.6f, {0, -40, 0}}, {0.9f, {0, 20, 0}}, {1.2f, kRest}})
            .Rotate("Body/ArmL", {{0, kRest}, {0.3f, {0, 0, 60}}, {0.9f, {0, 0, 60}}, {1.2f, kRest}})
            .Rotate("Body/ArmR", {{0, kRest}, {0.3f, {0, 0, -60}}, {0.9f, {0, 0, -60}}, {1.2f, kRest}})
            .Rotate("Body/Head", {{0, kRest}, {0.3f, {0, 0, 10}}, {0.9f, {0, 0, -10}}, {1.2f, kRest}})
            .Build());

    // Tennis: a forehand with the racket, and the bool that tells the game is on.
    graph.Bool("Tennis");
    graph.Trigger("HitBall");
    // The arm crosses from -70 to 70 around y while its lift stays at 40, which gives a level
    // stroke instead of a blow from above. The racket meets the ball at Swing's 0.45 s, so a ball
    // timed against this move has to allow for that wind-up.
    one_shot("HitBall", "HitBall", Swing("HitBall", {40, -70, -60}, {40, 70, -50}, -20, 30));

    // A jump that the caller moves through the air: crouch and rise, hang, and squash on landing.
    {
        // The end pose is the start pose of "InAir": body raised by 0.04, scale {0.92, 1.1, 0.92},
        // arms at 120, legs at -30 and 20. Keep the two clips in step, or the character twitches
        // at the handover.
        kit::ClipBuilder start("JumpStart", 0.35f);
        start
            .Move("Body",
                  {{0, rig::kBody}, {0.12f, rig::kBody + Vec3{0, -0.06f, 0}}, {0.35f, rig::kBody + Vec3{0, 0.04f, 0}}})
            .Scale("Body", {{0, {1, 1, 1}}, {0.12f, {1.15f, 0.84f, 1.15f}}, {0.35f, {0.92f, 1.1f, 0.92f}}})
            .Rotate("Body/ArmL", {{0, kRest}, {0.35f, {0, 0, 120}}})
            .Rotate("Body/ArmR", {{0, kRest}, {0.35f, {0, 0, -120}}});
        KeyLeg(start, "L", {{0, kRest}, {0.35f, {-30, 0, 0}}});
        KeyLeg(start, "R", {{0, kRest}, {0.35f, {20, 0, 0}}});
        kit::ClipBuilder air("InAir", 0.6f);
        air.Loop()
            .Move("Body", {{0, rig::kBody + Vec3{0, 0.04f, 0}}})
            .Scale("Body", {{0, {0.92f, 1.1f, 0.92f}}, {0.3f, {0.95f, 1.06f, 0.95f}}})
            .Rotate("Body/ArmL", {{0, {0, 0, 120}}, {0.3f, {0, 0, 135}}})
            .Rotate("Body/ArmR", {{0, {0, 0, -120}}, {0.3f, {0, 0, -135}}});
        KeyLeg(air, "L", {{0, {-30, 0, 0}}});
        KeyLeg(air, "R", {{0, {20, 0, 0}}});
        // The clip starts already squashed, at 1.2 wide and 0.8 high, since its trigger belongs to
        // the moment of touching the ground. Its 0.03 s blend is the shortest in this graph; a
        // longer one would soften the impact.
        kit::ClipBuilder land("JumpLand", 0.45f);
        land.Move("Body",
                  {{0, rig::kBody + Vec3{0, -0.07f, 0}}, {0.2f, rig::kBody + Vec3{0, 0.015f, 0}}, {0.45f, rig::kBody}})
            .Scale("Body", {{0, {1.2f, 0.8f, 1.2f}}, {0.2f, {0.96f, 1.05f, 0.96f}}, {0.45f, {1, 1, 1}}})
            .Rotate("Body/ArmL", {{0, {0, 0, 50}}, {0.45f, kRest}})
            .Rotate("Body/ArmR", {{0, {0, 0, -50}}, {0.45f, kRest}});
        // "InAir" loops with no timed exit, so a jump may last as long as the caller likes. The
        // caller must fire "JumpLand" when the ground is reached, or interrupt the jump with
        // another trigger; otherwise the character goes on hanging.
        base.State("JumpStart", start.Build())
            .State("InAir", air.Build())
            .State("JumpLand", land.Build())
            .FromAny("JumpStart", {Condition::Trigger("JumpStart")}, 0.05f)
            .After("JumpStart", "InAir", 0.1f)
            .FromAny("JumpLand", {Condition::Trigger("JumpLand")}, 0.03f)
            .After("JumpLand", "Idle", 0.15f);
    }
    {
        // The hips sink to between 0.13 and 0.14 and the legs point forward at 85 degrees. The
        // small rise at 0.6 s is the breathing; arms and legs have one key each and stay still.
        kit::ClipBuilder sit("Sit", 1.2f);
        sit.Loop()
            .Move("Body", {{0, rig::kBody + Vec3{0, -0.12f, 0}}, {0.6f, rig::kBody + Vec3{0, -0.11f, 0}}})
            .Rotate("Body/ArmL", {{0, {30, 0, 10}}})
            .Rotate("Body/ArmR", {{0, {30, 0, -10}}});
        KeyLeg(sit, "L", {{0, {85, 0, 0}}});
        KeyLeg(sit, "R", {{0, {85, 0, 0}}});
        base.State("Sit", sit.Build())
            .FromAny("Sit", {Condition::Trigger("Sit")}, 0.15f)
            .When("Sit", "Idle", {Condition::Trigger("Interrupt")}, 0.2f)
            .When("Sit", "JumpStart", {Condition::Trigger("JumpStart")}, 0.05f);
    }
    {
        // Astride the jet ski or the pony, hands on the bars, leaning into the turn that "Angle" gives (above 0 to
        // the left); "QuickJump" gets off.
        graph.Trigger("SitOnBike").Float("Angle");
        // The three riding poses differ in nothing but the roll of "Body", so a blend between them
        // tilts the rider as a whole while hands and legs keep their place.
        const auto ride = [](const char* name, float lean) {
            kit::ClipBuilder clip(name, 1.2f);
            clip.Loop()
                .Move("Body", {{0, rig::kBody + Vec3{0, -0.12f, 0}},
                               {0.6f, rig::kBody + Vec3{0, -0.1f, 0}},
                               {1.2f, rig::kBody + Vec3{0, -0.12f, 0}}})
                .Rotate("Body", {{0, {8, 0, lean}}})
                .Rotate("Body/ArmL", {{0, {70, 0, 8}}})
                .Rotate("Body/ArmR", {{0, {70, 0, -8}}});
            KeyLeg(clip, "L", {{0, {80, 0, 12}}});
            KeyLeg(clip, "R", {{0, {80, 0, -12}}});
            return clip.Build();
        };
        // The thresholds differ for entering and leaving, so that an angle hovering near the limit
        // does not make the rider flicker. At 0.25 an upright rider stays upright, since that is
        // not above 0.3, and one leaning left keeps leaning, since it is not below 0.2. There is
        // no direct way from one lean to the other: swinging from 0.5 to -0.5 passes through
        // "SitOnBike".
        base.State("SitOnBike", ride("SitOnBike", 0))
            .State("RideLeanLeft", ride("RideLeanLeft", -14))
            .State("RideLeanRight", ride("RideLeanRight", 14))
            .FromAny("SitOnBike", {Condition::Trigger("SitOnBike")}, 0.1f)
            .When("SitOnBike", "RideLeanLeft", {Condition::Greater("Angle", 0.3f)}, 0.25f)
            .When("SitOnBike", "RideLeanRight", {Condition::Less("Angle", -0.3f)}, 0.25f)
            .When("RideLeanLeft", "SitOnBike", {Condition::Less("Angle", 0.2f)}, 0.25f)
            .When("RideLeanRight", "SitOnBike", {Condition::Greater("Angle", -0.2f)}, 0.25f);
        // Each riding state gets its own exit, so that an interrupt in the middle of a lean blends
        // straight to "Idle" over 0.2 s without straightening up first.
        for (const char* state : {"SitOnBike", "RideLeanLeft", "RideLeanRight"})
            base.When(state, "Idle", {Condition::Trigger("Interrupt")}, 0.2f);
    }
    // Carrying: "Pickup" bends down and lifts; the item is held in front until thrown or dropped.
    base.State("Pickup", Move("Pickup", 0.5f)
                             .Rotate("Body", {{0, kRest}, {0.2f, {25, 0, 0}}, {0.5f, kRest}})
                             .Rotate("Body/ArmL", {{0, kRest}, {0.2f, {60, 0, 0}}, {0.5f, {95, 0, -6}}})
                             .Rotate("Body/ArmR", {{0, kRest}, {0.2f, {60, 0, 0}}, {0.5f, {95, 0, 6}}})
                             .Build())
        .State("IdleWithItem", CarryClip("IdleWithItem", false))
        .State("WalkWithItem", CarryClip("WalkWithItem", true))
        .State("Throw",
               Move("Throw", 0.6f)
                   .Rotate("Body/ArmL", {{0, {95, 0, -6}}, {0.15f, {150, 0, -6}}, {0.3f, {60, 0, 0}}, {0.6f, kRest}})
                   .Rotate("Body/ArmR", {{0, {95, 0, 6}}, {0.15f, {150, 0, 6}}, {0.3f, {60, 0, 0}}, {0.6f, kRest}})
                   .Rotate("Body", {{0, kRest}, {0.15f, {-10, 0, 0}}, {0.3f, {10, 0, 0}}, {0.6f, kRest}})
                   .Build())
        .FromAny("Pickup", {Condition::Trigger("Pickup")}, 0.08f)
        .After("Pickup", "IdleWithItem", 0.1f)
        .When("IdleWithItem", "WalkWithItem", {Condition::Greater("Speed", kWalkSpeed)}, 0.15f)
        .When("WalkWithItem", "IdleWithItem", {Condition::Less("Speed", kWalkSpeed)}, 0.2f)
        .FromAny("Throw", {Condition::Trigger("Throw")}, 0.05f)
        .After("Throw", "Idle", 0.15f)
        .FromAny("Idle", {Condition::Trigger("Interrupt")}, 0.15f);
    // Friends wave while the game holds "Waving".
    graph.Layer("Wave", {"Body/ArmR"})
        .State("Still", nullptr)
        .State("Waving", WaveClip("Waving", true))
        .When("Still", "Waving", {Condition::Bool("Waving")}, 0.2f)
        .When("Waving", "Still", {Condition::Bool("Waving", false)}, 0.2f);
    // Townsfolk and friends nod while the game holds "Talking", a hand going with the words, over whatever the body
    // does.
    graph.Bool("Talking");
    // First and last keys are equal on both tracks, so the loop closes without a jump. The arm's
    // are at 10 degrees, not at rest, and the layer's blend covers that difference when talking
    // starts.
    kit::ClipBuilder talk("Talking", 1.1f);
    talk.Loop()
        .Rotate("Body/Head",
                {{0, {0, 0, 0}}, {0.25f, {8, 0, 4}}, {0.55f, {-3, 0, -3}}, {0.8f, {6, 0, 2}}, {1.1f, {0, 0, 0}}})
        .Rotate(
            "Body/ArmL",
            {{0, {0, 0, 10}}, {0.3f, {-40, 0, 35}}, {0.6f, {-25, 0, 20}}, {0.85f, {-45, 0, 40}}, {1.1f, {0, 0, 10}}});
    // The layer names the head and the left arm, while "Wave" names the right arm, so a friend can
    // talk and wave at once without the two layers competing for a part. "Still" has no clip and
    // adds no movement of its own. Another part keyed in the talk clip would have to be listed
    // here too.
    graph.Layer("Talk", {"Body/Head", "Body/ArmL"})
        .State("Still", nullptr)
        .State("Talking", talk.Build())
        .When("Still", "Talking", {Condition::Bool("Talking")}, 0.2f)
        .When("Talking", "Still", {Condition::Bool("Talking", false)}, 0.25f);
    return graph;
}

// The local static is built on the first call, and later calls return the same graph, so adding
// another character does not build all these clips again.
GraphRef PlayerGraphRef() {
    static const GraphRef graph = PlayerGraph().Build();
    return graph;
}

Object& AddPlayerCharacter(Object& root, int skin) { return AddCharacter(root, SkinLook(skin), PlayerGraphRef()); }

namespace {

// Each character in the picture holds a different tool, to see them all in the hand.
void BuildShowcase(Object& root, int skin) {
    // A character looks along its object's +z, so the half turn makes it look along -z in the
    // picture.
    root.SetLocalEuler({0, 180, 0});
    AddPlayerCharacter(root, skin);
    // The tools are added hidden, so this must come after AddPlayerCharacter, which makes the hand
    // they hang in. The remainder wraps round the five entries of kTools: skin 4 holds "Net", skin
    // 5 starts again with "Axe", and skin 8 gets "Racket". Change the 5 if a tool is added.
    root.Find(std::string("Body/ArmR/HandR/") + rig::kTools[skin % 5])->SetActive(true);
}

void BuildLineUp(Object& root) {
    // The spacing centres nine skins on the origin: skin 0 stands at -2.4, skin 4 at 0 and skin 8
    // at 2.4. With another count the row runs off centre unless the start moves as well.
    for (int skin = 0; skin < kSkinCount; ++skin) {
        // Each character needs a child object of its own to carry its place in the row and its
        // half turn.
        Object& one = root.AddChild(std::string(kSkinNames[skin]), {-2.4f + 0.6f * static_cast<float>(skin), 0, 0});
        one.SetLocalEuler({0, 180, 0});
        AddPlayerCharacter(one, skin);
    }
}

// Held at a moment of a move, to see that it reads: the blow's wind-up, the catch's reach.
void BuildPose(Object& root, int skin, const char* tool, const char* state, float at) {
    root.SetLocalEuler({0, 180, 0});
    AddPlayerCharacter(root, skin);
    root.Find(std::string("Body/ArmR/HandR/") + tool)->SetActive(true);
    Animator& animator = *root.Get<Animator>();
    // Play jumps straight to the state without a trigger or a blend, so the name must be the
    // state's. Setting the speed to 0 afterwards keeps the animator from moving on from that
    // moment.
    animator.Play(state, 0, at);
    animator.speed = 0;
}

// The rows tie a picture's name to a skin number by hand, so renumbering the cases in SkinLook
// means changing them here. In the pose rows, the tool must be one of rig::kTools and the state
// one that PlayerGraph adds; both are plain strings, looked up when the picture is built.
const kit::ShowcaseModel kCharacterShowcases[] = {
    {"character-pose-mining", [](Object& root) { BuildPose(root, 2, "Pickaxe", "Mining", 0.38f); }},
    {"character-pose-chopping", [](Object& root) { BuildPose(root, 0, "Axe", "CuttingTree", 0.52f); }},
    {"character-pose-catching", [](Object& root) { BuildPose(root, 7, "Net", "Catch", 0.52f); }},
    {"character-pose-carrying", [](Object& root) { BuildPose(root, 4, "Racket", "WalkWithItem", 0.2f); }},
    {"character-ginger", [](Object& root) { BuildShowcase(root, 0); }},
    {"character-blue", [](Object& root) { BuildShowcase(root, 1); }},
    {"character-dark", [](Object& root) { BuildShowcase(root, 2); }},
    {"character-catticorn", [](Object& root) { BuildShowcase(root, 3); }},
    {"character-boy", [](Object& root) { BuildShowcase(root, 4); }},
    {"character-waldo", [](Object& root) { BuildShowcase(root, 5); }},
    {"character-poppy", [](Object& root) { BuildShowcase(root, 6); }},
    {"character-girl", [](Object& root) { BuildShowcase(root, 7); }},
    {"character-robot", [](Object& root) { BuildShowcase(root, 8); }},
    {"characters-line-up", BuildLineUp},
};

}  // namespace

}  // namespace models
