/*
 * Builds photo mode's interface and hands its parts to the two components that run it.
 * BuildPhotoMode puts the opening button on the HUD and the rest on a screen of its own, with
 * PhotoMode on the root and Album on a child; BuildAlbum and AddFlash fill in the album and the
 * flash. Clip events lead back from the animations: the flash calls PhotoMode, and the album's
 * hidden state lets its panel be switched off. The rest makes two showcases, which paint sample
 * photos and open the screens through small components that wait for the rules to start.
 */
#include "content/screens/photo_screens.h"

#include <array>
#include <cmath>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/screen.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/switch_icons.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/core/layers.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/world/photo/album.h"
#include "game/world/photo/photo_mode.h"

namespace content {

namespace {

using engine::GraphRef;
using engine::Object;
using engine::RectTransform;
using kit::ClipBuilder;
using kit::Condition;
using kit::GraphBuilder;
using namespace game_ui::colors;

// The hand-held camera; photo mode puts a copy on the player.
const engine::Template kPhotoCamera{"PhotoCamera", [](Object& root) {
                                        auto& camera = root.Add<engine::Camera>();
                                        camera.field_of_view = 60;
                                        camera.near_plane = 0.1f;
                                        camera.far_plane = 120;
                                        // The character shows only in the front view.
                                        camera.culling_mask = engine::LayerMask::All().Without(engine::Layer("Player"));
                                        // Off in the template, so that making a copy does not
                                        // change the view until something enables it.
                                        camera.SetEnabled(false);
                                    }};

// The flash's events: the shutter's sound as it opens, and the shutter back once the flash has faded.
class FlashEvents : public engine::Component, public engine::ClipEventReceiver {
public:
    // Set by AddFlash right after the component is added, and checked before each use.
    engine::Ref<game::PhotoMode> photo;

