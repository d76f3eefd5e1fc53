// The gift-box game in a garden: six gift boxes in an arc before the player, who stands at (0.3, 0, -1.1) and
// watches; the town's friends line up behind it, wave, and hide one after another. A panel at the top asks for one
// of them by its picture; a big word answers each tap.

#include <string>

#include "content/kit/clips/camera_shake.h"
#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/models/characters.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "content/screens/building_screen.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/minigames/gift_box/zum_zum.h"
#include "game/minigames/ui/player_health_manager.h"
#include "game/world/characters/character.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using town::Place;

// The layout hangs on this one point: the arc of boxes, the row of friends, the player, the camera
// and the cleared patch of garden are all offsets from it, so moving it in ZumZum moves the scene
// with it.
constexpr Vec3 kWatch = game::ZumZum::PLAYER_POSITION;
constexpr int kBoxes = 6;
constexpr float kArcRadius = 2.7f;  // within reach of the player, so that every coin comes to it
// Shared by the boxes' root objects and the ray cast in BoxTaps. The two must stay on the same
// layer, or taps pass through the boxes.
const Layer kBoxLayer{"Interactable"};

// The wanted friend's picture on the card, in canvas units, and in the pixels it is drawn at.
constexpr float kPictureSide = 130;
// With kPictureSide this fixes the sprite's scale in MakeFriendPicture, so more pixels sharpen the
// picture without making it larger on the card.
constexpr int kPicturePixels = 200;

// The friends who play, in the order the game asks for them.
constexpr int kFriends[kBoxes] = {0, 1, 3, 4, 6, 7};

// The box and its lid take the box's colour; the ribbon and the bow are parts of their own that keep theirs, so that
// a box reads as a present rather than a trunk.
const kit::Model& Box() {
    // Built on the first call and shared by the six boxes. The part paths are a contract: BoxGraph
    // animates "Box" and "Box/Lid" by name, and BuildBox looks up the same two to tint them.
    static const kit::Model model = [] {
        // Pale, so that each box's tint gives its colour.
        kit::Model m("ZumBox", 42);
        m.Part("Box").Box({0.84f, 0.6f, 0.84f}, 0.08f).At({0, 0.3f, 0}).Color(p::kCream);
        // Both bands are a little larger than the box, 0.87 against 0.84 across and 0.62 against
        // 0.6 in height, so they stand proud of its faces instead of flickering within them.
        kit::PartBuilder& ribbon = m.Part("Box/Ribbon");
        ribbon.Box({0.18f, 0.62f, 0.87f}, 0.03f).At({0, 0.3f, 0}).Color(p::kYellow);
        ribbon.Box({0.87f, 0.62f, 0.18f}, 0.03f).At({0, 0.3f, 0}).Color(p::kYellow);
        // The pivot is at the lid's underside: the lid is 0.18 high around 0.71, so it spans 0.62
        // to 0.80. BoxGraph's resting position repeats this pivot, and the two have to change
        // together.
        m.Part("Box/Lid")
            .Pivot({0, 0.62f, 0})
            .Box({0.96f, 0.18f, 0.96f}, 0.07f)
            .At({0, 0.71f, 0})
            .Color(p::Shade(p::kCream, 0.05f));
        // As a child of the lid the bow follows each of its moves without keys of its own. It
        // shares the lid's pivot, and its band is 0.99 long against the lid's 0.96 so that it
        // shows at the edges.
        kit::PartBuilder& bow = m.Part("Box/Lid/Bow").Pivot({0, 0.62f, 0});
        bow.Box({0.2f, 0.2f, 0.99f}, 0.03f).At({0, 0.71f, 0}).Color(p::kYellow);
        bow.Torus(0.14f, 0.05f, 10, 6).Turn({0, 45, 70}).At({-0.13f, 0.92f, 0}).Color(p::kYellow);
        bow.Torus(0.14f, 0.05f, 10, 6).Turn({0, 45, -70}).At({0.13f, 0.92f, 0}).Color(p::kYellow);
        bow.Ball(0.07f, 8).At({0, 0.88f, 0}).Color(p::kOrange);
        return m;
    }();
    return model;
}

