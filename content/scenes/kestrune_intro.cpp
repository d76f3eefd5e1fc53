// Scene 0: the publisher's intro. A pebble-and-brook logo pops in with a chime, while the first game scene loads
// behind it; the entry object and the SDK's scene-placed services start here and live on.

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/kit/synth/sound_library.h"
#include "content/screens/game_links.h"
#include "content/screens/ui_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/bridge/orva_ads.h"
#include "sdk/ads/test_ads/test_ads_controller.h"
#include "sdk/analytics/firebase/firebase_wrapper.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/analytics/singular/singular_wrapper.h"
#include "sdk/core/deeplinks/deep_linking_manager.h"
#include "sdk/core/entry/kestrune.h"
#include "sdk/core/entry/loader.h"
#include "sdk/core/entry/progress_bar.h"
#include "sdk/core/files/file_wrapper.h"
#include "sdk/core/tools/orva_tools.h"

namespace content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr float kIntroSeconds = 1.4f;

// A sand-coloured pebble with a brook running across it and a leaf on top, drawn once.
std::shared_ptr<engine::Texture> LogoTexture() {
    static std::weak_ptr<engine::Texture> kept;
    if (auto texture = kept.lock()) return texture;
    constexpr int kSize = 256;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize);
    const Color sand = ui::kSand, shade = ui::kSandShade, brook = ui::kBrook, foam = ui::kFoam, leaf = ui::kLeaf;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize * 2 - 1, v = (y + 0.5f) / kSize * 2 - 1;
            // The pebble: a squashed, slightly tilted ellipse with soft edges.
            const float pebble = (u * u) / 0.86f + ((v + 0.08f) - 0.12f * u) * ((v + 0.08f) - 0.12f * u) / 0.52f;
            // The leaf: a small ellipse above the pebble's top.
            const float lu = u - 0.22f, lv = v - 0.66f;
            const float leaf_shape = (lu + lv) * (lu + lv) / 0.05f + (lu - lv) * (lu - lv) / 0.012f;
            Color color{0, 0, 0, 0};
            if (pebble < 1) {
                // Lit from the top left: the rim and the lower right fall softly into shade.
                const float shading = std::clamp((pebble - 0.6f) * 2.2f + (u - v) * 0.25f, 0.f, 1.f);
                color = engine::Lerp(sand, shade, shading);
                const float wave = 0.1f * std::sin(u * 5.2f) - 0.1f;
                const float off = std::fabs(v - wave);
                if (off < 0.11f) color = off < 0.085f ? brook : foam;
                color.a = std::min(1.f, (1 - pebble) * 40);
            } else if (leaf_shape < 1) {
                color = leaf;
            }
            texture->SetPixel(x, y, color);
        }
    }
    texture->MarkChanged();
    kept = texture;
    return texture;
}

// Bright at the top, paler towards the ground.
std::shared_ptr<engine::Texture> SkyTexture() {
    static std::weak_ptr<engine::Texture> kept;
    if (auto texture = kept.lock()) return texture;
    constexpr int kHeight = 64;
    auto texture = std::make_shared<engine::Texture>(1, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        texture->SetPixel(0, y, engine::Lerp(ui::kFoam, ui::kSky, static_cast<float>(y) / (kHeight - 1)));
    }
    texture->MarkChanged();
    kept = texture;
    return texture;
}

engine::GraphRef IntroGraph() {
    auto clip = std::make_shared<engine::Clip>("LogoIntro");
    // Pops in with overshoot, then the name rises in.
    clip->Scale("Logo/Emblem", engine::Curve::Smooth({{0, 0.2f}, {0.35f, 1.15f}, {0.55f, 0.95f}, {0.7f, 1}}),
                engine::Curve::Smooth({{0, 0.2f}, {0.35f, 1.15f}, {0.55f, 0.95f}, {0.7f, 1}}), {});
    clip->Scale("Logo/Orva", engine::Curve::Smooth({{0, 0}, {0.45f, 0}, {0.8f, 1.08f}, {1, 1}}),
                engine::Curve::Smooth({{0, 0}, {0.45f, 0}, {0.8f, 1.08f}, {1, 1}}), {});
    clip->SetLength(kIntroSeconds);
    clip->Event({.time = 0.05f, .function = "PlayIntroSound"});
    auto hold = std::make_shared<engine::Clip>("LogoHold", engine::ClipWrap::Loop);
    hold->SetLength(1);
    return std::make_shared<const engine::AnimatorGraph>(engine::AnimatorGraph{
        .layers = {{
            .states = {{.name = "logo_intro",
                        .clip = clip,
                        .transitions = {{.to = "logo_hold", .exit_time = 1, .duration = 0}}},
                       {.name = "logo_hold", .clip = hold}},
        }},
    });
}