    // The result tells whether the event's name is known here, not whether anything was done: a
    // known name returns true even when there is no photo mode to call. The names must match the
    // events in AddFlash's "Snap" clip.
    bool OnClipEvent(const engine::ClipEvent& event) override {
        if (event.function == "SwingSound") {
            if (photo) photo->SwingSound();
            return true;
        }
        if (event.function == "TurnCaptureBackOn") {
            if (photo) photo->TurnCaptureBackOn();
            return true;
        }
        return false;
    }
};

// A white frame that flashes over the view on "Snap".
engine::Animator& AddFlash(Object& overlay, game::PhotoMode& photo) {
    Object& flash = overlay.AddChild("Flash");
    flash.Add<RectTransform>().Stretch(-8);
    auto& image = flash.Add<engine::Image>();
    image.SetColor(kCream.WithAlpha(0));
    // The flash is the overlay's last child and covers all of it, so even while transparent it
    // would take the taps meant for the shutter and the slider beneath.
    image.SetRaycastTarget(false);
    GraphBuilder graph;
    graph.Trigger("Snap");
    // This follows the order of the Add calls above: the rectangle is 0, the image 1. Another
    // animated component added between them would shift the number, and the clips would no longer
    // reach the colour.
    constexpr int kImage = 1;  // after the rectangle among what animates
    const kit::ClipRef rest = ClipBuilder("Rest", 0.5f).Property("", "color.a", {{0, 0}}, kImage);
    // Alpha starts at 0.95, holds near that until 0.08 s and fades to 0 at 0.45 s. Both events lie
    // inside that length, the second at 0.42 s, when the white is nearly gone; a shorter clip
    // would need them moved too.
    const kit::ClipRef snap = ClipBuilder("Snap", 0.45f)
                                  .Property("", "color.a", {{0, 0.95f}, {0.08f, 0.9f}, {0.45f, 0}}, kImage)
                                  .Event(0.02f, "SwingSound")
                                  .Event(0.42f, "TurnCaptureBackOn");
    flash.Add<FlashEvents>().photo = photo;
    graph.Layer("Base")
        .State("Rest", rest)
        .State("Snap", snap)
        .FromAny("Snap", {Condition::Trigger("Snap")}, 0)
        .After("Snap", "Rest", 0);
    return kit::AddAnimator(flash, graph.Build());
}

// Builds the track, fill and handle and returns the slider for PhotoMode to read. Only the
// direction is set here, so that up is more.
engine::Slider& AddZoomSlider(Object& parent) {
    // Down the right edge, under the close button.
    Object& track =
        game_ui::Panel(parent, "ZoomSlider", {{1, 0.5f}, {-hud_layout::kMargin - 18, -70}, {72, 340}}, kCream);
    auto& slider = track.Add<engine::Slider>();
    slider.SetRange({.direction = engine::SliderDirection::BottomToTop});
    // The slider spans both across the track; the sizes here are what each differs from its width.
    Object& fill = track.AddChild("Fill");
    auto& fill_rect = fill.Add<RectTransform>();
    // On the 72 wide track this gives a fill 72 - 44 = 28 wide, and the handle below gets 72 + 12
    // = 84, as wide as it is high. The sprites' 14 and 42 are half of those widths, so they change
    // together with them.
    fill_rect.SetSizeDelta({-44, 0});
    fill.Add<engine::Image>().SetSprite(game_ui::RoundedSprite(14)).SetColor(kSea);
    Object& handle = track.AddChild("Handle");
    auto& handle_rect = handle.Add<RectTransform>();
    handle_rect.SetSizeDelta({12, 84});
    handle.Add<engine::Image>().SetSprite(game_ui::RoundedSprite(42)).SetColor(kSun);
    // The slider moves these two rectangles itself, so both must exist before they are handed
    // over.
    slider.fill_rect = &fill_rect;
    slider.handle_rect = &handle_rect;
    return slider;
}

// The animator sits on the album's panel and the clips act on its child "Body". Hiding the child
// leaves the animator running, so it can still reach the event at the end of "Hidden".
GraphRef AlbumGraph() {
    GraphBuilder graph;
    graph.Bool("Enabled");
    const kit::ClipRef shown =
        ClipBuilder("Shown", 0.3f)
            .Active("Body", {{0, true}})
            .Scale("Body", {{0, {0.6f, 0.6f, 1}}, {0.18f, {1.06f, 1.06f, 1}}, {0.3f, {1, 1, 1}}});
    // Once hidden, the panel itself goes, so that nothing of it is left to draw or to catch a tap.
    const kit::ClipRef hidden = ClipBuilder("Hidden", 0.2f).Active("Body", {{0, false}}).Event(0.2f, "Callback");
    graph.Layer("Base")
        .State("Hidden", hidden)
        .State("Shown", shown)
        .FromAny("Shown", {Condition::Bool("Enabled")}, 0)
        .FromAny("Hidden", {Condition::Bool("Enabled", false)}, 0);
    return graph.Build();
}

// Creates the album's three layers and stores them in the Album's fields. The order of creation is
// the order of drawing: the grid of photos, the enlarged photo with its close button, then the
// prompt for a full album over them all.
void BuildAlbum(kit::Screen& screen, Object& root, game::Album& album) {
    Object& panel = root.AddChild("AlbumPanel");
    panel.Add<RectTransform>().Stretch();
    Object& body = game_ui::Panel(panel, "Body", {{0.5f, 0.5f}, {0, 0}, {900, 640}}, kCream);
    game_ui::Label(body, "📷", 52).object().Get<RectTransform>()->Place({0.5f, 1}, {0, -52}, {200, 80});
    for (int slot = 0; slot < game::Album::SLOT_COUNT; ++slot) {
        // Three columns, filled from the left and from the top row down. Slot 4, for example, is
        // column 1 of row 1, which gives (0, -30), and its frame goes 40 lower, to (0, -70).
        const engine::Vec2 at{-250.f + 250.f * static_cast<float>(slot % 3),
                              140.f - 170.f * static_cast<float>(slot / 3)};
        Object& frame = game_ui::Panel(body, "SlotFrame" + std::to_string(slot),
                                       {{0.5f, 0.5f}, {at.x, at.y - 40}, {230, 150}}, kSky);
        Object& slot_object = frame.AddChild("PhotoSlot" + std::to_string(slot));
        slot_object.Add<RectTransform>().Stretch(10);
        slot_object.Add<engine::RawImage>();
        auto& button = slot_object.Add<engine::Button>();
        // A child of the picture, so it is drawn over the slot's photo and has to be switched off
        // for a photo to be seen.
        Object& empty = slot_object.AddChild("photoEmpty");
        empty.Add<RectTransform>().Stretch();
        game_ui::Label(empty, "🖼️", 54);
        game_ui::IconButton(slot_object, "DeletePhoto" + std::to_string(slot), {{1, 1}, {14, 14}, {72, 72}}, kBerry,
                            game_ui::Icons().bin);
        // Pushed in the loop's order, so a button's index in the list is its slot number.
        album.m_photosButtons.push_back(&button);
    }
    album.m_closeButton =
        &game_ui::IconButton(body, "AlbumClose", {{1, 1}, {-10, -10}, {96, 96}}, kBerry, game_ui::Icons().no);
    // In the album's own corner: beside it, it would lie over the last row at 4:3.
    album.m_backToPhotoModeButton =
        &game_ui::RoundButton(body, "BackToCamera", {{0, 1}, {10, -10}, {96, 96}}, kSea, "📷", 44);

    Object& enlargement = root.AddChild("Enlargement");
    enlargement.Add<RectTransform>().Stretch();
    enlargement.Add<engine::Image>().SetColor(engine::Color::Hex(0x233a5e, 0.7f));
    Object& picture = game_ui::Panel(enlargement, "BigPhotoFrame", {{0.5f, 0.5f}, {0, 0}, {920, 540}}, kCream);
    Object& big = picture.AddChild("BigPhoto");
    big.Add<RectTransform>().Stretch(16);
    album.m_enlargementImage = &big.Add<engine::RawImage>();
    album.m_enlargement = &enlargement;
    // A child of the root rather than of the enlargement, so hiding the enlargement does not hide
    // this button; it is switched separately.
    album.m_turnOffEnlargement =
        &game_ui::IconButton(root, "CloseBigPhoto", {{1, 1}, {-70, -70}, {104, 104}}, kBerry, game_ui::Icons().no);

    Object& full = root.AddChild("AlbumFull");
    full.Add<RectTransform>().Stretch();
    full.Add<engine::Image>().SetColor(engine::Color::Hex(0x233a5e, 0.55f));
    Object& ask = game_ui::Panel(full, "AlbumFullBody", {{0.5f, 0.5f}, {0, 0}, {620, 360}}, kCream);
    game_ui::Label(ask, "📷 🈵", 64).object().Get<RectTransform>()->Place({0.5f, 1}, {0, -90}, {500, 100});
    game_ui::Label(ask, "The album is full!", 34).object().Get<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {560, 60});
    album.m_albumIsFullAccept =
        &game_ui::RoundButton(ask, "AlbumFullOpen", {{0.5f, 0}, {110, 80}, {180, 110}}, kLeaf, "📖", 52);
    album.m_albumIsFullDecline =
        &game_ui::IconButton(ask, "AlbumFullLater", {{0.5f, 0}, {-110, 80}, {180, 110}}, kBerry, game_ui::Icons().no);
    // The prompt starts hidden, and as it is the last layer it covers the album and the
    // enlargement when it is shown.
    full.SetActive(false);
    album.m_albumIsFull = &full;

