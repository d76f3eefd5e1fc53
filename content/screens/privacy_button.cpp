/*
 * Adds a labelled privacy button to a parent and returns it; pressing it shows the privacy policy,
 * through a handler that captures nothing and so names no owner.
 */
#include "content/screens/privacy_button.h"

#include "content/screens/ui_parts.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "sdk/core/browser/url_opener.h"

namespace content {

engine::Object& AddPrivacyButton(engine::Object& parent, engine::Vec2 anchor, engine::Vec2 position) {
    engine::Object& button =
        ui::PushButton(parent, "PrivacyButton", anchor, position, {230, 84}, "🔒 Privacy", ui::kFoam);
    button.Get<engine::Button>()->on_click.Bind({engine::kNoOwner, [] { Kestrune::PrivacyPolicyController::Show(); }});
    return button;
}

}  // namespace content
