#pragma once

// The renderer's GLSL ES 3.00 sources; gpu::Program adds the version line and the defines.

namespace engine::shaders {

extern const char* const kWorldVertex;    // defines: WATER
extern const char* const kWorldFragment;  // defines: UNLIT, WATER, SHADOWED, TEXTURED, ALPHA_TEST, FOGGED
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
