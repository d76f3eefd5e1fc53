// The notice board at the square's north-east corner, with the town's poster of its kite day. The poster is also a
// surface where an in-game ad may be drawn: it registers as one, and keeps showing the poster while nothing draws.

#include <memory>
#include <tuple>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/scenes/town/town.h"
#include "engine/physics/collider.h"
#include "sdk/ads/in_game/in_game_ad_unit.h"

namespace content::town {

namespace {

namespace p = kit::palette;
using namespace engine;

constexpr Spot kBoard{{-3.6f, 0, 10.6f}, -20};
constexpr Vec3 kPosterAt{0, 1.3f, -0.09f};  // the poster's middle, on the board's face
constexpr Vec2 kPosterSize{1.2f, 0.9f};

const kit::Model& NoticeBoard() {
    static const kit::Model model = [] {
        kit::Model m("NoticeBoard", 92);
        kit::PartBuilder& board = m.Part("").SolidBox({0, 1, 0}, {1.7f, 2, 0.3f});
        for (const float x : {-0.75f, 0.75f}) board.Box({0.14f, 1.95f, 0.14f}, 0.05f).At({x, 0.98f, 0}).Color(p::kBark);
        board.Box({1.5f, 1.1f, 0.1f}, 0.04f).At({0, 1.3f, 0}).Color(p::kWood);
        for (const float y : {0.72f, 1.88f}) {
            board.Box({1.6f, 0.1f, 0.14f}, 0.04f).At({0, y, 0}).Color(p::Shade(p::kWood, 0.15f));
        }
        // A little roof keeps the rain off the poster.
        for (const float side : {-1.f, 1.f}) {
            board.Box({0.95f, 0.07f, 0.36f}, 0.03f)
                .At({side * 0.42f, 2.05f, 0})
                .Turn({0, 0, -side * 18})
                .Color(p::kRoofRed);
        }
        board.Ball(0.07f, 6).At({0, 2.2f, 0}).Color(p::kYellow);
        return m;
    }();
    return model;
}

// The kite day: a red kite with a bowed tail over green hills, a white cloud and the sun, on cream paper.
const kit::Model& Poster() {
    static const kit::Model model = [] {
        kit::Model m("Poster", 93);
        m.LieFlat();
        kit::PartBuilder& poster = m.Part("");
        const auto layer = [&](float depth) { return -0.012f * depth; };  // towards the viewer, layer by layer
        poster.Box({kPosterSize.x, kPosterSize.y, 0.02f}, 0.01f).Color(p::kCream).NoShadows();
        poster.Box({1.08f, 0.62f, 0.01f}, 0.01f).At({0, 0.08f, layer(1)}).Color(p::kSky).NoShadows();
        for (const auto& [x, width, color] :
             {std::tuple{-0.28f, 0.34f, p::kLeafLight}, std::tuple{0.26f, 0.3f, p::kGrass}}) {
            poster.Ellipsoid({width, 0.16f, 0.01f}, 14).At({x, -0.2f, layer(2)}).Color(color).NoShadows();
        }
        // The paper's edge hides the hills' lower halves.
        poster.Box({1.08f, 0.1f, 0.01f}, 0.01f).At({0, -0.3f, layer(3)}).Color(p::kGrass).NoShadows();
        poster.Ball(0.09f, 12).At({0.38f, 0.26f, layer(2)}).Scale({1, 1, 0.1f}).Color(p::kYellow).NoShadows();
        for (const float x : {-0.36f, -0.28f, -0.2f}) {
            poster.Ball(0.055f, 10).At({x, 0.28f, layer(2)}).Scale({1, 0.8f, 0.1f}).Color(p::kHighlight).NoShadows();
        }
        poster.Box({0.2f, 0.2f, 0.01f}, 0.01f).At({0.05f, 0.2f, layer(3)}).Turn({0, 0, 45}).Color(p::kRed).NoShadows();
        poster.Box({0.25f, 0.015f, 0.01f}, 0.005f).At({0.05f, 0.2f, layer(4)}).Color(p::kYellow).NoShadows();
        for (int bow = 0; bow < 4; ++bow) {
            const float t = static_cast<float>(bow);
            poster.Ball(0.03f, 8)
                .At({0.03f - 0.06f * t, 0.03f - 0.06f * t + 0.015f * t * t, layer(3)})
                .Scale({1.3f, 0.8f, 0.1f})
                .Color(bow % 2 ? p::kYellow : p::kBlue)
                .NoShadows();
        }
        // A red band along the bottom, where the notice gives the day.
        poster.Box({1.08f, 0.12f, 0.01f}, 0.01f).At({0, -0.36f, layer(4)}).Color(p::kRoofRed).NoShadows();
        return m;
    }();
    return model;
}

void ShowNoticeBoard(Object& root) {
    kit::AddModel(root, NoticeBoard());
    Object& poster = root.AddChild("Poster", kPosterAt);
    kit::AddModel(poster, Poster());
}

const kit::ShowcaseModel kNoticeBoardShowcase{"notice-board", ShowNoticeBoard};

}  // namespace

void BuildNoticeBoard() {
    Object& board = Place(NoticeBoard(), "NoticeBoard", kBoard);
    // Deep enough to hold the cells it stands on.
    AddBlocker("NoticeBoardZone", kBlocking, kBoard.position + Vec3{0, 1, 0}, {1.7f, 2, 1.2f});
    BuildObject(
        "AdSurface",
        [](Object& surface) {
            surface.SetLocalPosition(kPosterAt);
            Object& poster = surface.AddChild("Poster");
            kit::AddModel(poster, Poster());
            auto& references = poster.Add<Kestrune::PlaceholderReferences>();
            references.autoUpdateCollider = false;
            surface.Add<BoxCollider>().size = {kPosterSize.x, kPosterSize.y, 0.05f};
            auto& unit = surface.Add<Kestrune::InGameAdUnit>();
            unit.config =
                std::make_shared<const Kestrune::InGameAds::InGameAdUnitConfig>(Kestrune::InGameAds::InGameAdUnitConfig{
                    .renderType = Kestrune::InGameAds::RenderType::Banner, .aspectRatio = {4, 3}});
            // Nothing here draws in-game ads, so the poster stays.
            unit.deactivatePlaceholderRendererOnAwake = false;
            unit.placeholder = poster;
            surface.Add<Kestrune::InGameAdUnitClickHandler>();
        },
        board);
}

}  // namespace content::town
