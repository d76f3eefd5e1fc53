// Scene 2: who plays. Reached from the start screen it is the gift picker: nine characters on pillars, most of them
// wrapped in presents that open after four taps, some padlocked until an ad has been watched; the chosen one waves
// and the camera zooms in on it. Reached from anywhere else it is the character list, the wardrobe's first tab.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/models/characters.h"
#include "content/scenes/dressing_room.h"
#include "content/scenes/selection_stage.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/model_icons.h"
#include "content/screens/wardrobe_screen.h"
#include "content/templates/dress_up.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_lock_ui.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/char_selectable.h"
#include "game/core/selection/character_selection.h"
#include "game/core/selection/intro_decoration.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "game/minigames/cars/customization_item.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"
#include "sdk/core/saved_data/saved_data.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using S = game::SceneList::SCENE_INDEX;

// Free presents; the rest are padlocked.
constexpr bool kFree[models::kSkinCount] = {false, false, true, false, true, false, false, true, false};
const Color kWrap[models::kSkinCount] = {p::kRed,  p::kBlue,   p::kYellow, p::kPurple,  p::kTeal,
                                         p::kPink, p::kOrange, p::kGrass,  p::kRoofBlue};

const kit::Model& GiftModel(int skin) {
    static std::vector<std::unique_ptr<kit::Model>> made(models::kSkinCount);
    auto& model = made[static_cast<std::size_t>(skin)];
    if (model) return *model;
    model = std::make_unique<kit::Model>("Gift", 60 + skin);
    const Color wrap = kWrap[skin];
    const Color ribbon = skin % 2 ? p::kYellow : p::kCream;
    kit::PartBuilder& box = model->Part("Box").Pivot({0, 0, 0});
    box.Box({1.0f, 1.05f, 1.0f}, 0.08f).At({0, 0.53f, 0}).Color(wrap);
    box.Box({0.18f, 1.07f, 1.02f}, 0.03f).At({0, 0.53f, 0}).Color(ribbon);
    box.Box({1.02f, 1.07f, 0.18f}, 0.03f).At({0, 0.53f, 0}).Color(ribbon);
    for (const float x : {-0.3f, 0.3f})
        box.Ball(0.07f, 8).At({x, 0.75f, -0.51f}).Scale({1, 1, 0.4f}).Color(p::Lighten(wrap, 0.4f));
    kit::PartBuilder& lid = model->Part("Box/Lid").Pivot({0, 1.06f, 0});
    lid.Box({1.12f, 0.2f, 1.12f}, 0.07f).At({0, 1.14f, 0}).Color(p::Shade(wrap, 0.1f));
    lid.Box({0.2f, 0.22f, 1.14f}, 0.03f).At({0, 1.14f, 0}).Color(ribbon);
    lid.Box({1.14f, 0.22f, 0.2f}, 0.03f).At({0, 1.14f, 0}).Color(ribbon);
    for (const float side : {-1.f, 1.f})
        lid.Ellipsoid({0.2f, 0.12f, 0.09f}, 10).At({side * 0.16f, 1.34f, 0}).Turn({0, 0, side * -25}).Color(ribbon);
    lid.Ball(0.08f, 8).At({0, 1.32f, 0}).Color(ribbon);
    return *model;
}

const kit::Model& PadlockModel() {
    static const kit::Model model = [] {
        kit::Model m("Padlock", 71);
        kit::PartBuilder& lock = m.Part("Lock");
        lock.Box({0.36f, 0.3f, 0.12f}, 0.06f).At({0, 0, 0}).Color(p::kYellow);
        lock.Torus(0.11f, 0.035f, 12, 6).At({0, 0.17f, 0}).Turn({90, 0, 0}).Color(p::kStone);
        lock.Ball(0.05f, 8).At({0, 0.02f, -0.07f}).Color(p::kInk);
        lock.Box({0.03f, 0.08f, 0.02f}, 0.01f).At({0, -0.05f, -0.07f}).Color(p::kInk);
        return m;
    }();
    return model;
}

