/*
 * Holds the GLSL sources for the world, the shadow map, the sky and the UI, each as a vertex and
 * fragment pair. They carry no #version line, so whoever compiles them puts one in front, together
 * with the defines that choose a world variant. Outputs and inputs of a pair match by name. The
 * sky needs no vertex arrays: vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1,
 * 3), one triangle that covers the screen.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

const char* const kWorldVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_proj;
uniform mat4 u_shadow_matrix;
uniform vec3 u_bend_amount;
uniform vec3 u_bend_origin;
uniform float u_time;
uniform float u_wave_height;
uniform float u_wave_speed;
uniform vec3 u_to_sun;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;
// Diffuse light is linear enough across a low-poly face to be worked out per vertex: the normal's up-ness and its
// facing to the sun, for the front face (the back face's are their negatives).
out vec2 v_light;
#ifdef WATER
out vec3 v_normal;
#endif
#ifdef SHADOWED
out vec3 v_shadow;
#endif

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = normalize(u_normal_matrix * a_normal);
#ifdef WATER
    float phase = u_time * u_wave_speed * 6.2831853;
    float a = world.x * 0.9 + phase;
    float b = world.z * 1.3 + phase * 0.8 + 1.7;
    world.y += u_wave_height * 0.5 * (sin(a) + sin(b));
    normal = normalize(normal - vec3(cos(a) * 0.9, 0.0, cos(b) * 1.3) * u_wave_height * 0.5 * 4.0);
#endif
    // Shadows are looked up before the bend, as the shadow pass draws without it. No push along the normal: the
    // pass draws only faces turned from the sun, so lit faces do not shadow themselves, and a push along smoothed
    // normals would bend shadow edges into teeth.
#ifdef SHADOWED
    v_shadow = (u_shadow_matrix * world).xyz;
#endif
    float along = world.z - u_bend_origin.z;
    world.xyz += u_bend_amount * (along * along);
    // Unclamped, so that a face across the sun's edge is clamped where each pixel lies.
    v_light = vec2(normal.y, dot(normal, u_to_sun));
    v_world = world.xyz;
#ifdef WATER
    v_normal = normal;
#endif
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_view_proj * world;
}
)";

// Water swaps in the material's alpha before the alpha test, as its vertex alpha holds shore
// distance. A normal straight up gets full sky ambient, its back face full ground ambient. A fully
// shadowed pixel at strength 0.6 has lit 0.4: it keeps 0.4 of the sun and takes 0.6 of the tint;
// faces turned from the sun keep lit at 1 and get no tint. Ripple adds at most 0.12, so foam needs
// a shore value above 0.43. Fog comes last, over glint and foam: from 50 to 150, a pixel at
// distance 100 is half fogged, and the 1e-3 floor avoids dividing by zero when start equals end.
const char* const kWorldFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_light;
in vec3 v_world;
#ifdef WATER
in vec3 v_normal;
#endif
#ifdef SHADOWED
in vec3 v_shadow;
#endif
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec2 u_texture_offset;
uniform float u_alpha_cutoff;
uniform float u_emission;
uniform vec3 u_camera_pos;
uniform vec3 u_to_sun;
uniform vec3 u_sun_color;
uniform vec3 u_ambient_sky;
uniform vec3 u_ambient_ground;
uniform vec3 u_shadow_tint;
uniform float u_shadow_strength;
uniform sampler2DShadow u_shadow_map;
uniform float u_shadow_radius;
uniform vec2 u_shadow_origin;
uniform vec4 u_shadow_bounds;
uniform vec3 u_fog_color;
uniform vec3 u_fog;  // start, end, on
uniform vec4 u_edge_color;
uniform float u_time;
out vec4 o_color;

// The software GL runs both sides of a branch, even where no pixel of a block takes one, so what a draw does not
// need is left out of its variant rather than skipped at run time: the shadow taps (SHADOWED), the texture fetch
// (TEXTURED), the discard (ALPHA_TEST), which would also keep the depth write late, and the fog (FOGGED) where
// nothing drawn lies far enough.
#ifdef SHADOWED
float SunVisibility() {
    vec3 p = v_shadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four filtered comparisons on a square less than two texels wide: each covers two texels, so together they
    // make one smooth ramp. Wider apart, each would leave its own hard edge, and edges would fray into teeth.
    // The map wraps round its texture from u_shadow_origin; the bounds keep a tap's texels from reading across.
    vec2 q = p.xy + u_shadow_origin;
    vec2 r = vec2(u_shadow_radius);
    vec2 lo = clamp(q - r, u_shadow_bounds.xy, u_shadow_bounds.zw);
    vec2 hi = clamp(q + r, u_shadow_bounds.xy, u_shadow_bounds.zw);
    float sum = texture(u_shadow_map, vec3(lo.x, lo.y, p.z)) + texture(u_shadow_map, vec3(hi.x, lo.y, p.z)) +
                texture(u_shadow_map, vec3(lo.x, hi.y, p.z)) + texture(u_shadow_map, vec3(hi.x, hi.y, p.z));
    return sum * 0.25;
}
#endif

void main() {
    vec4 base = v_color * u_color;
#ifdef TEXTURED
    base *= texture(u_texture, v_uv + u_texture_offset);
#endif
#ifdef WATER
    // The vertex alpha says how far from the shore (0 at the edge), not how opaque.
    float shore = 1.0 - v_color.a;
    base.a = u_color.a;
#endif
#ifdef ALPHA_TEST
    if (base.a < u_alpha_cutoff) discard;
#endif
    vec3 rgb = base.rgb;
#ifndef UNLIT
    float side = gl_FrontFacing ? 1.0 : -1.0;
    vec3 ambient = mix(u_ambient_ground, u_ambient_sky, side * v_light.x * 0.5 + 0.5);
    float facing = max(side * v_light.y, 0.0);
#ifdef SHADOWED
    float lit = facing > 0.0 ? mix(1.0, SunVisibility(), u_shadow_strength) : 1.0;
#else
    float lit = 1.0;
#endif
    vec3 light = ambient + u_sun_color * facing * lit;
    // Shade is cool rather than grey.
    light *= mix(vec3(1.0), u_shadow_tint, 1.0 - lit);
    rgb = mix(base.rgb * light, base.rgb, u_emission);
#endif
#ifdef WATER
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 view = normalize(u_camera_pos - v_world);
    // To the 48th power by squaring: the software GL's pow is a log and an exp a pixel.
    float g = max(dot(reflect(-u_to_sun, n), view), 0.0);
    float g3 = g * g * g;
    float g12 = (g3 * g3) * (g3 * g3);
    float glint = (g12 * g12) * (g12 * g12);
    rgb += u_sun_color * glint * 0.6;
    float ripple = 0.12 * sin(u_time * 2.2 + v_world.x * 2.1 + v_world.z * 1.7);
    float foam = smoothstep(0.55, 0.9, shore + ripple);
    rgb = mix(rgb, u_edge_color.rgb, foam * u_edge_color.a);
    base.a = mix(base.a, 1.0, foam * u_edge_color.a);
#endif
#ifdef FOGGED
    float fog = u_fog.z * clamp((distance(v_world, u_camera_pos) - u_fog.x) / max(u_fog.y - u_fog.x, 1e-3), 0.0, 1.0);
    rgb = mix(rgb, u_fog_color, fog);
#endif
    o_color = vec4(rgb, base.a);
}
)";

// Applies neither waves nor bend. The world shader takes its shadow position before bending, so a
// bend added here alone would pull shadows away from their casters.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_view_proj;
void main() { gl_Position = u_view_proj * u_model * vec4(a_position, 1.0); }
)";

// Depth is written without any fragment output. Nothing is discarded here, so a cut-out texture
// would still cast the shadow of its whole mesh.
const char* const kShadowFragment = R"(
void main() {}
)";

// The corners' points on the near and far planes are unprojected per vertex: they are linear across the screen
// while still homogeneous, which leaves each pixel two divides instead of two matrix products.
const char* const kSkyVertex = R"(
uniform mat4 u_inverse_view_proj;
out vec4 v_near;
out vec4 v_far;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_near = u_inverse_view_proj * vec4(corner, -1.0, 1.0);
    v_far = u_inverse_view_proj * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The blend depends on the height of the view direction alone: at or below level it is pure
// horizon colour, at y 0.325 an even mix, and from 0.65 up pure top colour.
const char* const kSkyFragment = R"(
in vec4 v_near;
in vec4 v_far;
uniform vec3 u_sky_top;
uniform vec3 u_sky_horizon;
out vec4 o_color;
void main() {
    vec3 direction = normalize(v_far.xyz / v_far.w - v_near.xyz / v_near.w);
    float t = smoothstep(0.0, 0.65, direction.y);
    o_color = vec4(mix(u_sky_horizon, u_sky_top, t), 1.0);
}
)";

// Attribute locations match the world shader's, with 1, the normal, left out, so one vertex layout
// can serve both. Position passes through a single matrix, z included.
const char* const kUiVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_matrix;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// The texture is sampled on every draw, so a mesh without one needs a white texture bound to keep
// its plain vertex colour; alpha is multiplied as well.
const char* const kUiFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

}  // namespace engine::shaders