    album.m_album = &panel;
    auto& animator = kit::AddAnimator(panel, AlbumGraph());
    // Runs on real time, so that the album still opens and closes when the game's time is stopped.
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
    // The caller shares the animator's object, where the clip's "Callback" event arrives, and
    // passes it on to the Album, which lives on another object.
    panel.Add<game::AnimatorMethodCaller>().m_event.Bind(album, &game::Album::DisableItself);
    (void)screen;
}

// The last photo's picture stays hidden, showing the empty frame's picture beneath, until there is a photo: a picture
// without one would be a blank white card.
class ShownOnceTaken final : public engine::Component {
    void OnLateUpdate() override {
        const auto picture = object().Get<engine::RawImage>();
        // Only the image is disabled, not the object, so this component goes on running and can
        // show the picture later. Being a late update, it sees a texture set in the same frame's
        // update.
        if (picture) picture->SetEnabled(picture->GetTexture() != nullptr);
    }
};

}  // namespace

// The HUD's UISystem and its button group should be in place before this is called, since the
// group is looked up once, here. Without them the camera button goes straight onto the HUD.
// Everything is returned closed, under the root that carries PhotoMode.
Object& BuildPhotoMode(Object& hud) {
    kit::Screen screen(engine::NewObject("PhotoModeUI"), {.sort_order = 15});
    Object& root = screen.object();
    auto& photo = root.Add<game::PhotoMode>();
    photo.m_fpvCamera = kPhotoCamera.Prototype();

    // The button that opens photo mode lies among the HUD's corner buttons, which its pause panel, chooser and
    // building table cover; what photo mode shows once open lies above the HUD.
    const engine::Ref<game::UISystem> system = hud.Get<game::UISystem>();
    const engine::Ref<Object> group = system ? system->m_leftSideButtonGroup : engine::Ref<Object>();
    photo.m_toggleButton = &game_ui::RoundButton(
        group ? *group : hud, "PhotoModeButton",
        {{1, 1}, {-hud_layout::kMargin, hud_layout::ColumnTop(1)}, {hud_layout::kButton, hud_layout::kButton}}, kSea,
        "📷", 54);
    // A new child comes last in its group; index 1 makes it the second.
    if (group) photo.m_toggleButton->object().SetSiblingIndex(1);

    Object& overlay = root.AddChild("PhotoOverlay");
    overlay.Add<RectTransform>().Stretch();
    // Viewfinder corners: an L in each, pointing out.
    for (int corner = 0; corner < 4; ++corner) {
        // The corner's low bit picks right and the next one top: 0 is bottom left, 1 bottom right,
        // 2 top left and 3 top right. The offset points the other way, so corner 3 gets (-1, -1)
        // and its marks move 40 units in from both edges.
        const engine::Vec2 anchor{static_cast<float>(corner % 2), static_cast<float>(corner / 2)};
        const engine::Vec2 inward{anchor.x ? -1.f : 1.f, anchor.y ? -1.f : 1.f};
        for (const engine::Vec2& size : {engine::Vec2{96, 16}, engine::Vec2{16, 96}}) {
            Object& mark = overlay.AddChild("Corner");
            mark.Add<RectTransform>().Place(anchor, inward * 40.f, size);
            auto& image = mark.Add<engine::Image>();
            image.SetSprite(game_ui::RoundedSprite(8)).SetType(engine::ImageType::Sliced);
            image.SetColor(kCream.WithAlpha(0.9f));
            image.SetRaycastTarget(false);
        }
    }
    photo.m_captureButton =
        &game_ui::RoundButton(overlay, "Shutter", {{0.5f, 0}, {0, 100}, {150, 150}}, kBerry, "📸", 68);
    photo.m_switchCamera =
        &game_ui::RoundButton(overlay, "TurnCamera", {{0, 0}, {260, 100}, {120, 110}}, kPlum, "🔄", 52);
    photo.m_zoomSlider = &AddZoomSlider(overlay);
    Object& preview_frame = game_ui::Panel(overlay, "LastPhotoFrame", {{0, 1}, {130, -100}, {200, 130}}, kCream);
    game_ui::Label(preview_frame, "🖼️", 64).SetRaycastTarget(false);
    // Added after the label, so that a photo covers the empty frame's picture.
    Object& preview = preview_frame.AddChild("LastPhoto");
    preview.Add<RectTransform>().Stretch(8);
    photo.m_photoTakenImage = &preview.Add<engine::RawImage>();
    preview.Add<ShownOnceTaken>();
    photo.m_ImageTakenPlaceholder = &preview_frame;
    // Added after all the other controls of the overlay, so that the white lies over them.
    photo.m_blitzAnimator = &AddFlash(overlay, photo);
    photo.m_panel = &overlay;
    // Over the button that opened it, so that the same spot closes it.
    photo.m_closeButton = &game_ui::IconButton(
        root, "LeavePhotoMode",
        {{1, 1}, {-hud_layout::kMargin, hud_layout::ColumnTop(1)}, {hud_layout::kButton, hud_layout::kButton}}, kBerry,
        game_ui::Icons().no);

    // The Album has an object of its own beside its panel, so switching the panel off leaves the
    // Album running and able to open it again.
    auto& album = root.AddChild("AlbumController").Add<game::Album>();
    album.m_albumToggleButton =
        &game_ui::RoundButton(root, "OpenAlbum", {{0, 0}, {100, 100}, {140, 120}}, kLeaf, "📖", 56);
    BuildAlbum(screen, root, album);
    // Photo mode and the album show these when they open.
    for (const auto& button :
         {album.m_albumToggleButton, album.m_backToPhotoModeButton, album.m_turnOffEnlargement, photo.m_closeButton}) {
        // Hiding the overlay below does not reach these, as none of them is inside it.
        button->object().SetActive(false);
    }
    // PhotoMode sits on the root, which stays active, so it keeps running while the viewfinder is
    // hidden.
    overlay.SetActive(false);
    return root;
}