// Opens with the lid lifted; "close" shuts it into "box_closed", where it sways a little. "true" opens it for
// good; "false" and "empty" open it, show what is there and shut it again.
GraphRef BoxGraph() {
    static const GraphRef graph = [] {
        // Open, the lid stands on a hinge along the box's back edge (half a box deep behind the pivot), so that
        // the opening faces the camera.
        const Vec3 up{0, 0.62f, 0};
        // Half of the lid's depth of 0.96, which puts the hinge on its back edge. A lid of another
        // depth needs another value here.
        constexpr float kHinge = 0.48f;
        constexpr float kOpen = 105;
        const float radians = kOpen * kPi / 180;
        // The clips move the lid's pivot and turn the lid about it, so a turn about the hinge has
        // to be split into both. At 105 degrees the sine is 0.966 and the cosine -0.259: the pivot
        // rises 0.464 and goes back 0.604, from (0, 0.62, 0) to about (0, 1.08, -0.60).
        const Vec3 lifted = up + Vec3{0, kHinge * std::sin(radians), -kHinge * (1 - std::cos(radians))};
        const Vec3 tilted{-kOpen, 0, 0};
        kit::GraphBuilder builder;
        for (const char* trigger : {"close", "true", "false", "empty"}) builder.Trigger(trigger);
        // The wrong and the empty box share this clip and differ in the shake alone: 6 degrees to
        // either side, or 0 for none. The lid is up by 0.25 s, stays up until 1.4 s and is down at
        // 1.8 s, which is the pose that box_closed starts from.
        const auto open_then_shut = [&](const char* name, float shake) {
            return kit::ClipBuilder(name, 1.8f)
                .Move("Box/Lid", {{0, up}, {0.25f, lifted}, {1.4f, lifted}, {1.8f, up}})
                .Rotate("Box/Lid", {{0, {0, 0, 0}}, {0.25f, tilted}, {1.4f, tilted}, {1.8f, {0, 0, 0}}})
                .Rotate("Box", {{0, {0, 0, 0}}, {0.3f, {0, 0, shake}}, {0.5f, {0, 0, -shake}}, {0.7f, {0, 0, 0}}})
                .Build();
        };
        // Triggers may interrupt any state, and the one-shot clips then run on into a looping rest
        // state. Since a looping state holds the pose its forerunner ends in, such as the lid at
        // (-1.0, 0.1, 0.2) turned by (0, 40, 90) for box_true and box_opened, changing one of a
        // pair without the other makes the lid jump. In box_closing the squash starts at 0.3 s,
        // just as the lid lands.
        builder.Layer("Base")
            .State("box_open", kit::ClipBuilder("BoxOpen", 1)
                                   .Loop()
                                   .Move("Box/Lid", {{0, lifted}})
                                   .Rotate("Box/Lid", {{0, tilted}})
                                   .Build())
            .State("box_closing",
                   kit::ClipBuilder("BoxClosing", 0.45f)
                       .Move("Box/Lid", {{0, lifted}, {0.3f, up}})
                       .Rotate("Box/Lid", {{0, tilted}, {0.3f, {0, 0, 0}}})
                       .Scale("Box", {{0.3f, {1, 1, 1}}, {0.36f, {1.12f, 0.85f, 1.12f}}, {0.45f, {1, 1, 1}}})
                       .Build())
            .State("box_closed", kit::ClipBuilder("BoxClosed", 1.6f)
                                     .Loop()
                                     .Move("Box/Lid", {{0, up}})
                                     .Scale("Box", {{0, {1, 1, 1}}, {0.8f, {1.04f, 0.96f, 1.04f}}, {1.6f, {1, 1, 1}}})
                                     .Build())
            .State("box_true", kit::ClipBuilder("BoxTrue", 1.2f)
                                   .Move("Box/Lid", {{0, up}, {0.3f, {-0.7f, 1.5f, 0.1f}}, {1.2f, {-1.0f, 0.1f, 0.2f}}})
                                   .Rotate("Box/Lid", {{0, {0, 0, 0}}, {1.2f, {0, 40, 90}}})
                                   .Build())
            .State("box_opened", kit::ClipBuilder("BoxOpened", 1)
                                     .Loop()
                                     .Move("Box/Lid", {{0, {-1.0f, 0.1f, 0.2f}}})
                                     .Rotate("Box/Lid", {{0, {0, 40, 90}}})
                                     .Build())
            .State("box_false", open_then_shut("BoxFalse", 6))
            .State("box_empty", open_then_shut("BoxEmpty", 0))
            .Default("box_open")
            .FromAny("box_closing", {Condition::Trigger("close")}, 0)
            .After("box_closing", "box_closed", 0)
            .FromAny("box_true", {Condition::Trigger("true")}, 0)
            .After("box_true", "box_opened", 0)
            .FromAny("box_false", {Condition::Trigger("false")}, 0)
            .After("box_false", "box_closed", 0)
            .FromAny("box_empty", {Condition::Trigger("empty")}, 0)
            .After("box_empty", "box_closed", 0);
        return builder.Build();
    }();
    return graph;
}

