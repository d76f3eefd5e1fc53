/*
 * Builds the heart bars with their head portraits and keeps them up to date. Init loads the
 * templates and makes the container; AddPlayerHealth then copies the fitting template, has Fill
 * set it up and adds it to the list that SetHealthBarsActive walks. Later points change
 * currentHealth, from which RefreshHealth redraws the hearts. Before Init there is no container,
 * and AddPlayerHealth returns an empty reference that callers must test.
 */
#include "game/minigames/ui/player_health_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"

namespace game {

namespace {

// Portrait cameras look at their heads far from any scene, each on its own spot so that none sees another's head.
constexpr Vec3 kPortraitStage{0, -500, 0};
constexpr float kPortraitSpacing = 20;
// Counts the portraits made, not those still alive, so no spot is reused before the reset: the
// first camera stands at x 0, the third at 40.
int g_portraits = 0;

Prefab g_opponentTemplate, g_playerTemplate;

}  // namespace

// Statics outlive the objects of a scene, so a new one in this class or above has to be added here
// too. Init does not touch healthBarState or g_portraits.
const engine::StaticReset PlayerHealthManager::kReset{[] {
    itself = {};
    healthBarState = true;
    m_playersHealthBar.clear();
    m_listMade = false;
    g_opponentTemplate = {};
    g_playerTemplate = {};
    g_portraits = 0;
}};

void PlayerHealth::RemoveHealthPoint() {
    // A point scored while the match's end slows down can come after the last heart; there is none to take.
    if (currentHealth <= 0) return;
    --currentHealth;
    // After the decrement currentHealth is the index of the lost heart: going from 3 to 2 plays
    // the effect on icon 2, the third. The size test matters because AddHealthPoint can go past
    // the icons; with three of them, 4 to 3 plays nothing.
    if (m_healthLooseFX && m_health && currentHealth < static_cast<int>(m_healthIcons.size()) &&
        m_healthIcons[currentHealth]) {
        Object& fx = engine::Instantiate(m_healthLooseFX, m_health);
        fx.SetPosition(m_healthIcons[currentHealth]->object().Position());
        // The effect and the icons have the same parent, m_health, so the icon's anchored position
        // can be copied.
        if (const Ref<engine::RectTransform> rect = fx.Get<engine::RectTransform>()) {
            if (const Ref<engine::RectTransform> icon =
                    m_healthIcons[currentHealth]->object().Get<engine::RectTransform>())
                rect->SetAnchoredPosition(icon->AnchoredPosition());
        }
    }
    RefreshHealth();
}

// Has no upper limit: points beyond the number of icons count but are not drawn.
void PlayerHealth::AddHealthPoint() {
    ++currentHealth;
    RefreshHealth();
}

void PlayerHealth::RefreshHealth() {
    for (int i = 0; i < static_cast<int>(m_healthIcons.size()); ++i) {
        const Ref<engine::Image>& icon = m_healthIcons[i];
        // With health 2 and three icons, icons 0 and 1 are full and icon 2 is empty.
        const SpriteRef& sprite = i < currentHealth ? m_heartActive : m_heartInActive;
        if (icon && sprite) icon->SetSprite(*sprite);
    }
}

int PlayerHealth::ReturnHealth() const { return currentHealth; }

void PlayerHealth::CallEmoji() {
    if (m_emojiEmote) m_emojiEmote->object().SetActive(true);
}

void PlayerHealth::TurnOffEmoji() {
    if (m_emojiEmote) m_emojiEmote->object().SetActive(false);
}

void PlayerHealth::Fill(Prefab head, HEALTH_BAR_TYPE type, const std::string& name) {
    if (m_characterRenderer) {
        Object& eye = m_characterRenderer->object();
        eye.SetPosition(kPortraitStage + Vec3(kPortraitSpacing * g_portraits++, 0, 0));
        eye.SetRotation({});
        if (head) {
            // The copy is a child of the camera, 1 unit ahead and 0.9 below it, so the framing is
            // the same at each spot. Its layer must match the culling mask set below, or the
            // camera would not draw it.
            Object& copy = engine::Instantiate(head, &eye);
            copy.SetLocalPosition({0, -0.9f, 1});
            copy.SetLocalRotation({});
            copy.SetLayerRecursively(PortraitLayer());
            if (type == HEALTH_BAR_TYPE::MAIN_PLAYER) {
                const float yaw = engine::EulerAngles(copy.LocalRotation()).y;
                copy.SetLocalEuler({0, -yaw, 0});
            }
            m_headObject = copy;
        }
        m_characterRenderer->orthographic = true;
        m_characterRenderer->culling_mask = PortraitLayer();
        const float aspect = static_cast<float>(engine::Screen::Width()) / engine::Screen::Height();
        // The width cancels out, leaving the height over 2000: a screen 1080 high gives 0.54 at
        // any width.
        m_characterRenderer->orthographic_size = engine::Screen::Width() / aspect / 2000.0f;
    }
    // The main player's label is fixed, so the name passed for it is ignored.
    if (const Ref<engine::Text> label = object().GetInChildren<engine::Text>(engine::Search::IncludeInactive))
        label->SetText(type == HEALTH_BAR_TYPE::OPPONENT ? name : "You");

    m_healthIcons.clear();
    if (m_health) {
        for (int i = 0; i < m_health->ChildCount(); ++i) {
            if (const Ref<engine::Image> icon = m_health->Child(i).Get<engine::Image>()) m_healthIcons.push_back(icon);
        }
    }
    // The template decides the starting health: three children with images give 3, and no m_health
    // gives 0.
    currentHealth = static_cast<int>(m_healthIcons.size());
    RefreshHealth();

    // A quarter of the screen width, 480 for 1920, and at least 1 so that the texture never has
    // size zero. The camera draws into the same texture that the bar's image shows.
    const int side = std::max(1, engine::Screen::Width() / 4);
    auto texture = std::make_shared<engine::RenderTexture>(side, side);
    if (m_characterRenderer) m_characterRenderer->target = texture;
    if (m_rawImage) m_rawImage->SetTexture(texture);
}

engine::Layer PlayerHealth::PortraitLayer() { return engine::Layer("Portrait"); }

void PlayerHealthManager::Init() {
    const Prefab manager = engine::Templates::Load(TEMPLATE);
    // Without the container's template nothing changes, and the list is not marked as made.
    if (!manager) return;
    Ref<Object> parent;
    if (UISystem::itself) parent = &UISystem::itself->object();
    itself = engine::Instantiate(manager, parent).Get<PlayerHealthManager>();
    g_opponentTemplate = engine::Templates::Load(OPPONENT_TEMPLATE);
    g_playerTemplate = engine::Templates::Load(PLAYER_TEMPLATE);
    m_playersHealthBar = std::vector<Ref<PlayerHealth>>{};
    m_listMade = true;
}

Ref<PlayerHealth> PlayerHealthManager::AddPlayerHealth(Prefab head, PlayerHealth::HEALTH_BAR_TYPE type,
                                                       std::string name) {
    // A bar belongs to this scene's manager; none was made, or it went with the last scene.
    if (!itself) return {};
    const bool player = type == PlayerHealth::HEALTH_BAR_TYPE::MAIN_PLAYER;
    const Prefab source = player ? g_playerTemplate : g_opponentTemplate;
    if (!source) return {};
    Object& copy = engine::Instantiate(source, &itself->object());
    const Ref<PlayerHealth> bar = copy.Get<PlayerHealth>();
    if (!bar) return {};
    bar->Fill(head, type, name);
    m_playersHealthBar.push_back(bar);
    if (!player) {
        if (const Ref<engine::RectTransform> rect = copy.Get<engine::RectTransform>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, itself->healthBarCurrentY));
        // Only opponents move the offset: the first bar stays at the template's height, the second
        // sits 248 lower, the third 496.
        itself->healthBarCurrentY += 248;
    }
    // A bar added while the others are hidden starts hidden too.
    copy.SetActive(healthBarState);
    return bar;
}

void PlayerHealthManager::SetHealthBarsActive(bool state) {
    // Before the first Init the wanted state is not even remembered.
    if (!m_listMade) return;
    healthBarState = state;
    for (const Ref<PlayerHealth>& bar : m_playersHealthBar) {
        // Entries are not removed when a bar's object goes, so each is tested; users of Bars
        // should do the same.
        if (bar) bar->object().SetActive(state);
    }
}

const std::vector<Ref<PlayerHealth>>& PlayerHealthManager::Bars() { return m_playersHealthBar; }

}  // namespace game
