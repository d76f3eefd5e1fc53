#include "content/models/character_rig.h"

#include <cmath>
#include <vector>

#include "content/kit/particles/footsteps.h"
#include "content/kit/showcase.h"
#include "engine/animation/animator.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

void AddHair(kit::Model& m, const CharacterLook& look) {
    kit::PartBuilder& head = m.Part("Body/Head");
    // A cap over the crown and back that leaves the face clear.
    head.Ellipsoid({0.27f, 0.21f, 0.26f}).At({0, 0.855f, 0.045f}).Color(look.hair_color);
    switch (look.hair) {
        case Hair::Tuft:
            head.Bent(0.16f, 70, 0.05f, 0.015f, 6).At({0.01f, 1.02f, 0}).Turn({0, 90, 0}).Color(look.hair_color);
            break;
        case Hair::Bob: head.Ellipsoid({0.29f, 0.2f, 0.27f}).At({0, 0.74f, 0.07f}).Color(look.hair_color); break;
        case Hair::Bun: head.Ball(0.1f, 10).At({0, 1.07f, 0.08f}).Color(look.hair_color); break;
    }
    // A fringe of three lumps across the forehead.
    // A fringe: one wavy lump across the forehead, swept a little to the side.
    head.Blob({0.2f, 0.075f, 0.09f}, 0.2f, 10).At({0.02f, 0.925f, -0.165f}).Turn({-25, 0, -8}).Color(look.hair_color);
}

void AddEars(kit::Model& m, const CharacterLook& look) {
    kit::PartBuilder& head = m.Part("Body/Head");
    for (float side : {-1.f, 1.f}) {
        switch (look.ears) {
            case Ears::None:
                head.Ellipsoid({0.04f, 0.06f, 0.035f}, 8).At({side * 0.25f, 0.75f, 0}).Color(look.skin);
                break;
            case Ears::Round:
                head.Ellipsoid({0.09f, 0.09f, 0.045f}, 10).At({side * 0.2f, 0.98f, 0.03f}).Color(look.hair_color);
                head.Ellipsoid({0.05f, 0.05f, 0.02f}, 8).At({side * 0.2f, 0.98f, -0.005f}).Color(p::kCheek);
                break;
            case Ears::Long:
                head.Capsule(0.055f, 0.32f, 8)
                    .At({side * 0.1f, 0.92f, 0.05f})
                    .Turn({0, 0, -side * 12})
                    .Color(look.hair_color);
                break;
        }
    }
}

}  // namespace

kit::Model CharacterModel(const CharacterLook& look) {
    kit::Model m(look.name, 11);
    m.ground_fade = 0.12f;
    m.crook = 0.002f;
    m.tilt = 0.5f;
    const float belly = look.belly;

    kit::PartBuilder& body = m.Part("Body").Pivot(rig::kBody);
    body.Ellipsoid({0.16f * belly, 0.17f, 0.14f * belly}, 10).At({0, 0.4f, 0}).Color(look.shirt);
    body.Ellipsoid({0.15f * belly, 0.1f, 0.13f * belly}, 10).At({0, 0.27f, 0}).Color(look.trousers);

    kit::PartBuilder& head = m.Part("Body/Head").Pivot(rig::kBody + rig::kHead);
    head.Ball(0.25f, 14).At({0, 0.76f, 0}).Color(look.skin);
    head.Ball(0.026f, 8).At({0, 0.715f, -0.245f}).Color(p::Shade(look.skin, 0.1f));
    for (float side : {-1.f, 1.f}) {
        head.Ellipsoid({0.045f, 0.03f, 0.02f}, 6).At({side * 0.145f, 0.695f, -0.2f}).Color(p::kCheek);
    }
    // A smile: a short tube bent upwards at both ends.
    std::vector<Vec3> smile;
    for (int i = 0; i <= 4; ++i) {
        const float x = -0.055f + 0.0275f * static_cast<float>(i);
        smile.push_back({x, 0.648f + 220 * x * x * x * x + 2.5f * x * x, -0.236f + 1.2f * x * x});
    }
    head.Tube(smile, 0.012f, 0.012f, 4).Color(p::Shade(p::kRed, 0.4f));
    AddHair(m, look);
    AddEars(m, look);
    if (look.hat == Hat::Cap) {
        head.Ellipsoid({0.265f, 0.15f, 0.265f}).At({0, 0.9f, 0.01f}).Color(look.hat_color);
        head.Ellipsoid({0.16f, 0.02f, 0.13f}, 10).At({0, 0.89f, -0.25f}).Color(look.hat_color);
        head.Ball(0.035f, 6).At({0, 1.04f, 0.01f}).Color(p::kRed);
    }

    kit::PartBuilder& eyes = m.Part("Body/Head/Eyes").Pivot(rig::kBody + rig::kHead + rig::kEyes);
    for (float side : {-1.f, 1.f}) {
        eyes.Ellipsoid({0.048f, 0.064f, 0.03f}, 8).At({side * 0.085f, 0.79f, -0.222f}).Color(p::kInk);
        eyes.Ball(0.017f, 6).At({side * 0.085f + 0.017f, 0.81f, -0.248f}).Color(p::kHighlight);
    }
    eyes.Unbaked();

    for (float side : {1.f, -1.f}) {
        const std::string arm = side > 0 ? "Body/ArmL" : "Body/ArmR";
        const Vec3 shoulder{side * 0.15f * belly, 0.49f, 0};
        const Vec3 path[] = {shoulder, shoulder + Vec3{side * 0.06f, -0.1f, 0},
                             shoulder + Vec3{side * 0.08f, -0.17f, 0}};
        kit::PartBuilder& part = m.Part(arm).Pivot(shoulder);
        part.Tube(path, 0.05f, 0.045f, 7).Color(look.shirt);
        part.Ball(0.055f, 8).At(shoulder + Vec3{side * 0.085f, -0.21f, 0}).Color(look.skin);

        const std::string leg = side > 0 ? "Body/LegL" : "Body/LegR";
        const Vec3 hip{side * 0.075f * belly, 0.24f, 0};
        kit::PartBuilder& legs = m.Part(leg).Pivot(hip);
        legs.Capsule(0.06f, 0.2f, 8).At(hip + Vec3{0, -0.19f, 0}).Color(look.trousers);
        legs.Ellipsoid({0.068f, 0.05f, 0.095f}, 8).At(hip + Vec3{0, -0.19f, -0.03f}).Color(look.shoes);
    }
    m.Part("Body/ArmR/HandR").Pivot({-0.15f * belly - 0.085f, 0.28f, -0.02f});
    return m;
}