// Makes one material per tint, once for the scene. Each box gets the whole list, so the choice of
// colour is left to ZumGiftBox.
std::vector<std::shared_ptr<Material>> BoxColours() {
    std::vector<std::shared_ptr<Material>> colours;
    for (const Color tint : {p::kPink, p::kBlue, p::kTeal, p::kPurple, p::kOrange, p::kRed}) {
        // A copy, because the lit material is shared: tinting it directly would recolour whatever
        // else uses it.
        auto material = kit::LitMaterial()->Copy();
        material->SetMainColor(p::Lighten(tint, 0.1f));
        colours.push_back(std::move(material));
    }
    return colours;
}

Ref<game::ZumGiftBox> BuildBox(int index, const std::vector<std::shared_ptr<Material>>& colours) {
    // Spreads the boxes evenly over 110 degrees: -55, -33, -11, 11, 33 and 55 for indices 0 to 5.
    // The float literal comes first so that the division is not an integer one. At least two boxes
    // are needed, as one would divide zero by zero.
    const float angle = -55.f + 110.f * index / (kBoxes - 1);
    const Vec3 at =
        kWatch + Vec3{kArcRadius * std::sin(angle * kDegToRad), 0, kArcRadius * std::cos(angle * kDegToRad)};
    Object& root = NewObject("GiftBox" + std::to_string(index), at);
    // Zero degrees points along +z, away from the camera, so the extra half turn makes each box
    // face the player at the centre of the arc. Box 0 stands 2.21 to the left and 1.55 ahead, and
    // is turned by 125 degrees.
    root.SetLocalEuler({0, angle + 180, 0});
    root.layer = kBoxLayer;
    auto& collider = root.Add<BoxCollider>();
    // Reaches from the ground to a height of 1, above the closed lid's top at 0.80, and is wider
    // than the box, which makes it an easy target for a finger.
    collider.size = {1, 1, 1};
    collider.center = {0, 0.5f, 0};
    kit::AddModel(root, Box());
    auto& box = root.Add<game::ZumGiftBox>();
    // The animator sits on the root because the clips' paths, such as "Box/Lid", start from there.
    box.animator = &kit::AddAnimator(root, BoxGraph());
    box.char_pos_transform = &root.AddChild("Inside", {0, 0.05f, 0});
    box.materials = colours;
    // Needs the model to be attached already, since the parts are found by path and used without a
    // check. The ribbon and the bow are left out, so a change of material passes them by.
    for (const char* part : {"Box", "Box/Lid"}) box.mesh_renderers.push_back(root.Find(part)->Get<MeshRenderer>());
    return &box;
}