namespace {

// The game's HUD puts its corner buttons away while photo mode is open; the showcases' bare HUD does it here, or the
// button that opened photo mode would peek from under the one that closes it.
void PutTheToggleAway(const game::PhotoMode& photo) {
    if (photo.m_toggleButton) photo.m_toggleButton->object().SetActive(false);
}

// Photo mode shuts as it starts; this opens it, as its button does, once it has.
class OpenPhotoMode final : public engine::Component {
    // Looks again each frame until it finds a photo mode, then removes itself, so it opens the
    // mode just once and leaves it free to be closed afterwards.
    void OnUpdate() override {
        if (const engine::Ref<game::PhotoMode> photo = engine::Scenes::Find<game::PhotoMode>()) {
            photo->SetPhotoModeActive(true);
            PutTheToggleAway(*photo);
            engine::Destroy(engine::Ref<engine::Component>(*this));
        }
    }
};

// Painted stand-ins for photos of the town: sky, a hill, a sun and a house, each a little different.
void WriteSamplePhotos(int count) {
    const int width = 896, height = 504;
    for (int slot = 0; slot < count; ++slot) {
        engine::Bitmap photo{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
        // Heights are fractions of the picture counted from the top, so a larger value means a
        // lower horizon: 0.55, 0.63 or 0.71 by slot.
        const float hill = 0.55f + 0.08f * static_cast<float>(slot % 3);
        const float sun_x = 0.2f + 0.12f * static_cast<float>(slot);
        const engine::Color roof = std::array{kBerry, kSea, kPlum, kLeaf}[slot % 4];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float u = static_cast<float>(x) / width, v = static_cast<float>(y) / height;
                // 6.3 is close to a full turn, so the horizon makes about one wave across the
                // picture, and the slot shifts where it begins.
                const float ground = hill + 0.06f * std::sin(u * 6.3f + static_cast<float>(slot));
                engine::Color c = v > ground ? engine::Color::Hex(0x7ccf4f) : engine::Color::Hex(0x9fd8f2);
                // 1.78 is about 896 / 504, which turns the distance across into fractions of the
                // height, or the sun would be an ellipse. Its radius is the root of 0.006, about
                // 0.077 of the height or 39 pixels.
                const float du = (u - sun_x) * 1.78f, dv = v - 0.2f;
                if (v <= ground && du * du + dv * dv < 0.006f) c = engine::Color::Hex(0xffd54a);
                const float house = 0.62f - 0.1f * static_cast<float>(slot % 2);
                // Each shape overwrites the ones before it, so the house stands in front of the
                // sun and the hill. The wall reaches 0.02 below the horizon at its column, which
                // leaves no gap on the slope.
                if (std::abs(u - house) < 0.08f && v > ground - 0.14f && v < ground + 0.02f) c = kCream;
                // The roof is a triangle standing on the wall: its half width grows from 0 at the
                // top to 0.08 * 1.25 = 0.1 at the bottom, a little past the wall's 0.08 on each
                // side.
                if (std::abs(u - house) < 0.1f - (ground - 0.14f - v) * -0.0f && v > ground - 0.22f &&
                    v <= ground - 0.14f && std::abs(u - house) < (v - (ground - 0.22f)) * 1.25f)
                    c = roof;
                // Rows follow each other from the top, four bytes to a pixel: x 10 in row 2 begins
                // at (2 * 896 + 10) * 4 = 7208.
                std::uint8_t* pixel = &photo.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                pixel[0] = static_cast<std::uint8_t>(c.r * 255);
                pixel[1] = static_cast<std::uint8_t>(c.g * 255);
                pixel[2] = static_cast<std::uint8_t>(c.b * 255);
                pixel[3] = 255;
            }
        }
        // A picture that cannot be encoded is skipped, and no file is written for its slot.
        if (const auto jpeg = engine::EncodeJpeg(photo)) engine::Files::WriteBytes(game::Album::PhotoPath(slot), *jpeg);
    }
}

