/*
 * Builds a three-state graph in which the trigger cuts at once from rest to one of two jolts, and
 * each jolt cuts back to rest when its clip ends.
 */
#include "content/kit/clips/camera_shake.h"

#include "content/kit/clips/clip_builder.h"

namespace kit {

GraphRef CameraShakeGraph(float soft, float hard) {
    // The swings shrink about zero: an amount of 0.1 goes to (0.1, -0.06), (-0.08, 0.05), (0.04,
    // 0.03) and is back at zero after 0.18 seconds.
    const auto shake = [](const char* name, float amount) {
        ClipBuilder clip(name, 0.18f);
        clip.Move("", {{0, {0, 0, 0}},
                       {0.04f, {amount, -amount * 0.6f, 0}},
                       {0.09f, {-amount * 0.8f, amount * 0.5f, 0}},
                       {0.14f, {amount * 0.4f, amount * 0.3f, 0}},
                       {0.18f, {0, 0, 0}}});
        return clip.Build();
    };
    GraphBuilder graph;
    graph.Trigger("Shake").Float("ShakeStrength");
    ClipBuilder still("Still", 1);
    still.Move("", {{0, {0, 0, 0}}});
    graph.Layer("Base")
        .State("Still", still.Build())
        .State("Soft", shake("Soft", soft))
        .State("Hard", shake("Hard", hard))
        .FromAny("Hard", {Condition::Trigger("Shake"), Condition::Greater("ShakeStrength", 0.6f)}, 0)
        .FromAny("Soft", {Condition::Trigger("Shake"), Condition::Less("ShakeStrength", 0.6f)}, 0)
        .After("Hard", "Still", 0)
        .After("Soft", "Still", 0);
    return graph.Build();
}

}  // namespace kit
