// The inhabitants as the game loads them: the templates under "Characters/" (one for each kind that lives in a
// building, and the casual neighbours who move into new houses), the camera rig for talks, the hearts of a happy
// inhabitant and the request bubble with its food icons.

#include "content/templates/townsfolk_templates.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>

#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/models/townsfolk.h"
#include "content/screens/game_ui.h"
#include "content/templates/food_items.h"
#include "engine/core/strings.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/camera/character_mask.h"
#include "game/world/characters/npc_manager.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/objects/interactable_object.h"

namespace content {

namespace {

using namespace engine;
using Type = game::Character::NPC_TYPE;

struct Resident {
    std::string_view id;
    Type type;
    std::vector<std::string> lines;
};

// Those who come with a building of their own, and the neighbours who fill the others.
const std::vector<Resident>& Residents() {
    static const std::vector<Resident> residents = {
        {"Fisherman", Type::FISHERMAN, {"The fish are jumping today!"}},
        {"Baker", Type::BAKER, {"Mmm! Smell my fresh bread!"}},
        {"Mechanic", Type::MECHANIC, {"Vroom vroom! Shall we race?"}},
        {"Refueller", Type::REFUELLER, {"Beep beep! Cars need fuel too."}},
        {"Waterkeeper", Type::WATERKEEPER, {"Splash safely, little one!"}},
        {"Sportsman", Type::SPORTSMAN, {"Do you want to play tennis?"}},
        {"Bathman", Type::BATHMAN, {"Bubbles make everything better!"}},
        {"MallGirl", Type::MALL_GIRL, {"I love shopping for hats!"}},
        {"HideNSeeker", Type::HIDE_N_SEEKER, {"Which box hides the prize?", "Do you want to guess?"}},
        {"Neighbour", Type::CASUAL, {}},
        {"Kitty", Type::CASUAL, {}},
        {"Granny", Type::CASUAL, {"My, how you have grown!"}},
    };
    return residents;
}

const Layer kInteractable{"Interactable"};

// Whether the part shows while the root does: the tools of the trades the look does not have stay hidden.
bool ShownWithin(const Object& part, const Object& root) {
    for (const Object* at = &part; at && at != &root; at = at->Parent().get()) {
        if (!at->IsActiveSelf()) return false;
    }
    return true;
}

void BuildResident(Object& root, const Resident& resident) {
    BuildInhabitant(root, {.id = resident.id, .type = resident.type, .lines = resident.lines});
}

struct ResidentTemplates {
    std::vector<Template> templates;
    ResidentTemplates() {
        for (const Resident& resident : Residents()) {
            templates.emplace_back("Characters/" + std::string(resident.id),
                                   [&resident](Object& root) { BuildResident(root, resident); });
        }
    }
};
const ResidentTemplates kResidentTemplates;

// The camera's pose for a talk, from the point halfway between the two: in front and off to one side, looking down at
// them. Straight in front, the player walking up to a neighbour stood between the camera and the neighbour's face.
void BuildCameraPoint(Object& root) {
    constexpr Vec3 kFrom{2.2f, 2.5f, -3.2f};
    constexpr float kAimHeight = 0.5f;  // below their heads, which then stand clear above the bubble
    Object& pose = root.AddChild("Pose", kFrom);
    const float across = std::hypot(kFrom.x, kFrom.z);
    pose.SetLocalEuler({std::atan2(kFrom.y - kAimHeight, across) * engine::kRadToDeg,
                        std::atan2(-kFrom.x, -kFrom.z) * engine::kRadToDeg, 0});
}
const Template kCameraPoint{"CharacterInteractionCameraPoint", BuildCameraPoint};

void BuildHearts(Object& root) {
    kit::AddHearts(root.AddChild("Hearts", {0, 1.1f, 0}));
    kit::AddSparkleBurst(root.AddChild("Sparkles", {0, 0.8f, 0}));
}
const Template kHearts{"HeartsParticle", BuildHearts};

// A round cream bubble over the head, tilted to the camera, with the food it asks for inside.
void BuildRequestBubble(Object& root) {
    root.SetLocalEuler({45, 0, 0});
    root.Add<RectTransform>().SetSizeDelta({120, 130});
    root.Add<Canvas>().SetWorld({.scale = 0.008f});
    Image& back = root.Add<Image>();
    back.SetSprite(game_ui::RoundedSprite(60));
    back.SetType(ImageType::Sliced);
    back.SetColor(game_ui::colors::kCream);
    back.SetRaycastTarget(false);
    // The icon is the first child, as the request expects.
    Object& icon = root.AddChild("Icon");
    icon.Add<RectTransform>().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({88, 88}).SetAnchoredPosition({0, 0});
    Image& picture = icon.Add<Image>();
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(true);
    // Two little dots under it make it a wish.
    for (const auto& [size, at] : {std::pair{28.f, Vec2{-14, -84}}, std::pair{16.f, Vec2{-30, -108}}}) {
        Object& dot = root.AddChild("Dot");
        dot.Add<RectTransform>()
            .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
            .SetSizeDelta({size, size})
            .SetAnchoredPosition(at);
        Image& round = dot.Add<Image>();
        round.SetSprite(game_ui::RoundedSprite(size / 2));
        round.SetType(ImageType::Sliced);
        round.SetColor(game_ui::colors::kCream);
        round.SetRaycastTarget(false);
    }
    root.SetActive(false);
}
const Template kRequestBubble{"UI/NPCRequestBubble", BuildRequestBubble};

}  // namespace

std::shared_ptr<const Sprite> EmojiSprite(std::string_view emoji) {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> made;
    if (const auto found = made.find(emoji); found != made.end()) return found->second;
    const std::u32string letters = DecodeUtf8(emoji);
    std::shared_ptr<const Sprite> sprite;
    if (!letters.empty() && Font::Default()) {
        const Glyph& glyph = Font::Default()->GetGlyph(letters.front(), 128);
        if (glyph.page) {
            const float w = static_cast<float>(glyph.page->Width());
            const float h = static_cast<float>(glyph.page->Height());
            Sprite shape;
            shape.texture = glyph.page;
            shape.region = {glyph.uv.x * w, glyph.uv.y * h, glyph.uv.width * w, glyph.uv.height * h};
            sprite = std::make_shared<const Sprite>(shape);
        }
    }
    made.emplace(std::string(emoji), sprite);
    return sprite;
}

void SetFoodIcons(game::NPCManager& manager) {
    using Item = game::PickableItem::ITEM_TYPE;
    const auto icon = [](Item type) { return EmojiSprite(FindFood(type).icon); };
    manager.m_carrotSprite = icon(Item::CARROT);
    manager.m_appleSprite = icon(Item::APPLE);
    manager.m_pineConeSprite = icon(Item::PINECONE);
    manager.m_cakeSprite = icon(Item::PIE);
    manager.m_milkSprite = icon(Item::MILK);
    manager.m_hotDogSprite = icon(Item::HOTDOG);
    manager.m_BananaSprite = icon(Item::BANNANA);
    manager.m_soupSprite = icon(Item::SOUP);
    manager.m_batonSprite = icon(Item::BANNANA_BREAD);
}

game::Character& BuildInhabitant(Object& root, const InhabitantOptions& options) {
    const models::Inhabitant& look = models::FindInhabitant(options.id);
    root.layer = kInteractable;
    models::AddInhabitant(root, look);
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.radius = 0.24f;
    capsule.height = 1.1f;
    capsule.center = {0, 0.55f, 0};

    Object& talk = root.AddChild("Talk", {0, 0.6f, 0});
    talk.layer = kInteractable;
    // Taps reach what is drawn of them past the body's narrower capsule: the head with what it wears, and a little
    // over it, and the arms with what the hands hold, such as a can held out to one side. Each box keeps to its own
    // parts, so that the grass beside the feet stays grass; both stay clear of the feet, where walkers look out for
    // what is in their way.
    constexpr float kOverHead = 0.2f, kAboveFeet = 0.25f;  // units
    const Mat4 to_root = glm::inverse(root.WorldMatrix());
    const auto reach_round = [&](std::initializer_list<const char*> limbs, float over) {
        std::optional<Bounds> drawn;
        for (const char* path : limbs) {
            const Ref<Object> limb = root.Find(path);
            if (!limb) continue;
            for (const Ref<MeshRenderer>& part : limb->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
                if (!part->mesh || !ShownWithin(part->object(), root)) continue;
                const Bounds bounds = part->mesh->bounds.Transformed(to_root * part->object().WorldMatrix());
                drawn ? drawn->Include(bounds) : void(drawn = bounds);
            }
        }
        if (!drawn || drawn->max.y + over <= kAboveFeet) return;
        const Vec3 low{drawn->min.x, std::max(drawn->min.y, kAboveFeet), drawn->min.z};
        const Vec3 high{drawn->max.x, drawn->max.y + over, drawn->max.z};
        auto& reach = talk.Add<BoxCollider>();
        reach.is_trigger = true;
        reach.size = high - low;
        reach.center = (low + high) * 0.5f - talk.LocalPosition();
    };
    reach_round({"Body/Head"}, kOverHead);
    reach_round({"Body/ArmL", "Body/ArmR"}, 0);
    auto& interactable = talk.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.6f;
    interactable.m_objectToHighlight = &talk;

    auto& mask = root.Add<game::CharacterMask>();
    mask.m_layerMask = Layer("Buildings");
    auto& character = root.Add<game::Character>();
    character.npcType = options.type;
    character.characterName = std::string(look.name);
    character.m_head = root.Find("Body/Head");
    character.m_characterInteractionCameraPoint = Templates::Load("CharacterInteractionCameraPoint");
    character.customDialogLines = options.lines;
    character.isSitting = options.sitting;
    character.isWithNPCBehaviour = options.walks;
    interactable.Action.Bind(character, &game::Character::Interact);
    if (options.type == Type::CASUAL) root.Add<game::NPCMiniInteraction>();
    return character;
}

}  // namespace content

namespace content {
namespace {

// A neighbour asking for a carrot, as the bubble shows over its head.
void BuildAskingNeighbour(Object& root) {
    Object& neighbour = root.AddChild("Neighbour");
    neighbour.SetLocalEuler({0, 180, 0});
    models::AddInhabitant(neighbour, models::FindInhabitant("Neighbour"));
    Object& bubble = Instantiate(Templates::Load("UI/NPCRequestBubble"), &root);
    bubble.SetLocalPosition(engine::kUp * game::NPCMiniInteraction::BUBBLE_HEIGHT);
    bubble.SetActive(true);
    if (const auto icon = EmojiSprite(FindFood(game::PickableItem::ITEM_TYPE::CARROT).icon))
        bubble.Child(0).Get<Image>()->SetSprite(*icon);
}

const kit::ShowcaseModel kAskingShowcase{"townsfolk-request", BuildAskingNeighbour};

}  // namespace
}  // namespace content
