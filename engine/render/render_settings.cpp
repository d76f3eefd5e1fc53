/*
 * Holds the one scene-wide set of lighting and vertex bend values, shared by reference through the
 * two Current calls. Those calls and an input-phase hook keep a listener bound that resets both
 * when a scene unloads.
 */
#include "engine/render/render_settings.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/render/vertex_bend.h"

namespace engine {

namespace {

RenderSettings settings;
VertexBend bend;

ListenerId unload_listener = ListenerId::None;

void ResetBoth() {
    RenderSettings::Reset();
    VertexBend::Reset();
}

// Scene-wide state never leaks into the next scene. Bound again after each shutdown, which may clear the event.
void ListenForUnload() {
    if (unload_listener == ListenerId::None) unload_listener = Scenes::unloaded.Add(&ResetBoth);
}

const PhaseHook kListen{Phase::Input, &ListenForUnload};

const StaticReset kReset{[] {
    ResetBoth();
    Scenes::unloaded.Remove(unload_listener);
    // ListenForUnload binds again only when it finds None here.
    unload_listener = ListenerId::None;
}};

}  // namespace

RenderSettings& RenderSettings::Current() {
    ListenForUnload();
    return settings;
}

void RenderSettings::Reset() { settings = {}; }

VertexBend& VertexBend::Current() {
    ListenForUnload();
    return bend;
}

void VertexBend::Reset() { bend = {}; }

Vec3 VertexBend::Apply(Vec3 world) const {
    // Squared below, so an amount of -0.01 in y lowers points 10 units ahead or behind alike, by
    // 1.
    const float along = world.z - origin.z;
    return world + amount * (along * along);
}

}  // namespace engine
