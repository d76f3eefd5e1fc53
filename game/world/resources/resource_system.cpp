/*
 * Carries loot between the world and the HUD counters and books the amounts into the inventory.
 * AddResourceToUI and RemoveResourceFromUI append flights to one shared list; OnUpdate moves each
 * along a curve and hands a finished one to Book. Book calls RefreshLoot, which changes the
 * inventory, plays the counter's burst and rewrites the texts, so a flight's amount shows on
 * arrival, not at launch. Init comes first, because it sets itself and finds the texts, bursts and
 * loot templates that the rest reads.
 */
#include "game/world/resources/resource_system.h"

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/lootable_object.h"

namespace game {

namespace {

// The trailing slash matters: LoadResourceObjects also joins this text directly to a template's
// name.
constexpr const char* kLootFolder = "LootableItems/";

Ref<PlayerController> Player() { return GameManager::ReturnPlayerRefrence(); }

}  // namespace

void ResourceSystem::Init() {
    itself = this;
    // Read once, so canvasScale() keeps this value if the canvas is rescaled later, until Init
    // runs again.
    canvasScale_ = object().LocalScale().x;
    m_resourcesAnimations.clear();
    // The auto& parameters let one lambda serve all three counters' members. Inactive children are
    // searched too, because SetResourceUIActive may have hidden a counter.
    const auto find = [](const Ref<Object>& counter, auto& text, auto& burst) {
        if (!counter) return;
        text = counter->GetInChildren<engine::Text>(engine::Search::IncludeInactive);
        burst = counter->GetInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    };
    find(woodPlaceholderUI, logCountText, logPlaceholderParticle);
    find(stonePlaceholderUI, stoneCountText, stonePlaceholderParticle);
    find(coinPlaceholderUI, coinCountText, coinPlaceholderParticle);
    RefreshResourcesCount();
    LoadResourceObjects();
}

void ResourceSystem::LoadResourceObjects() {
    // Starting from an empty list keeps a repeated call from adding the same templates twice.
    resourceObjects.clear();
    for (const Ref<Object>& loaded : engine::Templates::LoadAll(kLootFolder)) {
        Ref<Object> prototype = engine::Templates::Load(std::string(kLootFolder) + loaded->name);
        if (!prototype) continue;
        if (Ref<LootableObject> loot = prototype->Get<LootableObject>()) resourceObjects.push_back(loot);
    }
}

Ref<LootableObject> ResourceSystem::ReturnLootObject(RESOURCE_TYPE type) const {
    for (const Ref<LootableObject>& loot : resourceObjects) {
        if (loot && loot->resourceType == type) return loot;
    }
    return nullptr;
}

SpriteRef ResourceSystem::ReturnSpriteByResourceType(RESOURCE_TYPE type) const {
    switch (type) {
        case RESOURCE_TYPE::WOOD: return woodSprite;
        case RESOURCE_TYPE::STONE: return stoneSprite;
        case RESOURCE_TYPE::COIN: return coinSprite;
        case RESOURCE_TYPE::LIVE: return nullptr;
    }
    return nullptr;
}

void ResourceSystem::RefreshResourcesCount() {
    // A type with no inventory entry, or no inventory at all, shows as 0.
    const auto show = [](const Ref<engine::Text>& text, RESOURCE_TYPE type) {
        if (!text) return;
        const Resource* entry =
            Inventory::itself ? Inventory::itself->ReturnResourceFromInventoryByType(type) : nullptr;
        text->SetText(std::to_string(entry ? entry->resourceCount : 0));
    };
    show(logCountText, RESOURCE_TYPE::WOOD);
    show(stoneCountText, RESOURCE_TYPE::STONE);
    show(coinCountText, RESOURCE_TYPE::COIN);
}

void ResourceSystem::SetResourceUIActive(bool state) {
    for (const Ref<Object>& counter : {woodPlaceholderUI, stonePlaceholderUI, coinPlaceholderUI}) {
        if (counter) counter->SetActive(state);
    }
}

void ResourceSystem::RefreshLoot(RESOURCE_TYPE type, int count) {
    // Both branches below dereference the inventory, so it has to be set up by then.
    if (!Inventory::itself) Inventory::Init();
    if (count > 0) {
        Inventory::itself->AddItem(type, count);
    } else {
        // The count keeps its sign: a payment of 5 arrives here as -5. A count of 0 takes this
        // branch too.
        Inventory::itself->RemoveItem(type, count);
    }
    Ref<engine::ParticleSystem> burst = type == RESOURCE_TYPE::WOOD    ? logPlaceholderParticle
                                        : type == RESOURCE_TYPE::STONE ? stonePlaceholderParticle
                                        : type == RESOURCE_TYPE::COIN  ? coinPlaceholderParticle
                                                                       : nullptr;
    if (burst) burst->Play();
    RefreshResourcesCount();
}

void ResourceSystem::AddResourceToUI(Ref<Object> flyingObject, Ref<engine::Animator> animator, RESOURCE_TYPE type,
                                     int count) {
    Ref<PlayerController> player = Player();
    if (!player || !flyingObject) return;
    const Object& body = player->object();
    // The random shift of up to 3 units to the player's left or right bends each curve
    // differently, so pieces that start together spread out.
    ResourceTransitionAnimation flight{
        .type = type,
        .m_resourceUIObject = flyingObject,
        .m_uiObjectAnimator = animator,
        .animationTarget = ReturnCounter(type),
        .animationStartPosition = flyingObject->Position(),
        .playerPosition = body.Position() + body.Right() * engine::Random().Float(-3, 3),
        .countToChange = count,
    };
    m_resourcesAnimations.push_back(flight);
}

void ResourceSystem::RemoveResourceFromUI(RESOURCE_TYPE type, int count, Ref<Object> target) {
    Ref<LootableObject> loot = ReturnLootObject(type);
    const Ref<Object> counter = ReturnCounter(type);
    if (!loot) return;
    Object& piece = engine::Instantiate(&loot->object(), counter ? counter->Position() : Vec3(), Quat(1, 0, 0, 0));
    Ref<PlayerController> player = Player();
    if (!player) return;
    const Object& body = player->object();
    // The absolute value makes 5 and -5 both book -5, so RefreshLoot takes its removing branch
    // whichever sign the caller used.
    m_resourcesAnimations.push_back({
        .type = type,
        .m_resourceUIObject = piece,
        .m_uiObjectAnimator = piece.Get<engine::Animator>(),
        .animationTarget = target,
        .animationStartPosition = piece.Position(),
        .playerPosition = body.Position() + body.Right() * engine::Random().Float(-6, 6) +
                          body.Forward() * engine::Random().Float(-3, 3),
        .countToChange = -std::abs(count),
    });
}

Ref<Object> ResourceSystem::ReturnCounter(RESOURCE_TYPE type) const {
    switch (type) {
        case RESOURCE_TYPE::WOOD: return woodPlaceholderUI;
        case RESOURCE_TYPE::STONE: return stonePlaceholderUI;
        case RESOURCE_TYPE::COIN: return coinPlaceholderUI;
        case RESOURCE_TYPE::LIVE: return nullptr;
    }
    return nullptr;
}

float ResourceSystem::canvasScale() const { return canvasScale_; }

void ResourceSystem::OnUpdate() {
    const float delta = engine::Time::Delta();
    // Booking raises events whose handlers may start flights, so the list may grow under the loop.
    for (std::size_t i = 0; i < m_resourcesAnimations.size();) {
        ResourceTransitionAnimation& flight = m_resourcesAnimations[i];
        // Speed ramps from 0 to its cap in a quarter of a second, then progress grows by 2 per
        // second. With steps of 0.05 s the first five add 0.02, 0.04, 0.06, 0.08 and 0.1, which
        // makes 0.3; seven more of 0.1 finish the flight after about 0.6 s.
        flight.currentDeltaAcceleration =
            std::min(flight.currentDeltaAcceleration + delta * RESOURCE_TRANSITION_ANIMATION_SPEED, 1.f);
        flight.currentDeltaTime = std::min(flight.currentDeltaTime + delta * flight.currentDeltaAcceleration * 2, 1.f);
        // A target that is gone ends the flight where it is: the amount still counts.
        if (!flight.animationTarget) flight.currentDeltaTime = 1;
        const float p = flight.currentDeltaTime;
        if (flight.m_resourceUIObject && flight.animationTarget) {
            // A quadratic Bezier curve: the three weights sum to 1, and at p = 0.5 they are 0.25,
            // 0.5 and 0.25. The control point pulls the path toward the player without the piece
            // passing through it.
            flight.m_resourceUIObject->SetPosition((1 - p) * (1 - p) * flight.animationStartPosition +
                                                   2 * p * (1 - p) * flight.playerPosition +
                                                   p * p * flight.animationTarget->Position());
        }
        // The trigger is set again on each frame of the last quarter, and also when a lost target
        // jumps progress to 1.
        if (p >= 0.75f && flight.m_uiObjectAnimator) flight.m_uiObjectAnimator->SetTrigger("Destroy");
        if (p < 1) {
            ++i;
            continue;
        }
        // The flight leaves the list before it is booked, since a flight added during booking can
        // reallocate the vector and leave the reference dangling. The index stays put because
        // erase shifts the next flight into this slot.
        ResourceTransitionAnimation done = std::move(flight);
        m_resourcesAnimations.erase(m_resourcesAnimations.begin() + static_cast<std::ptrdiff_t>(i));
        Book(std::move(done));
    }
}

// Takes the flight by value, so its fields stay valid while RefreshLoot lets the list change.
void ResourceSystem::Book(ResourceTransitionAnimation flight) {
    RefreshLoot(flight.type, flight.countToChange);
    engine::Destroy(flight.m_resourceUIObject);
}

}  // namespace game