// A friend's picture for the wanted panel: its head drawn by a small camera far from the garden.
struct FriendPicture {
    // Holds the camera and the head together, so that switching this one object off stops both the
    // drawing and the posing.
    Ref<Object> stage;
    std::shared_ptr<const Sprite> sprite;
};

FriendPicture MakeFriendPicture(int index, int skin) {
    // The stages stand 20 units apart while a camera sees less than one unit around and 5 ahead,
    // so no picture catches a neighbour's head.
    Object& stage = NewObject("FriendPicture" + std::to_string(index), {3000.f + 20.f * index, -500, 0});
    auto& camera = stage.Add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 0.36f;
    camera.near_plane = 0.1f;
    camera.far_plane = 5;
    camera.clear = CameraClear::Color;
    // Fully transparent, so the card's sky-coloured frame shows around the head.
    camera.background = Color{0, 0, 0, 0};
    // The portrait layer is named in three places that have to agree: this mask, the head's own
    // layer below, and the main camera's mask, which leaves it out.
    camera.culling_mask = game::PlayerHealth::PortraitLayer();
    camera.depth = -5;
    // Without a head template the picture stays empty, but the sprite is still made, so the lists
    // in BuildGiftBoxGame keep their length.
    if (const Ref<Object> head = Templates::Load("Heads/" + std::string(models::kSkinNames[skin]))) {
        Object& copy = Instantiate(head, &stage);
        // Unturned, it faces the camera.
        copy.SetLocalPosition({0, -0.9f, 1});
        copy.SetLocalRotation({});
        // Done after the copy is made and for its children as well, since a part left on another
        // layer would be missing from the picture.
        copy.SetLayerRecursively(game::PlayerHealth::PortraitLayer());
    }
    // Each friend has a texture of its own. LivePictures relies on that to tell which picture is
    // on the card.
    auto texture = std::make_shared<RenderTexture>(kPicturePixels, kPicturePixels);
    camera.target = texture;
    // The game sizes the card's picture to the sprite's own: that must be the frame's inside, not the pixels.
    Sprite sprite = Sprite::Whole(texture);
    // 200 pixels over 130 units gives about 1.54 pixels per unit, so the sprite's own size comes
    // out as 130, the size of the icon's rectangle. kPictureSide is a float, which keeps the
    // fraction.
    sprite.pixels_per_unit = kPicturePixels / kPictureSide;
    return {&stage, std::make_shared<Sprite>(sprite)};
}

// The card shows one picture at a time, and none while it is put away: only that one's camera draws and only its head
// is posed, after the card's animation has said whether it shows.
class LivePictures final : public Component {
public:
    Ref<Image> card_icon;
    std::vector<FriendPicture> pictures;

private:
    void OnLateUpdate() override {
        // The icon lies under "Card", which the panel's clips switch on and off, so its active
        // state tells whether the card shows. With no icon set, this is false and the sprite below
        // is not asked for.
        const bool showing = card_icon && card_icon->object().IsActive();
        for (const FriendPicture& picture : pictures) {
            if (picture.stage)
                picture.stage->SetActive(showing && card_icon->GetSprite().texture == picture.sprite->texture);
        }
    }
};

Ref<game::Character> BuildFriend(int index) {
    // The index is the friend's place in the row, while the skin picks its look and name: place 2
    // has skin 3, since kFriends skips 2.
    const int skin = kFriends[index];
    // One unit apart from -2.5 to 2.5, which centres the row on the player with places 2 and 3
    // half a unit to either side. The negative z puts it between the player and the camera.
    const Vec3 at = kWatch + Vec3{-2.5f + index * 1.0f, 0, -1.6f};
    Object& root = NewObject("Friend" + std::to_string(index), at);
    root.SetLocalEuler({0, 180, 0});  // facing the camera, to be told apart
    Object& body = models::AddCharacter(root, models::SkinLook(skin), models::PlayerGraphRef());
    // The name comes before the lookup of the head below, whose path begins with "Model".
    body.name = "Model";
    auto& character = root.Add<game::Character>();
    character.characterName = models::kSkinNames[skin];
    character.isWithNPCBehaviour = false;
    character.m_animator = body.Get<Animator>();
    if (!character.m_animator) character.m_animator = root.GetInChildren<Animator>(Search::IncludeInactive);
    character.m_head = root.Find("Model/Body/Head");
    return &character;
}