// Opens photo mode and its album, as the album's button does, once both have started, which close them.
class OpenAlbum : public engine::Component {
    // Photo mode is opened before the album, and each is passed over if it does not exist.
    void OnStart() override {
        if (game::PhotoMode::itself) {
            game::PhotoMode::itself->SetPhotoModeActive(true);
            PutTheToggleAway(*game::PhotoMode::itself);
        }
        if (game::Album::itself) game::Album::itself->SetAlbumActive(true);
    }
};

// The stored photos are cleared first, so slots 0 to 5 hold the samples and the last three show
// the empty picture. The opener is created after the screens, as it needs both of them started.
const kit::ShowcaseScreen kAlbumShowcase{"album", [] {
                                             kit::Showcase::Backdrop();
                                             game::Album::ClearAllPhotos();
                                             WriteSamplePhotos(6);
                                             BuildPhotoMode(game_ui::Canvas("HUD", 10));
                                             engine::NewObject("Opener").Add<OpenAlbum>();
                                         }};

const kit::ShowcaseScreen kPhotoShowcase{"photo-mode", [] {
                                             kit::Showcase::Backdrop();
                                             Object& root = BuildPhotoMode(game_ui::Canvas("HUD", 10));
                                             // These names must stay the ones BuildAlbum gives its
                                             // objects. The close button is listed as well because
                                             // it lies outside the enlargement.
                                             root.Find("AlbumPanel")->SetActive(false);
                                             root.Find("Enlargement")->SetActive(false);
                                             root.Find("CloseBigPhoto")->SetActive(false);
                                             engine::NewObject("OpenPhotoMode").Add<OpenPhotoMode>();
                                         }};

}  // namespace

}  // namespace content