// A pointing hand that bobs over a present a tap opens, for a child who does not read the prompt. A card in the
// world, so that it stands with its present and hides with it.
void BuildHint(Object& hint) {
    hint.Add<RectTransform>().SetSizeDelta({120, 120});
    hint.Add<Canvas>().SetWorld({.scale = 0.008f});
    Object& hand = hint.AddChild("Hand");
    hand.Add<RectTransform>().Stretch();
    game_ui::Label(hand, "👇", 90);
    static const GraphRef bobbing = [] {
        kit::ClipBuilder bob("Bob", 0.9f);
        bob.Loop().Move("Hand", {{0, {}}, {0.45f, {0, 16, 0}}, {0.9f, {}}});
        kit::GraphBuilder graph;
        graph.Layer("Base").State("Bob", bob.Build());
        return graph.Build();
    }();
    kit::AddAnimator(hint, bobbing);
}

const kit::Model& PillarModel(bool unlocked, float height) {
    static std::map<std::pair<bool, int>, std::unique_ptr<kit::Model>> made;
    auto& model = made[{unlocked, static_cast<int>(height * 100)}];
    if (model) return *model;
    model = std::make_unique<kit::Model>("Pillar", unlocked ? 81 : 82);
    kit::PartBuilder& pillar = model->Part("Pillar");
    const Color body = unlocked ? p::kWallPink : p::Lighten(p::kPurple, 0.45f);
    const Color trim = unlocked ? p::kYellow : p::kPurple;
    // A drum with a softened top edge: a capsule this short would round off into a ball.
    const Vec2 drum[] = {{0, 0},          {0.55f, 0}, {0.55f, 0}, {0.55f, height - 0.07f}, {0.53f, height - 0.02f},
                         {0.49f, height}, {0, height}};
    pillar.Lathe(drum, 18).At({0, 0, 0}).Color(body);
    pillar.Torus(0.56f, 0.07f, 18, 6).At({0, height - 0.04f, 0}).Color(trim);
    pillar.Torus(0.6f, 0.08f, 18, 6).At({0, 0.06f, 0}).Color(trim);
    if (unlocked) {
        for (int i = 0; i < 6; ++i) {
            const float a = i * 60.f * 3.14159f / 180;
            pillar.Ball(0.07f, 6).At({std::sin(a) * 0.56f, height * 0.5f, std::cos(a) * 0.56f}).Color(p::kCream);
        }
    }
    return *model;
}

