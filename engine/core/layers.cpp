/*
 * Keeps the process-wide table that gives layer names their numbers, 0 to 31. Making a Layer looks
 * its name up under a lock, and a new name claims the lowest free slot.
 */
#include "engine/core/layers.h"

#include <array>
#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

struct LayerTable {
    std::mutex mutex;
    std::array<std::string, 32> names;

    // An empty string marks a free slot. With 3 left open here, the first new name gets 3 and the
    // next one 6.
    LayerTable() {
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};

// Layers are often namespace-scope constants, so the table must exist before any of them.
LayerTable& Table() {
    static LayerTable table;
    return table;
}

}  // namespace

Layer::Layer(std::string_view name) {
    LayerTable& table = Table();
    const std::lock_guard lock(table.mutex);
    for (int i = 0; i < 32; ++i) {
        if (table.names[i] == name) {
            index_ = i;
            return;
        }
    }
    if (name.empty()) return;
    for (int i = 0; i < 32; ++i) {
        if (table.names[i].empty()) {
            table.names[i] = name;
            index_ = i;
            return;
        }
    }
    // index_ still holds its initial 0 here, which is Default.
    Log::Error("All 32 layers are taken, so \"{}\" falls back to Default", name);
}

Layer Layer::IgnoreRaycast() { return Layer("Ignore Raycast"); }
Layer Layer::Ui() { return Layer("UI"); }

const std::string& Layer::Name() const { return Table().names[index_]; }

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    // Repeated layers set the same bit again, so duplicates change nothing.
    for (Layer layer : layers) bits_ |= 1u << layer.Index();
}

}  // namespace engine