// --- The two panels ----------------------------------------------------------------------------------------------

GraphRef WantedGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        for (const char* trigger : {"hide", "in", "out", "minus"}) builder.Trigger(trigger);
        // Every state sets the card's active flag itself, so none depends on the state it came
        // from. A round runs Hidden, In, Shown, then Minus and back to Shown for each "minus", and
        // Out to Hidden. Out switches the card off at 0.29 s, just before its clip ends at 0.3 s.
        builder.Layer("Base")
            .State("Hidden", kit::ClipBuilder("WantedHidden", 1).Active("Card", {{0, false}}).Build())
            .State("In", kit::ClipBuilder("WantedIn", 0.35f)
                             .Active("Card", {{0, true}})
                             .Scale("Card", {{0, {0.3f, 0.3f, 1}}, {0.22f, {1.1f, 1.1f, 1}}, {0.35f, {1, 1, 1}}})
                             .Build())
            .State("Shown", kit::ClipBuilder("WantedShown", 1.6f)
                                .Loop()
                                .Active("Card", {{0, true}})
                                .Scale("Card/Picture", {{0, {1, 1, 1}}, {0.8f, {1.06f, 1.06f, 1}}, {1.6f, {1, 1, 1}}})
                                .Build())
            .State(
                "Minus",
                kit::ClipBuilder("WantedMinus", 0.5f)
                    .Active("Card", {{0, true}})
                    .Rotate(
                        "Card",
                        {{0, {0, 0, 0}}, {0.1f, {0, 0, 6}}, {0.2f, {0, 0, -6}}, {0.3f, {0, 0, 4}}, {0.5f, {0, 0, 0}}})
                    .Scale("Card/Count", {{0, {1.5f, 1.5f, 1}}, {0.3f, {1, 1, 1}}})
                    .Build())
            .State("Out", kit::ClipBuilder("WantedOut", 0.3f)
                              .Active("Card", {{0, true}, {0.29f, false}})
                              .Scale("Card", {{0, {1, 1, 1}}, {0.1f, {1.1f, 1.1f, 1}}, {0.3f, {0.2f, 0.2f, 1}}})
                              .Build())
            .Default("Hidden")
            // The game puts the card away as it starts, when it is already away: that trigger is used up here, or
            // it would wait and take the card down again as soon as it first comes in.
            .When("Hidden", "Hidden", {Condition::Trigger("hide")}, 0)
            .FromAny("Hidden", {Condition::Trigger("hide")}, 0)
            .FromAny("In", {Condition::Trigger("in")}, 0)
            .After("In", "Shown", 0)
            .FromAny("Minus", {Condition::Trigger("minus")}, 0)
            .After("Minus", "Shown", 0)
            .FromAny("Out", {Condition::Trigger("out")}, 0)
            .After("Out", "Hidden", 0);
        return builder.Build();
    }();
    return graph;
}