GraphRef GiftGraph() {
    static const GraphRef graph = [] {
        kit::ClipBuilder idle("Gift_Idle", 1.6f);
        idle.Loop().Scale("Box", {{0, {1, 1, 1}}, {0.8f, {1.03f, 0.97f, 1.03f}}, {1.6f, {1, 1, 1}}});
        kit::ClipBuilder clicked("Gift_Clicked", 0.35f);
        clicked.Rotate("Box", {{0, {}}, {0.08f, {0, 0, 9}}, {0.17f, {0, 0, -9}}, {0.26f, {0, 0, 5}}, {0.35f, {}}})
            .Scale("Box", {{0, {1.12f, 0.88f, 1.12f}}, {0.15f, {0.96f, 1.06f, 0.96f}}, {0.35f, {1, 1, 1}}});
        kit::ClipBuilder sneak("Gift_Sneak", 0.9f);
        sneak
            .Move("Box/Lid", {{0, {0, 1.06f, 0}}, {0.25f, {0, 1.24f, 0}}, {0.6f, {0, 1.24f, 0}}, {0.9f, {0, 1.06f, 0}}})
            .Rotate("Box/Lid", {{0, {}}, {0.25f, {-12, 0, 0}}, {0.6f, {-12, 0, 0}}, {0.9f, {}}});
        kit::ClipBuilder opening("Gift_Opening", 0.55f);
        opening.Move("Box/Lid", {{0, {0, 1.06f, 0}}, {0.3f, {0, 2.2f, 0.3f}}, {0.55f, {0, 2.6f, 0.5f}}})
            .Rotate("Box/Lid", {{0, {}}, {0.55f, {-70, 0, 30}}})
            .Scale("Box", {{0, {1, 1, 1}}, {0.2f, {1.15f, 0.8f, 1.15f}}, {0.55f, {0.01f, 0.01f, 0.01f}}});
        kit::ClipBuilder open("Gift_Open", 0.5f);
        open.Active("Box", {{0, false}});
        kit::GraphBuilder graph;
        graph.Trigger("unlocked").Trigger("clicked").Trigger("open").Trigger("sneak");
        graph.Layer("Base")
            .State("Gift_Idle", idle.Build())
            .State("Gift_Clicked", clicked.Build())
            .State("Gift_Sneak", sneak.Build())
            .State("Gift_Opening", opening.Build())
            .State("Gift_Open", open.Build())
            .When("Gift_Idle", "Gift_Clicked", {Condition::Trigger("clicked")}, 0.02f)
            .After("Gift_Clicked", "Gift_Idle", 0.05f)
            .When("Gift_Idle", "Gift_Sneak", {Condition::Trigger("sneak")}, 0.05f)
            .After("Gift_Sneak", "Gift_Idle", 0.1f)
            .FromAny("Gift_Opening", {Condition::Trigger("open")}, 0.02f)
            .After("Gift_Opening", "Gift_Open", 0.02f)
            .FromAny("Gift_Open", {Condition::Trigger("unlocked")}, 0);
        return graph.Build();
    }();
    return graph;
}

GraphRef PadlockGraph() {
    static const GraphRef graph = [] {
        kit::ClipBuilder shut("Shut", 1.2f);
        shut.Loop().Rotate("Lock", {{0, {0, 0, -6}}, {0.6f, {0, 0, 6}}, {1.2f, {0, 0, -6}}});
        kit::ClipBuilder away("Away", 0.6f);
        away.Move("Lock", {{0, {}}, {0.15f, {0, 0.25f, -0.1f}}, {0.6f, {0, -0.6f, -0.4f}}})
            .Rotate("Lock", {{0, {}}, {0.6f, {0, 0, 200}}})
            .Scale("Lock", {{0, {1, 1, 1}}, {0.15f, {1.3f, 1.3f, 1.3f}}, {0.6f, {0.01f, 0.01f, 0.01f}}});
        kit::ClipBuilder gone("Gone", 0.2f);
        gone.Active("Lock", {{0, false}});
        kit::GraphBuilder graph;
        graph.Trigger("play");
        graph.Layer("Base")
            .State("Shut", shut.Build())
            .State("Away", away.Build())
            .State("Gone", gone.Build())
            .FromAny("Away", {Condition::Trigger("play")}, 0.02f)
            .After("Away", "Gone", 0.02f);
        return graph.Build();
    }();
    return graph;
}

Ref<Object> Effect(const char* path) { return Templates::Load(path); }

const Template kEffects[] = {
    {"Effects/GiftClick", [](Object& root) { kit::AddSparkleBurst(root); }},
    {"Effects/GiftConfetti", [](Object& root) { kit::AddConfetti(root); }},
    {"Effects/LockPoof", [](Object& root) { kit::AddDustPuff(root); }},
    {"Effects/GiftShine", [](Object& root) { kit::AddSparkleBurst(root); }},
};

constexpr const char* kTapAPresent = "🎁 Tap a present! 🎁";
constexpr const char* kTapAFriend = "⭐ Tap a friend to play! ⭐";

