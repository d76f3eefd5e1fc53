#pragma once

// A surface in the world where an in-game ad can be drawn. It registers with the scheduler while enabled and asks
// for an "in_game" ad; its click handler turns clicks on the surface into the unit's interaction event. No adapter
// here draws in-game ads: an adapter that wants to hears of units through the scheduler's events, marks one with
// SetShowing and reports with InvokeAdDisplayed.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/maths.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Collider;
class MeshCollider;
class MeshRenderer;
class Object;
}  // namespace engine

namespace Kestrune {

class AdService;

namespace InGameAds {

enum class RenderType { Video = 0, Banner = 1 };

// What kind of ad a surface takes and its shape; shared by the units that use it.
struct InGameAdUnitConfig {
    RenderType renderType = RenderType::Video;
    engine::Vec2 aspectRatio{16, 9};

    float AspectRatio() const { return aspectRatio.x / aspectRatio.y; }
};

}  // namespace InGameAds

class InGameAdUnit : public engine::Component {
public:
    enum class State { Disabled = 0, Enabled = 1, ShowingAd = 2 };

    engine::EventList<engine::Ref<InGameAdUnit>> InteractEvent;
    engine::EventList<engine::Ref<InGameAdUnit>, bool> HandleClickStateChangedEvent;
    engine::EventList<engine::Ref<InGameAdUnit>> OnAdDisplayed;

    std::shared_ptr<const InGameAds::InGameAdUnitConfig> config;
    bool deactivatePlaceholderRendererOnAwake = true;

    bool Show();
    void SetShowing(std::shared_ptr<AdService> adService);
    void Interact();
    void InvokeAdDisplayed() { OnAdDisplayed.Invoke(this); }
    bool HandleClick() const { return handleClick; }
    void SetHandleClick(bool value);
    State CurrentState() const { return internalState; }
    engine::Ref<engine::Object> Placeholder() const { return placeholder; }
    bool InteractableUnit() const { return interactableUnit; }
    void SetInteractableUnit(bool value) { interactableUnit = value; }
    InGameAds::RenderType AdRenderType() const { return config ? config->renderType : InGameAds::RenderType::Video; }
    float AspectRatio() const { return config ? config->AspectRatio() : 0; }
    void Reset();
    void DeactivatePlaceholderRenderer();
    const std::shared_ptr<AdService>& activeService() const { return active_service; }

    // Set by content before the unit wakes.
    bool handleClick = true;
    bool interactableUnit = true;
    engine::Ref<engine::Object> placeholder;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AdService> active_service;
    State internalState = State::Disabled;
};

// On the clickable object of a unit, or below it.
class InGameAdUnitClickHandler : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Ref<InGameAdUnit> ad_unit;
    engine::Ref<engine::Collider> coll;

    void OnHandleClickStateChanged(engine::Ref<InGameAdUnit> sender, bool new_value);
    void OnClick();
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    // A surface in the world is clicked by a press and a release over its collider.
    void OnUpdate() override;
    bool PointerIsOver() const;

    bool pressed_ = false;
};

// The parts of a placeholder surface.
class PlaceholderReferences : public engine::Component {
public:
    bool autoUpdateCollider = true;
    engine::Ref<engine::MeshCollider> meshCollider;
    engine::Ref<engine::MeshRenderer> rendererComponent;

    engine::Ref<engine::MeshRenderer> Renderer();

private:
    engine::Ref<engine::MeshRenderer> cached_renderer;
};

// Ties a placeholder's size to its unit; nothing here acts on it.
class ForceInGameAdUnitSize : public engine::Component {
public:
    engine::Ref<engine::Object> placeholderTransform;
    engine::Ref<InGameAdUnit> adUnit;
};

}  // namespace Kestrune
