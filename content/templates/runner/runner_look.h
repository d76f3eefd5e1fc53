#pragma once

// What the runner's scene and its templates share: the bending material that all of its things draw with, so that
// the track curves away over the horizon while no other scene's material bends.

#include <memory>

namespace engine {
class Material;
}

namespace content::runner {

// Lit vertex colour that opts in to the world bend; one for the whole runner, remade with the app.
std::shared_ptr<engine::Material> BendMaterial();

inline constexpr const char* kCoinTemplate = "Runner/Coin";
inline constexpr const char* kMissileTemplate = "Runner/Missile";
inline constexpr const char* kExplosionTemplate = "Runner/Explosion";
inline constexpr const char* kHeartLossTemplate = "Runner/HeartLoss";

}  // namespace content::runner
