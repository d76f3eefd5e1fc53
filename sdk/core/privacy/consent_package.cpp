/*
 * Passes consent calls on to the implementation held in `impl` and defines the static storage for
 * it and for the two tracking callbacks. While `impl` is null, the query gives false and the show
 * calls do nothing. The StaticReset clears all three.
 */
#include "sdk/core/privacy/consent_package.h"

#include "engine/core/static_reset.h"

namespace Kestrune {

std::shared_ptr<IConsentPackageImplementation> ConsentPackage::impl;
ATTRequest::ATTRequestResponse ATTRequest::att_request_response;
ATTRequest::ATTStatusResponse ATTRequest::att_status_response;

namespace {

const engine::StaticReset kReset{[] {
    ConsentPackage::impl.reset();
    ATTRequest::att_request_response = nullptr;
    ATTRequest::att_status_response = nullptr;
}};

}  // namespace

void ConsentPackage::SetConsentPackageImplementation(std::shared_ptr<IConsentPackageImplementation> value) {
    // Handlers stay with the implementation they were added to; replacing it moves none across.
    impl = std::move(value);
}

bool ConsentPackage::CanShowSettingsPopup() { return impl && impl->CanShowSettingsPopup(); }

Utils::ConcurrentEvent<bool>::Id ConsentPackage::AddOnCanShowSettingsValueChanged(std::function<void(bool)> handler) {
    // Without an implementation the handler is dropped, not kept for later.
    return impl ? impl->OnCanShowSettingsValueChanged().Add(std::move(handler)) : 0;
}

void ConsentPackage::RemoveOnCanShowSettingsValueChanged(Utils::ConcurrentEvent<bool>::Id id) {
    if (impl) impl->OnCanShowSettingsValueChanged().Remove(id);
}

void ConsentPackage::ShowConsentPopup() {
    if (impl) impl->ShowConsentPopup();
}

void ConsentPackage::ShowSettingsPopup() {
    if (impl) impl->ShowSettingsPopup();
}

}  // namespace Kestrune