// The prompt says what to tap next: a present while every friend is still wrapped, a friend once one stands free,
// also one freed on an earlier visit. The choice hides it.
class PromptForNextTap : public Component {
public:
    Ref<Text> prompt;
    std::vector<Ref<game::CharLockUI>> locks;

private:
    void OnUpdate() override {
        using State = game::CharLockUI::LOCK_STATE;
        const bool one_free = std::ranges::any_of(locks, [](const Ref<game::CharLockUI>& lock) {
            return lock && (lock->state == State::UNLOCKED || lock->state == State::GIFT_OPENING);
        });
        if (!one_free) return;
        if (prompt) prompt->SetText(kTapAFriend);
        Destroy(Ref<Component>(*this));
    }
};

// One pointing hand, at what to tap next: a friend standing free, else the present tapped most, else the first that
// opens.
// Each stands in a holder of its own, which this switches: its lock shows the hand again when left alone, which a
// hidden holder overrules. All of them go with the choice, or one would loom at the edge of the close-up.
class OneHintUntilChosen : public Component {
public:
    struct Hint {
        Ref<Object> holder;
        Ref<game::CharLockUI> lock;
    };
    Ref<game::CharacterSelection> picker;
    std::vector<Hint> hints;

private:
    void OnUpdate() override {
        using State = game::CharLockUI::LOCK_STATE;
        const bool chosen = picker && picker->characterSelected();
        const Hint* shown = nullptr;
        for (const Hint& hint : hints) {
            if (!hint.lock) continue;
            if (hint.lock->state == State::UNLOCKED || hint.lock->state == State::GIFT_OPENING) {
                // The prompt asks for a friend: the hand points at one, also one freed on an earlier visit, whose
                // lock put its hand away on loading.
                if (hint.lock->state == State::UNLOCKED && hint.lock->tutorial) hint.lock->tutorial->SetActive(true);
                shown = &hint;
                break;
            }
            if (hint.lock->state == State::IN_GIFT &&
                (!shown || hint.lock->ReturnClickTime() > shown->lock->ReturnClickTime()))
                shown = &hint;
        }
        for (const Hint& hint : hints)
            if (hint.holder) hint.holder->SetActive(!chosen && &hint == shown);
        if (chosen) Destroy(Ref<Component>(*this));
    }
};

