/*
 * Takes a world surface through the states Disabled, Enabled and ShowingAd, and turns clicks on it
 * into InteractEvent. Enabling a unit registers it with AdServices and asks for an ad; an adapter
 * claims the unit through SetShowing, which is accepted only from Enabled. The click handler finds
 * its unit on its own object or an ancestor and follows that unit's handleClick flag. Clicks reach
 * it through OnPointerClick or a ray cast in OnUpdate, and both end in OnClick.
 */
#include "sdk/ads/in_game/in_game_ad_unit.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "sdk/ads/scheduler/ad_services.h"

namespace Kestrune {

void InGameAdUnit::OnCreate() {
    if (deactivatePlaceholderRendererOnAwake) DeactivatePlaceholderRenderer();
}

void InGameAdUnit::OnEnable() {
    AdServices::AddInGameAdUnit(this);
    // Set before Show, because SetShowing ignores a unit that is not Enabled, even when the
    // adapter answers during the call.
    internalState = State::Enabled;
    Show();
}

void InGameAdUnit::OnDisable() {
    AdServices::RemoveInGameAdUnit(this);
    active_service.reset();
    internalState = State::Disabled;
}

bool InGameAdUnit::Show() {
    if (internalState == State::ShowingAd) return false;
    const AdShowParameters parameters{.in_game_ad_unit = this};
    return AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, &parameters);
}

void InGameAdUnit::SetShowing(std::shared_ptr<AdService> adService) {
    // Drops a late answer to a disabled unit, and a second claim while an ad is showing.
    if (internalState != State::Enabled) return;
    active_service = std::move(adService);
    internalState = State::ShowingAd;
}

void InGameAdUnit::Interact() {
    if (interactableUnit) InteractEvent.Invoke(this);
}

void InGameAdUnit::SetHandleClick(bool value) {
    if (value == handleClick) return;
    handleClick = value;
    HandleClickStateChangedEvent.Invoke(this, value);
}

void InGameAdUnit::Reset() {
    active_service.reset();
    internalState = State::Disabled;
}

void InGameAdUnit::DeactivatePlaceholderRenderer() {
    if (!placeholder) return;
    if (const auto renderer = placeholder->Get<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (const auto graphic = placeholder->Get<engine::Graphic>()) graphic->SetEnabled(false);
}

void InGameAdUnitClickHandler::OnCreate() {
    // The nearest unit wins: the walk starts at the handler's own object and climbs until a unit
    // is found or the parents run out.
    for (engine::Object* at = &object(); at && !ad_unit; at = at->Parent().get()) ad_unit = at->Get<InGameAdUnit>();
    coll = object().Get<engine::Collider>();
    if (!ad_unit) {
        SetEnabled(false);
        return;
    }
    // Applies the present flag by hand, since the event tells only of later changes.
    OnHandleClickStateChanged({}, ad_unit->HandleClick());
    ad_unit->HandleClickStateChangedEvent.Add(*this, &InGameAdUnitClickHandler::OnHandleClickStateChanged);
}

void InGameAdUnitClickHandler::OnHandleClickStateChanged(engine::Ref<InGameAdUnit> /*sender*/, bool new_value) {
    SetEnabled(new_value);
    if (coll) coll->SetEnabled(new_value);
}

void InGameAdUnitClickHandler::OnClick() {
    if (IsEnabled() && ad_unit && ad_unit->InteractableUnit()) ad_unit->InteractEvent.Invoke(ad_unit);
}

void InGameAdUnitClickHandler::OnPointerClick(const engine::PointerEvent& /*event*/) { OnClick(); }

void InGameAdUnitClickHandler::OnUpdate() {
    // The press must begin over the surface too; one begun elsewhere and released here is no
    // click.
    if (engine::Input::PointerDown()) pressed_ = PointerIsOver();
    if (!engine::Input::PointerUp()) return;
    if (pressed_ && PointerIsOver()) OnClick();
    pressed_ = false;
}

bool InGameAdUnitClickHandler::PointerIsOver() const {
    const engine::Ref<engine::Camera> camera = AdServices::MainCamera();
    if (!coll || !coll->IsEnabled() || !camera) return false;
    // Over it even where a blocker round the surface is hit first.
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::PointerPosition());
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
        if (hit.collider == coll) return true;
    }
    return false;
}

engine::Ref<engine::MeshRenderer> PlaceholderReferences::Renderer() {
    // A renderer set by content wins over the lookup; a lookup that found nothing is tried again
    // on the next call.
    if (rendererComponent) return rendererComponent;
    if (!cached_renderer) cached_renderer = object().Get<engine::MeshRenderer>();
    return cached_renderer;
}

}  // namespace Kestrune
