#include "content/models/car_models.h"

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

kit::Model MakeKart() {
    kit::Model m("Kart", 11);
    m.crook = 0.006f;
    kit::PartBuilder& body = m.Part("Body");
    // The tub, its round nose and the bumpers, in the car's own red with a yellow trim.
    body.Box({1.36f, 0.42f, 2.3f}, 0.18f).At({0, 0.58f, 0.05f}).Color(p::kRed);
    body.Ellipsoid({0.68f, 0.3f, 0.5f}, 14).At({0, 0.66f, -0.98f}).Color(p::kRed);
    body.Box({1.56f, 0.2f, 0.26f}, 0.1f).At({0, 0.44f, -1.32f}).Color(p::kYellow);
    body.Box({1.56f, 0.2f, 0.26f}, 0.1f).At({0, 0.44f, 1.28f}).Color(p::kYellow);
    body.Box({0.2f, 0.16f, 1.5f}, 0.07f).At({-0.7f, 0.5f, 0}).Color(p::kYellow);
    body.Box({0.2f, 0.16f, 1.5f}, 0.07f).At({0.7f, 0.5f, 0}).Color(p::kYellow);
    // Big friendly headlights.
    for (float x : {-0.4f, 0.4f}) {
        body.Ball(0.15f, 10).At({x, 0.76f, -1.3f}).Color(p::kHighlight);
        body.Ball(0.08f, 8).At({x, 0.77f, -1.42f}).Color(p::kInk);
    }
    // The seat, a white stripe and the number disc on the nose.
    body.Box({0.84f, 0.22f, 0.7f}, 0.1f).At({0, 0.82f, 0.35f}).Color(p::kBlue);
    body.Box({0.84f, 0.72f, 0.2f}, 0.1f).At({0, 1.12f, 0.72f}).Turn({-12, 0, 0}).Color(p::kBlue);
    body.Box({0.28f, 0.05f, 1.1f}, 0.02f).At({0, 0.97f, -0.65f}).Turn({8, 0, 0}).Color(p::kCream);
    // Spoiler on two posts, and twin exhausts.
    body.Box({1.44f, 0.08f, 0.4f}, 0.04f).At({0, 1.42f, 1.12f}).Color(p::kYellow);
    for (float x : {-0.6f, 0.6f}) {
        body.Box({0.09f, 0.5f, 0.12f}, 0.03f).At({x, 1.12f, 1.1f}).Color(p::kInk);
        body.Capsule(0.08f, 0.4f, 8).At({x * 0.55f, 0.52f, 1.45f}).Turn({90, 0, 0}).Color(p::kStoneDark);
    }
    body.SolidBox({0, 0.72f, 0}, {1.4f, 0.56f, 2.6f});

    kit::PartBuilder& wheel = m.Part("Body/SteeringWheel").Pivot({0, 1.14f, -0.2f});
    wheel.Torus(0.16f, 0.035f, 12, 6).At({0, 1.14f, -0.2f}).Turn({-60, 0, 0}).Color(p::kInk);
    wheel.Box({0.04f, 0.04f, 0.26f}, 0.015f).At({0, 1.14f, -0.2f}).Turn({30, 0, 0}).Color(p::kInk);
    body.Box({0.07f, 0.07f, 0.42f}, 0.03f).At({0, 1.02f, -0.38f}).Turn({-35, 0, 0}).Color(p::kStoneDark);
    m.Part("Body/Seat").Pivot({0, 0.93f, 0.35f});

    for (int i = 0; i < 4; ++i) {
        const Vec3 hub = KartHub(i);
        // Capped on both faces: the car turns its wheels round to match its own frame.
        kit::PartBuilder& part = m.Part(kKartWheels[i]).Pivot(hub);
        part.Torus(0.25f, 0.13f, 16, 8).At(hub).Turn({0, 0, 90}).Color(p::kInk);
        part.Ellipsoid({0.16f, 0.17f, 0.17f}, 10).At(hub).Color(p::kYellow);
        for (float out : {-1.f, 1.f}) part.Ball(0.05f, 6).At(hub + Vec3{out * 0.15f, 0, 0}).Color(p::kOrange);
    }
    return m;
}

void BuildKart(Object& root) { kit::AddModel(root, Kart()); }

const kit::ShowcaseModel kShowcase{"kart", BuildKart};

}  // namespace

Vec3 KartHub(int wheel) {
    // Facing -z, the car's left is +x.
    const float x = wheel % 2 == 0 ? 0.8f : -0.8f;
    const float z = wheel < 2 ? -0.82f : 0.86f;
    return {x, kKartWheelRadius, z};
}

const kit::Model& Kart() {
    static const kit::Model model = MakeKart();
    return model;
}

}  // namespace models
