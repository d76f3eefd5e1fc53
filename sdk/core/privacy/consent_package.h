/*
 * Declares static entry points that work with or without an implementation behind them.
 * ConsentPackage shares ownership of one implementation and sends each call to it, so an
 * implementation has to be set before a subscription or a popup request can have any effect.
 * ATTRequest is independent of it and just stores what it is given.
 */
#pragma once

// The hook through which an outside consent interface plugs into the SDK, and the platform's tracking-permission
// request, which this platform never answers. Static; main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune {

class IConsentPackageImplementation {
public:
    virtual ~IConsentPackageImplementation() = default;
    virtual bool CanShowSettingsPopup() const = 0;
    // Returned by reference because adding and removing a handler are separate calls that must
    // reach the same event object.
    virtual Utils::ConcurrentEvent<bool>& OnCanShowSettingsValueChanged() = 0;
    virtual void ShowConsentPopup() = 0;
    virtual void ShowSettingsPopup() = 0;
};

class ConsentPackage {
public:
    // Null until an implementation is set; the .cpp file tests it before each forwarded call.
    static std::shared_ptr<IConsentPackageImplementation> impl;

    static void SetConsentPackageImplementation(std::shared_ptr<IConsentPackageImplementation> value);

    // Without an implementation: false, nothing subscribed, nothing shown.
    static bool CanShowSettingsPopup();
    // Gives 0 when there is no implementation to subscribe to.
    static Utils::ConcurrentEvent<bool>::Id AddOnCanShowSettingsValueChanged(std::function<void(bool)> handler);
    // The id belongs to the event of the implementation that was set when the handler was added.
    static void RemoveOnCanShowSettingsValueChanged(Utils::ConcurrentEvent<bool>::Id id);
    static void ShowConsentPopup();
    static void ShowSettingsPopup();
};

class ATTRequest {
public:
    static constexpr std::string_view ATT_MESSAGE =
        "By allowing tracking, we'll be able to continue developing the game and improving your in-game experience, "
        "including better tailored-ads";
    static constexpr std::string_view ATT_CALLBACK_AUTHORIZED = "ATTrackingManagerAuthorizationStatusAuthorized";
    static constexpr std::string_view ATT_CALLBACK_DENIED = "ATTrackingManagerAuthorizationStatusDenied";
    static constexpr std::string_view ATT_CALLBACK_RESTRICTED = "ATTrackingManagerAuthorizationStatusRestricted";
    static constexpr std::string_view ATT_CALLBACK_NOT_DETERMINED = "ATTrackingManagerAuthorizationStatusNotDetermined";
    static constexpr std::string_view ATT_CALLBACK_IOS_LOWER_THAN_14 = "iOSVersionLowerThan14";
    static constexpr std::string_view ATT_CALLBACK_NOT_SUPPORTED = "ATTrackingManagerNotSupported";

    using ATTRequestResponse = std::function<void(const std::string& _status)>;
    using ATTStatusResponse = std::function<void(const std::string& _status)>;

    // One slot for each kind of callback: a second Request replaces the first callback, and the
    // same holds for GetStatus.
    static ATTRequestResponse att_request_response;
    static ATTStatusResponse att_status_response;

    // Only keep the callback: this platform has no tracking-permission dialog.
    static void Request(ATTRequestResponse callback) { att_request_response = std::move(callback); }
    static void GetStatus(ATTStatusResponse callback) { att_status_response = std::move(callback); }
};

}  // namespace Kestrune
