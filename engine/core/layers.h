#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// One of 32 named groups of objects, for cameras, casts and the collision matrix. A name gets its number on first use
// and keeps it for the process, so layers can be constants: `inline const Layer kWater{"Water"};`
class Layer {
public:
    Layer() = default;  // "Default"
    explicit Layer(std::string_view name);

    static Layer IgnoreRaycast();  // "Ignore Raycast": left out of casts that give no mask
    static Layer Ui();             // "UI"

    int Index() const { return index_; }
    const std::string& Name() const;
    friend bool operator==(Layer, Layer) = default;

private:
    int index_ = 0;
};

class LayerMask {
public:
    LayerMask() = default;  // nothing
    LayerMask(Layer layer) : bits_(1u << layer.Index()) {}
    LayerMask(std::initializer_list<Layer> layers);

    static LayerMask All() { return ~LayerMask(); }

    bool Contains(Layer layer) const { return bits_ >> layer.Index() & 1; }
    LayerMask Without(LayerMask other) const { return LayerMask(bits_ & ~other.bits_); }
    LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
    LayerMask operator~() const { return LayerMask(~bits_); }
    friend bool operator==(LayerMask, LayerMask) = default;

private:
    explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

    std::uint32_t bits_ = 0;
};

}  // namespace engine
