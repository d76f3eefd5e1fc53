/*
 * Moves the start-panel ad between the disabled, waiting and showing states: OnStart makes the
 * first request, and OnUpdate repeats it while waiting, until CanShowAd agrees.
 */
#include "sdk/ads/in_game/panel_ad_controller.h"

#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/orva_logger.h"

using Kestrune::AdLocation;
using Kestrune::AdServices;

void PanelAdController::OnStart() {
    if (autoShow && state == STATE_DISABLED) {
        state = STATE_WAITING;
        Show();
    }
    // Only now, so the first show never logs.
    printLogs = Kestrune::SDKDebug::IsServiceInTestMode(Kestrune::SDKDebug::ServiceName::OrvaAds);
}

void PanelAdController::OnUpdate() {
    if (state == STATE_WAITING) Show();
}

void PanelAdController::OnDestroy() {
    if (autoClose) Hide();
}

void PanelAdController::Show() {
    if (printLogs) Kestrune::OrvaLogger::Log("PanelAdController.Show");
    if (state == STATE_SHOWING) return;
    if (AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL)) {
        AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
        state = STATE_SHOWING;
    } else {
        // Also reached by a direct call to Show with autoShow off; from here OnUpdate keeps
        // asking.
        state = STATE_WAITING;
    }
}

void PanelAdController::Hide() {
    if (printLogs) Kestrune::OrvaLogger::Log("PanelAdController.Hide");
    AdServices::HidePanelAd(animationOnClose);
    // Leaving STATE_WAITING also stops OnUpdate from asking again.
    state = STATE_DISABLED;
}