ClipRef IdleClip() {
    static const ClipRef clip = kit::ClipBuilder("Idle", 2.4f)
                                    .Loop()
                                    .Move("Body", {{0, rig::kBody}, {1.2f, rig::kBody + Vec3{0, 0.012f, 0}}})
                                    .Scale("Body", {{0, {1, 1, 1}}, {1.2f, {1.025f, 0.985f, 1.025f}}})
                                    .Rotate("Body/Head", {{0, {0, 0, 0}}, {0.8f, {3, 0, 2}}, {1.8f, {-1, 0, -2}}})
                                    .Rotate("Body/ArmL", {{0, {0, 0, 4}}, {1.2f, {0, 0, 8}}})
                                    .Rotate("Body/ArmR", {{0, {0, 0, -4}}, {1.2f, {0, 0, -8}}})
                                    .Build();
    return clip;
}

ClipRef WalkClip() {
    const Vec3 up = rig::kBody + Vec3{0, 0.05f, 0};
    static const ClipRef clip = kit::ClipBuilder("Walk", 0.56f)
                                    .Loop()
                                    .Move("Body", {{0, rig::kBody}, {0.14f, up}, {0.28f, rig::kBody}, {0.42f, up}})
                                    .Rotate("Body", {{0, {4, 0, -4}}, {0.28f, {4, 0, 4}}})
                                    .Rotate("Body/Head", {{0, {-3, 0, 3}}, {0.28f, {-3, 0, -3}}})
                                    .Rotate("Body/LegL", {{0, {-30, 0, 0}}, {0.28f, {30, 0, 0}}})
                                    .Rotate("Body/LegR", {{0, {30, 0, 0}}, {0.28f, {-30, 0, 0}}})
                                    .Rotate("Body/ArmL", {{0, {28, 0, 8}}, {0.28f, {-28, 0, 8}}})
                                    .Rotate("Body/ArmR", {{0, {-28, 0, -8}}, {0.28f, {28, 0, -8}}})
                                    .Event(0, "Step")
                                    .Event(0.28f, "Step")
                                    .Build();
    return clip;
}

ClipRef BlinkClip() {
    static const ClipRef clip =
        kit::ClipBuilder("Blink", 0.2f)
            .Scale("Body/Head/Eyes", {{0, {1, 1, 1}}, {0.08f, {1.1f, 0.1f, 1}}, {0.2f, {1, 1, 1}}})
            .Build();
    return clip;
}

kit::GraphBuilder CharacterGraph() {
    kit::GraphBuilder graph;
    graph.Float("Speed").Trigger("Blink");
    graph.Layer("Base")
        .State("Idle", IdleClip())
        .State("Walk", WalkClip())
        .When("Idle", "Walk", {Condition::Greater("Speed", kWalkSpeed)}, 0.15f)
        .When("Walk", "Idle", {Condition::Less("Speed", kWalkSpeed)}, 0.2f);
    graph.Layer("Face", {"Body/Head/Eyes"})
        .State("Open", nullptr)
        .State("Blink", BlinkClip())
        .After("Open", "Blink", 0.02f, 3.2f)
        .After("Blink", "Open", 0.02f)
        .FromAny("Blink", {Condition::Trigger("Blink")}, 0.02f);
    return graph;
}

Object& AddCharacter(Object& root, const CharacterLook& look) {
    kit::AddModel(root, CharacterModel(look));
    static const GraphRef graph = CharacterGraph().Build();
    kit::AddAnimator(root, graph);
    root.Add<kit::Footsteps>();
    return root;
}

CharacterLook Pip() {
    return {.name = "Pip",
            .skin = p::kSkinMedium,
            .hair_color = p::kHairBrown,
            .shirt = p::kOrange,
            .trousers = p::kBlue,
            .shoes = p::kRed,
            .hair = Hair::Tuft};
}

namespace {

// Another look on the same rig, to keep the rig honest about silhouettes; not yet one of the town's.
CharacterLook Bunny() {
    return {.name = "Bunny",
            .skin = p::kSkinLight,
            .hair_color = p::kCream,
            .shirt = p::kPink,
            .trousers = p::kPurple,
            .shoes = p::kYellow,
            .hair = Hair::Bob,
            .ears = Ears::Long,
            .belly = 1.25f};
}

void BuildWalkingPip(Object& root) {
    AddCharacter(root, Pip());
    Animator& animator = *root.Get<Animator>();
    animator.SetFloat("Speed", 1);
    // Caught in mid-stride, where the legs are furthest apart.
    animator.Play("Walk", 0, 0.05f);
}

const kit::ShowcaseModel kShowcases[] = {
    {"character-pip", [](Object& root) { AddCharacter(root, Pip()); }},
    {"character-pip-walking", BuildWalkingPip},
    {"character-bunny", [](Object& root) { AddCharacter(root, Bunny()); }},
};

}  // namespace

}  // namespace models
