#pragma once

// What the gallery pictures besides the scenes: each model on a studio floor and each screen over a plain backdrop.
// Defining one at namespace scope registers it:
//
//   const kit::ShowcaseModel kHouseShowcase{"house", BuildHouse};
//   const kit::ShowcaseScreen kDialogShowcase{"dialog", BuildDialogScreen};

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace kit {

struct ShowcaseModel {
    std::string name;
    engine::Recipe build;     // builds the model at the origin, facing -z towards the viewer
    float view_distance = 0;  // 0 frames the model's bounds

    ShowcaseModel(std::string model_name, engine::Recipe recipe, float distance = 0);
};

struct ShowcaseScreen {
    std::string name;
    std::function<void()> build;  // makes the screen's canvas in an empty scene, as the player would see it

    ShowcaseScreen(std::string screen_name, std::function<void()> builder);
};

class Showcase {
public:
    // A soft sky behind a screen, for builders of showcase screens that have no world of their own.
    static void Backdrop();

    // In the order of their names.
    static std::vector<const ShowcaseModel*> Models();
    static std::vector<const ShowcaseScreen*> Screens();
};

}  // namespace kit