GraphRef MessageGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Trigger("start");
        // The word pops in, stands still from 0.32 s to 1.0 s, and is switched off at 1.19 s,
        // before Rest takes over. One "start" shows it once.
        builder.Layer("Base")
            .State("Rest", kit::ClipBuilder("MessageRest", 1).Active("Message", {{0, false}}).Build())
            .State("Show", kit::ClipBuilder("MessageShow", 1.2f)
                               .Active("Message", {{0, true}, {1.19f, false}})
                               .Scale("Message", {{0, {0.3f, 0.3f, 1}},
                                                  {0.2f, {1.2f, 1.2f, 1}},
                                                  {0.32f, {1, 1, 1}},
                                                  {1.0f, {1, 1, 1}},
                                                  {1.2f, {0.4f, 0.4f, 1}}})
                               .Build())
            .Default("Rest")
            .FromAny("Show", {Condition::Trigger("start")}, 0)
            .After("Show", "Rest", 0);
        return builder.Build();
    }();
    return graph;
}

// Builds both panels under the HUD and hands the game the pieces it drives. The child names
// matter, because the clips in WantedGraph and MessageGraph find "Card", "Card/Picture",
// "Card/Count" and "Message" by path.
void BuildPanels(Object& hud, game::ZumZum& game) {
    Object& wanted = hud.AddChild("WantedPanel");
    wanted.Add<RectTransform>().Place({0.5f, 1}, {0, -24}, {420, 170});
    Object& card = game_ui::Panel(wanted, "Card", {{0.5f, 0.5f}, {0, 0}, {420, 170}}, game_ui::colors::kCream);
    // The panel's images would otherwise catch the pointer; the same is done for the other images
    // and texts below, so that the panels do not stand in the way of taps on the garden.
    for (const char* part : {"Face", "Outline", "Shadow"}) card.Find(part)->Get<Image>()->SetRaycastTarget(false);
    Object& frame = game_ui::Panel(card, "Picture", {{0, 0.5f}, {95, 0}, {150, 150}}, p::kSky);
    for (const char* part : {"Face", "Outline", "Shadow"}) frame.Find(part)->Get<Image>()->SetRaycastTarget(false);
    Object& icon = frame.AddChild("Icon");
    icon.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {kPictureSide, kPictureSide});
    auto& icon_image = icon.Add<Image>();
    icon_image.SetRaycastTarget(false);
    Object& question = card.AddChild("Question");
    question.Add<RectTransform>().Place({1, 1}, {-105, -12}, {180, 70});
    game_ui::Label(question, "❓", 56).SetRaycastTarget(false);
    Object& count = card.AddChild("Count");
    count.Add<RectTransform>().Place({1, 0}, {-130, 16}, {120, 64});
    auto& count_text = count.Add<Text>();
    // A first text that gives way once the game writes to ui_coin_count. It is aligned to the
    // right so that the number keeps its place beside the coin when its width changes.
    count_text.SetText("3x").SetSize(48).SetAlignment(Alignment::MiddleRight);
    count_text.SetColor(p::kInk);
    count_text.SetRaycastTarget(false);
    Object& coin = card.AddChild("Coin");
    coin.Add<RectTransform>().Place({1, 0}, {-30, 14}, {70, 70});
    auto& coin_image = coin.Add<Image>();
    coin_image.SetSprite(*ResourceIconSprite(ResourceIcon::Coin)).SetPreserveAspect(true);
    coin_image.SetRaycastTarget(false);
    // The animator is on the panel and not on the card, because its clips switch the card off and
    // it has to go on running to bring the card back.
    auto& wanted_animator = kit::AddAnimator(wanted, WantedGraph());

    Object& messages = hud.AddChild("MessagePanel");
    messages.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 80}, {700, 200});
    Object& message = messages.AddChild("Message");
    message.Add<RectTransform>().Stretch();
    auto& message_text = message.Add<Text>();
    message_text.SetText("").SetSize(120).SetAlignment(Alignment::MiddleCenter);
    message_text.SetColor(p::kYellow);
    message_text.SetRaycastTarget(false);
    // Matches the Rest state, so that nothing shows before the first "start".
    message.SetActive(false);
    auto& message_animator = kit::AddAnimator(messages, MessageGraph());

    game.ui_animator = &wanted_animator;
    game.ui_counter_animator = &message_animator;
    game.ui_icon = &icon_image;
    game.ui_coin_count = &count_text;
    game.ui_message = &message_text;
}

