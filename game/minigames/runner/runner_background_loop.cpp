/*
 * Scrolls the scenery pieces by the runner's speed and moves them ahead one at a time, in list
 * order, with currentIndex naming the next one due. RunnerManager calls UpdateBackground each step
 * it is running, and gets a call back here when the boss is due. The refresh depth serves both as
 * the recycling limit and as the sign of which segment is on.
 */
#include "game/minigames/runner/runner_background_loop.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/runner/mesh_combiner.h"
#include "game/minigames/runner/runner_manager.h"

namespace game {

namespace {

constexpr int kForwardRefresh = -15;
constexpr int kBossRefresh = -60;

}  // namespace

void RunnerBackgroundLoop::OnStart() {
    currentIndex = 0;
    sampleRefreshPosition = kForwardRefresh;
    for (const Ref<Object>& piece : m_backgroundSamples) {
        if (!piece) continue;
        const auto renderers = piece->GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive);
        if (renderers.empty()) continue;
        MeshCombiner::CombineMeshFromArray(renderers, piece->name, false, false, engine::Layer(), piece);
    }
}

void RunnerBackgroundLoop::UpdateBackground() {
    if (m_backgroundSamples.empty()) return;
    const float speed = RunnerManager::instance ? RunnerManager::instance->speed : 0;
    const float step = engine::Time::Delta();
    for (const Ref<Object>& piece : m_backgroundSamples) {
        if (piece) piece->Move({0, 0, -speed * step});
    }
    const Ref<Object>& next = m_backgroundSamples[currentIndex];
    if (!next || next->Position().z > static_cast<float>(sampleRefreshPosition)) return;
    // The boss segment starts in place of a recycling. SetBossSegment moves the refresh depth to
    // -60, so this test fails from then on and the segment is not started again; the piece waits
    // until it reaches the new depth.
    if (sampleRefreshPosition == kForwardRefresh && RunnerManager::instance &&
        RunnerManager::instance->isReadyForBoss) {
        RunnerManager::instance->SetBossSegment(true);
        return;
    }
    // Added to the present depth rather than set outright, which keeps the overshoot and so the
    // spacing: a piece at -15.1 lands at 74.9.
    next->SetPosition({0, 0, next->Position().z + RING_LENGTH});
    currentIndex = (currentIndex + 1) % static_cast<int>(m_backgroundSamples.size());
}

void RunnerBackgroundLoop::SetCameraFacingDirection(bool frontal) {
    sampleRefreshPosition = frontal ? kBossRefresh : kForwardRefresh;
}

}  // namespace game