game::CharLockUI& BuildGiftCharacter(int skin, Vec3 at, float height, OneHintUntilChosen& hints) {
    const std::string name = std::string(models::kSkinNames[skin]);
    Object& spot = NewObject("Spot_" + name, at);
    Object& pillar_holder = spot.AddChild("Pillar");
    Object& stone = pillar_holder.AddChild("Stone");
    kit::AddModel(stone, PillarModel(false, height));
    Object& bright = pillar_holder.AddChild("Bright");
    kit::AddModel(bright, PillarModel(true, height));
    bright.SetActive(false);

    // Facing the camera, which looks along +z; the present, a model that faces -z as it does, is turned back with it.
    Object& character = spot.AddChild("Gift_" + name, {0, height, 0});
    character.SetLocalEuler({0, 180, 0});
    models::AddPlayerCharacter(character, skin);
    character.Add<game::Skin>().m_skin = static_cast<game::Skin::CHARACTER_SKIN>(skin);
    auto& collider = character.Add<BoxCollider>();
    collider.center = {0, 0.65f, 0};
    collider.size = {1.1f, 1.35f, 1.1f};

    Object& gift = character.AddChild("Present");
    gift.SetLocalEuler({0, 180, 0});
    gift.SetLocalScale(Vec3(0.85f));
    kit::AddModel(gift, GiftModel(skin));
    kit::AddAnimator(gift, GiftGraph());
    // Each gift squashes in its own time, not all together.
    auto& out_of_step = gift.Add<game::StartAnimationAtRandom>();
    out_of_step.layer_name = "Base";
    out_of_step.animation_name = "Gift_Idle";
    Object& padlock = gift.AddChild("Padlock", {0, 0.55f, -0.58f});
    kit::AddModel(padlock, PadlockModel());
    auto& padlock_animator = kit::AddAnimator(padlock, PadlockGraph());

    auto& lock = character.Add<game::CharLockUI>();
    lock.locked_with_ad = !kFree[skin];
    lock.lock_object = &padlock;
    lock.ad_lock_animator = &padlock_animator;
    lock.collum = &stone;
    lock.unlocked_collum = &bright;
    lock.click_effect = Effect("Effects/GiftClick");
    lock.konfeti_effect = Effect("Effects/GiftConfetti");
    lock.lock_disapear_effect = Effect("Effects/LockPoof");
    lock.shine_effect = Effect("Effects/GiftShine");
    for (const Ref<MeshRenderer>& renderer :
         character.Find("Body")->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        lock.wrapped.push_back(renderer);
    if (kFree[skin]) {
        Object& holder = spot.AddChild("GiftHintHolder");
        hints.hints.push_back({&holder, &lock});
        Object& hint = holder.AddChild("GiftHint", {0, height + 1.55f, -0.3f});
        hint.SetLocalEuler({20, 0, 0});  // faces the camera, which looks down a little
        BuildHint(hint);
        lock.tutorial = &hint;
    }
    auto& selectable = character.Add<game::CharSelectable>();
    selectable.gift_animator = gift.Get<Animator>();
    selectable.char_lock = &lock;
    return lock;
}

void BuildGiftPicker(Object& canvas) {
    stage::BuildStage(p::kLeafLight, p::Lighten(p::kPurple, 0.2f));
    stage::BuildBalloons(1.85f);
    Object& camera = stage::BuildStageCamera({0, 4.2f, -8.2f}, {0, 1.0f, 0.9f}, 40);
    auto& picker = camera.Add<game::CharacterSelection>();
    // Back row of five, front row of four, presents facing the camera.
    auto& next_tap = camera.Add<PromptForNextTap>();
    auto& hints = camera.Add<OneHintUntilChosen>();
    hints.picker = &picker;
    int skin = 0;
    for (int i = 0; i < 5; ++i)
        next_tap.locks.emplace_back(BuildGiftCharacter(skin++, {-3.4f + i * 1.7f, 0, 2.2f}, 0.9f, hints));
    for (int i = 0; i < 4; ++i)
        next_tap.locks.emplace_back(BuildGiftCharacter(skin++, {-2.55f + i * 1.7f, 0, -0.4f}, 0.3f, hints));

    Object& sparkle = NewObject("SelectionSparkle");
    kit::AddSparkleBurst(sparkle);
    sparkle.SetActive(false);
    picker.m_selectionParticle = &sparkle;

    Object& prompt = canvas.AddChild("Prompt");
    // Slim and high, so that the back row's pointing hands stand clear below it.
    prompt.Add<RectTransform>().Place({0.5f, 1}, {0, -48}, {760, 84});
    game_ui::Panel(prompt, "Bubble", {{0.5f, 0.5f}, {}, {620, 80}}, game_ui::colors::kCream);
    next_tap.prompt = &game_ui::Label(prompt, kTapAPresent, 42);
    picker.m_text = &prompt;
}

// The list's two rows of faces reach higher than the wardrobe's pages leave free, so while they show the camera
// stands back and aims low, and it glides between the two.
class FrameAboveTray : public Component {
public:
    Ref<Object> tray;
    Vec3 page_from, page_at;

private:
    static constexpr Vec3 kLowerBy{0, 0.75f, 0};
    static constexpr Vec3 kBackBy{0, 0, -0.6f};
    void OnUpdate() override {
        const float target = tray && tray->IsActive() ? 1.f : 0.f;
        shown_ = shown_ < 0 ? target : MoveTowards(shown_, target, engine::Time::Delta() * 3);
        const float t = shown_ * shown_ * (3 - 2 * shown_);
        object().SetPosition(page_from + kBackBy * t);
        object().LookAt(page_at - kLowerBy * t);
    }
    float shown_ = -1;
};

void BuildCharacterList(Object& canvas) {
    BuildDressingRoom();
    Object& camera = BuildDressingRoomCamera();
    Object& models_holder = NewObject("CharacterModels");
    std::vector<stage::ListEntry> entries;
    for (int skin = 0; skin < models::kSkinCount; ++skin) {
        const std::string name(models::kSkinNames[skin]);
        Object& model = models_holder.AddChild(name);
        model.SetLocalEuler({0, 180, 0});  // facing the camera, which looks along +z
        models::AddPlayerCharacter(model, skin);
        model.Add<game::Skin>().m_skin = static_cast<game::Skin::CHARACTER_SKIN>(skin);
        AddDressUp(model, OutfitPictures::Wanted);
        model.Add<game::CharModel>().locked_with_ad = !kFree[skin];
        entries.push_back({.name = name, .tint = kWrap[skin], .icon = CharacterIcon(skin)});
    }
    Object& list = NewObject("CharacterList");
    // Back is the one way out: a play button would sit under the wardrobe's pages.
    stage::BuildListScreen(list, canvas, models_holder, entries, {.play = false, .right_margin = 150});
    BuildWardrobeScreen(list, canvas.Find("CellTray"));
    auto& framing = camera.Add<FrameAboveTray>();
    framing.tray = canvas.Find("CellTray");
    framing.page_from = camera.Position();
    framing.page_at = camera.Position() + camera.Forward() * 5.5f;
}

bool ReachedFromStart() {
    return !Kestrune::SavedData::initialized() ||
           Kestrune::SavedData::GetIntOrDefault(game::SceneList::LAST_SCENE_KEY, 0) ==
               static_cast<int>(S::START_SCREEN);
}

void BuildCharacterSelection() {
    Object& canvas = game_ui::Canvas("SelectionScreen");
    // Never both: the list makes a choice as it starts.
    if (ReachedFromStart()) {
        BuildGiftPicker(canvas);
    } else {
        BuildCharacterList(canvas);
    }
    // On a canvas of its own over the wardrobe's pages, which have theirs: the fade covers the whole screen, as in
    // every other scene change.
    AddSceneTransition(game_ui::Canvas("SceneFade", 20));
    BuildObject("GameManager", [](Object& root) { root.Add<game::GameManager>().scene_type = S::CHARACTER_SELECTION; });
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
}

const SceneRegistration kScene{{.index = 2, .name = "CharacterSelection", .build = BuildCharacterSelection}};

// Scene 2 as the player finds it coming from `from`, on `tab` once the wardrobe has started.
class OpenTab : public Component {
public:
    game::CustomizationItem::CUSTOMIZATION_ITEM_TYPE type{};

private:
    void OnUpdate() override {
        if (game::DressUpManager::itself) game::DressUpManager::itself->ToggleGrid(type);
        Destroy(Ref<Component>(*this));
    }
};

void ShowSelectionFrom(S from, std::optional<game::CustomizationItem::CUSTOMIZATION_ITEM_TYPE> tab = {}) {
    if (!Kestrune::SavedData::initialized()) Kestrune::SavedData::Init();
    Kestrune::SavedData::SetInt(game::SceneList::LAST_SCENE_KEY, static_cast<int>(from));
    BuildCharacterSelection();
    if (tab) NewObject("OpenTab").Add<OpenTab>().type = *tab;
}

using Tab = game::CustomizationItem::CUSTOMIZATION_ITEM_TYPE;
const kit::ShowcaseScreen kSelectionShowcases[] = {
    {"character-list", [] { ShowSelectionFrom(S::MAIN_MAP); }},
    {"wardrobe", [] { ShowSelectionFrom(S::MALL); }},
    {"wardrobe-shoes", [] { ShowSelectionFrom(S::MALL, Tab::SHOES); }},
};

}  // namespace

}  // namespace content