// --- Taps and the intro ------------------------------------------------------------------------------------------

// A tap (a press and release without a drag) on a box that lies on the boxes' layer opens it.
class BoxTaps final : public Component {
    // A tap is judged in two halves: the press is remembered with its place and whether it was
    // valid, and the release then checks the distance and casts the ray.
    void OnUpdate() override {
        if (Input::PointerDown()) {
            pressed_at = Input::PointerPosition();
            // Asked at the press alone, so a press that was not valid cannot open a box by being
            // released over one.
            pressed = game::GameManager::CheckIfClickIsValid();
        }
        if (!Input::PointerUp() || !pressed) return;
        pressed = false;
        // A finger rarely lifts exactly where it landed, hence the allowance: a slip of 20 by 20
        // is 28.3 long and counts as a tap, one of 25 by 25 is 35.4 and does not.
        if (Length(Input::PointerPosition() - pressed_at) > 30) return;
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        // The mask lets the ray pass through whatever stands on other layers between the camera
        // and a box.
        const RaycastHit hit =
            Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), 100, {.mask = kBoxLayer});
        if (!hit || !hit.collider) return;
        if (const Ref<game::ZumGiftBox> box = hit.collider->object().GetInParents<game::ZumGiftBox>()) box->Click();
    }
    Vec2 pressed_at{};
    bool pressed = false;
};

class IntroEvents final : public Component, public ClipEventReceiver {
public:
    Ref<game::ZumZum> game;
    // Takes the one event that the intro clip carries and starts the game with it. Other names
    // return false, as not handled here.
    bool OnClipEvent(const ClipEvent& event) override {
        if (event.function != "StartGame") return false;
        if (game) game->StartGame();
        return true;
    }
};

// --- The garden --------------------------------------------------------------------------------------------------

void BuildGarden() {
    Object& ground = NewObject("Ground");
    kit::Model lawn("GardenLawn", 5);
    kit::PartBuilder& grass = lawn.Part("Grass");
    // The slab is 0.1 thick and centred at -0.05, so its top lies at height 0, where everything
    // else is placed.
    grass.Box({50, 0.1f, 50}, 0.02f).At({0, -0.05f, 0}).Color(p::kGrass);
    grass.Ellipsoid({4.6f, 0.05f, 3.6f}, 24).At({kWatch.x, 0, kWatch.z + 1.4f}).Color(p::kLeafLight);
    kit::AddModel(ground, lawn, true);
    ground.layer = Layer("Walkable");
    // Also has its top at height 0. It is 60 wide against the lawn's 50, so the floor goes on 5
    // units past the grass on each side.
    auto& floor = ground.Add<BoxCollider>();
    floor.size = {60, 1, 60};
    floor.center = {0, -0.5f, 0};

    // A fixed seed gives the same garden on each visit. The trees, the fences and the scattered
    // plants draw from this one stream in turn, so adding or removing a draw rearranges whatever
    // is placed after it.
    RandomStream random(16);
    int tree = 0;
    for (const Vec3& at : {Vec3{-5, 0, 5}, Vec3{5.5f, 0, 5.5f}, Vec3{-7, 0, 1}, Vec3{7.5f, 0, 0.5f}, Vec3{0, 0, 8},
                           Vec3{-3, 0, 8.5f}, Vec3{3.5f, 0, 8}}) {
        Place(models::AnyTree(tree++), "Tree", {at, random.Float(0, 360), random.Float(0.9f, 1.2f)});
    }
    for (int i = 0; i < 7; ++i) Place(models::Fence(), "Fence", {{-5.2f + i * 1.6f, 0, 6.2f}, random.Float(-3, 3)});
    const auto scatter = [&](const kit::Model& model, const char* name, int count) {
        for (int i = 0; i < count; ++i) {
            const Vec3 at{random.Float(-12, 12), 0, random.Float(-8, 10)};
            // Keeps a circle around the player clear, wide enough for the boxes at 2.7. A spot
            // inside it is dropped and not drawn again, so the count is the number of tries and
            // fewer plants may stand.
            if (Length(Vec2(at.x - kWatch.x, at.z - kWatch.z)) < 4.2f) continue;
            Place(model, name, {at, random.Float(0, 360), random.Float(0.9f, 1.3f)});
        }
    };
    scatter(models::Flowers(), "Flowers", 70);
    scatter(models::GrassTuft(), "Tuft", 70);
    scatter(models::Pebbles(), "Pebbles", 10);
}