// The SDK's objects that the first scene holds: the entry component, the file wrapper, the tools bridge, the
// deep-link router and the analytics services.
void BuildServices(Object& entry) {
    entry.Add<Kestrune::Kestrune>();
    // Taps must not reach the game while an ad is on screen.
    Object& overlay = entry.AddChild(std::string(Kestrune::Kestrune::AD_OVERLAY_NAME));
    overlay.Add<engine::Canvas>().SetScreen({.sort_order = 900});
    overlay.Add<engine::Image>().SetColor(Color::Hex(0x2b2340, 0.55f));
    // The ad plugin's callbacks are addressed to this object's name.
    entry.AddChild("OrvaAds").Add<Kestrune::Ads::OrvaAds>();
    entry.AddChild("TestAdsController").Add<Kestrune::TestAdsController>();

    engine::NewObject("FileWrapper").Add<Kestrune::FileWrapper>();
    engine::NewObject("OrvaTools").Add<Kestrune::OrvaTools>();
    Object& links = engine::NewObject("DeepLinkingManager");
    auto& router = links.Add<Kestrune::DeepLinks::DeepLinkingManager>();
    router.deep_link_config = GameDeepLinkConfig();
    router.controllers.push_back(&links.Add<GameLinks>());

    // The analytics services live under the entry object and so survive scene loads with it.
    entry.AddChild("QuorletWrapper").Add<Kestrune::QuorletPackage::QuorletWrapper>();
    entry.AddChild("FirebaseWrapper").Add<Kestrune::FirebaseWrapper>();
    entry.AddChild("SingularWrapper").Add<Kestrune::SingularWrapper>();
}

void BuildIntro() {
    Object& canvas = engine::NewObject("IntroCanvas");
    canvas.Add<engine::Canvas>().SetScreen();
    canvas.Add<Kestrune::IntroSceneController>();
    Object& sky = canvas.AddChild("Sky");
    sky.Add<engine::RectTransform>().Stretch();
    sky.Add<engine::Image>().SetTexture(SkyTexture());
    struct Cloud {
        Vec2 anchor;
        Vec2 size;
    };
    for (const Cloud& cloud :
         {Cloud{{0.18f, 0.8f}, {240, 76}}, Cloud{{0.8f, 0.68f}, {180, 58}}, Cloud{{0.88f, 0.9f}, {130, 44}}}) {
        ui::Rounded(ui::Box(sky, "Cloud", cloud.anchor, {0, 0}, cloud.size), Color::Hex(0xfffaf0, 0.8f))
            .SetRaycastTarget(false);
    }

    Object& logo = ui::Box(canvas, "Logo", {0.5f, 0.55f}, {0, 0}, {560, 420});
    Object& emblem = ui::Box(logo, "Emblem", {0.5f, 0.62f}, {0, 0}, {300, 300});
    emblem.Add<engine::Image>().SetTexture(LogoTexture());
    Object& name = ui::Box(logo, "Orva", {0.5f, 0.08f}, {0, 0}, {560, 96});
    ui::Label(name, "Kestrune", 72, ui::kInk);

    Object& holder = ui::Box(canvas, "ProgressBarHolder", {0.5f, 0.14f}, {0, 0}, {540, 56});
    ui::Rounded(holder, ui::kInk);
    Object& track = ui::Box(holder, "Track", {0.5f, 0.5f}, {0, 0}, {528, 44});
    ui::Rounded(track, ui::kPaper);
    Object& fill = ui::Box(track, "Fill", {0.5f, 0.5f}, {0, 0}, {512, 28});
    engine::Image& fill_image = fill.Add<engine::Image>();
    fill_image.SetColor(ui::kLeaf);
    fill_image.SetType(engine::ImageType::Filled);
    auto& bar = holder.Add<Kestrune::ProgressBar>();
    bar.fill = &fill_image;

    auto& animator = canvas.Add<engine::Animator>();
    animator.graph = IntroGraph();
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
    auto& sound = canvas.Add<Kestrune::IntroSoundController>();
    auto& source = canvas.Add<engine::AudioSource>();
    sound.audioPlayer = &source;
    sound.intro = kit::synth::SoundLibrary::Clip("intro_chime");

    auto& loader = canvas.Add<Kestrune::Loader>();
    loader.progressBarHolder = &holder;
    loader.progressBar = &bar;
    loader.animator = &animator;

    auto& fix = canvas.Add<Kestrune::OrientationFix>();
    fix.emblem = &emblem;
    fix.orva = &name;
}

const engine::SceneRegistration kScene{{
    .index = 0,
    .name = "Kestrune_Intro",
    .build =
        [] {
            BuildServices(engine::NewObject("Kestrune"));
            BuildIntro();
        },
}};

}  // namespace
}  // namespace content