Object& BuildCamera() {
    // The coins of a right guess land with a jolt. It looks a little past the player, so that the boxes stand low
    // enough for the wanted card above them to leave their lids in sight.
    Camera& camera = town::BuildPlayerCamera(kWatch + Vec3{0, 8.06f, -5.62f}, 46, 3.6f, 80, {0.08f, 0.2f});
    // Leaves out the heads that the picture cameras draw.
    camera.culling_mask = LayerMask::All().Without(game::PlayerHealth::PortraitLayer());
    // The controller sits on the camera's parent, so the camera must already be in its rig here.
    camera.object().Parent()->Get<game::PlayerCameraController>()->interior_mode = true;
    return camera.object();
}

void BuildGiftBoxGame() {
    RenderSettings::Current().fog.start = 30;
    BuildGarden();
    NewObject("WorldGrid").Add<game::WorldGrid>();
    Object& camera = BuildCamera();
    // Should the skin not load, the scene is still built, without a player figure.
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true)) {
        player->name = "Player";
        player->SetPosition(kWatch);
        player->SetLocalEuler({0, 180, 0});  // facing the camera
    }
    Object& hud = BuildHud({.minigame_button = false});
    BuildResourceCounters(camera, true);

    Object& manager = NewObject("GameManager");
    manager.hook_order = -20;
    manager.Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::ZUM_ZUM_MINIGAME;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();

    Object& root = NewObject("ZumZum");
    auto& game = root.Add<game::ZumZum>();
    const auto colours = BoxColours();
    // Filled from left to right along the arc. The materials were made once before, so the boxes
    // share them.
    for (int i = 0; i < kBoxes; ++i) game.gift_boxes.push_back(BuildBox(i, colours));
    auto& pictures = root.Add<LivePictures>();
    // Keeps three lists in step: entry i of the characters, the pictures and the icons is the same
    // friend, and the game can go from a friend to its picture by index.
    for (int i = 0; i < kBoxes; ++i) {
        game.characters.push_back(BuildFriend(i));
        pictures.pictures.push_back(MakeFriendPicture(i, kFriends[i]));
        game.char_icons.push_back(pictures.pictures.back().sprite);
    }
    BuildPanels(hud, game);
    // Has to follow BuildPanels, which makes the icon and sets ui_icon. Left unset, it would keep
    // all the pictures switched off.
    pictures.card_icon = game.ui_icon;
    root.Add<BoxTaps>();

    // The friends wave, then the hiding starts.
    kit::GraphBuilder intro;
    // The clip does not loop, so it passes 2.2 s once and starts the game once. The event comes a
    // little before the end at 2.4 s, well inside the clip.
    intro.Layer("Base").State("Intro", kit::ClipBuilder("GiftIntro", 2.4f).Event(2.2f, "StartGame").Build());
    kit::AddAnimator(root, intro.Build());
    // On the same object as the intro's animator, where the clip's event is delivered.
    root.Add<IntroEvents>().game = &game;
}

// Nothing here calls BuildGiftBoxGame directly: it is handed over with the scene's index and name,
// to be run when the scene is built.
const SceneRegistration kGiftBoxGame{{.index = 16, .name = "ZumZumMinigame", .build = BuildGiftBoxGame}};

}  // namespace

}  // namespace content
