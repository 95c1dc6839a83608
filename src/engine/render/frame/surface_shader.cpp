/*
 * Builds a shader program for one set of feature bits and passes values to it. The constructor
 * turns the bits into defines, which switch parts of the shared source on or off. Light, gloss and
 * fog are worked out for each vertex and reach the pixels as a factor, `shade`, and a sum,
 * `added`. Uniforms go to the program in use, so Use must come before Set.
 */
#include "engine/render/frame/surface_shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// In the order of the feature bits.
constexpr std::string_view kFeatureNames[] = {
    "LIT", "TEXTURED", "CUTOUT", "BLENDED", "MULTIPLIED", "DETAIL", "GLOSS",
    "FOG", "BOB",      "SKY",    "FLAT",    "DECAL0",     "DECAL1", "DECAL2"};
/// In the order of their texture units.
constexpr std::string_view kSamplers[] = {"mainMap", "detailMap", "decalMap0", "decalMap1",
                                          "decalMap2"};

// Every varying costs a software rasteriser for each pixel, so each exists only where it is used.
constexpr std::string_view kShared = R"(
precision highp float;
#define DECALS (DECAL0 + DECAL1 + DECAL2)
#define ADDS (GLOSS + FOG)
uniform vec4 tint;
#if !FLAT
VARYING vec4 shade;
#endif
#if ADDS
VARYING vec3 added;
#endif
#if TEXTURED
VARYING vec2 mainUv;
#endif
#if DETAIL || DECALS
VARYING vec2 meshUv;
#endif
)";

// Dividing the normal by the squared axis lengths keeps it upright under uneven scale, provided
// the axes are at right angles: an axis stretched by 2 turns a component of 1 into 2 / 4 = 0.5.
// With BOB the vertex alpha sets the pace and phase of the hop, 1 meaning still, and is then reset
// so that it does not act as opacity. SKY puts the depth just short of the far plane, where it is
// not clipped. The alpha of `ambientSky` carries the limit on light. Fog dims `shade` and blends
// `extra`, so that the pixel's product plus sum comes out as the fogged colour.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat4 model;
uniform mat4 viewProjection;
uniform vec4 eyeAndTime, ambientSky, ambientGround, fogColor, fogRange;
uniform vec3 towardsLight[4], lightColor[4];
uniform vec4 tilingAndOffset, emission, shineRimBob;

void main() {
    vec4 world = model * vec4(position, 1.0);
    vec4 painted = color;
#if BOB
    float hop = max(sin(eyeAndTime.w * (4.0 + 3.0 * color.a) + color.a * 60.0), 0.0);
    world.y += color.a < 1.0 ? hop * shineRimBob.z : 0.0;
    painted.a = 1.0;
#endif
    gl_Position = viewProjection * world;
#if SKY
    gl_Position.z = gl_Position.w * 0.999999;
#endif
#if !FLAT
    vec3 light = vec3(1.0), extra = vec3(0.0);
    vec3 toEye = eyeAndTime.xyz - world.xyz;
#if LIT
    mat3 axes = mat3(model);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 n = normalize(axes * (normal / squares));
    light = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5);
    // The light wraps a little past the edge, which softens faces and folds.
    for (int i = 0; i < 4; ++i) {
        light += lightColor[i] * max(dot(n, towardsLight[i]) * 0.85 + 0.15, 0.0);
    }
    light = min(light, ambientSky.a);
#if GLOSS
    vec3 v = normalize(toEye);
    float highlight = pow(max(dot(n, normalize(v + towardsLight[0])), 0.0), 14.0);
    float edge = pow(1.0 - min(abs(dot(n, v)), 1.0), 3.0) * (n.y * 0.35 + 0.65);
    extra = lightColor[0] * highlight * shineRimBob.x + ambientSky.rgb * edge * shineRimBob.y;
#endif
#endif
    shade = painted * tint * vec4(light + emission.rgb, 1.0);
#if FOG
    float haze = clamp((length(toEye) - fogRange.x) * fogRange.y, 0.0, 1.0) * fogColor.a;
    shade.rgb *= 1.0 - haze;
    extra = mix(extra, fogColor.rgb, haze);
#endif
#if ADDS
    added = extra;
#endif
#endif
#if TEXTURED
    mainUv = uv * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
#if DETAIL || DECALS
    meshUv = uv;
#endif
}
)";

// The order matters: decals go on before `shade`, so they are lit like the surface, while `added`
// comes after it, so highlights and fog are not tinted by the texture. Detail is doubled, so a
// value of 0.5 changes nothing. A decal has no weight outside its area. MULTIPLIED fades towards
// white, which leaves the background as it is: black at alpha 0.25 gives 0.75.
constexpr std::string_view kFragment = R"(
uniform sampler2D mainMap, detailMap, decalMap0, decalMap1, decalMap2;
uniform vec4 detailTiling, decalArea0, decalArea1, decalArea2, decalTint0, decalTint1, decalTint2;
out vec4 result;

// Mipmaps are chosen a little sharp, since much of the ground is seen at a glancing angle.
const float kSharpness = -0.75;

#if DECALS
vec3 Stick(vec3 under, sampler2D map, vec4 area, vec4 color) {
    vec2 at = (meshUv - area.xy) / area.zw;
    vec4 decal = texture(map, at) * color;
    return mix(under, decal.rgb, at == clamp(at, 0.0, 1.0) ? decal.a : 0.0);
}
#endif

void main() {
#if FLAT
    result = tint;
#else
    vec4 c = vec4(1.0);
#if TEXTURED
    c = texture(mainMap, mainUv, kSharpness);
#endif
#if DETAIL
    c.rgb *= texture(detailMap, meshUv * detailTiling.xy).rgb * 2.0;
#endif
#if DECAL0
    c.rgb = Stick(c.rgb, decalMap0, decalArea0, decalTint0);
#endif
#if DECAL1
    c.rgb = Stick(c.rgb, decalMap1, decalArea1, decalTint1);
#endif
#if DECAL2
    c.rgb = Stick(c.rgb, decalMap2, decalArea2, decalTint2);
#endif
    c *= shade;
#if CUTOUT
    if (c.a < 0.5) discard;
#endif
#if ADDS
    c.rgb += added;
#endif
#if MULTIPLIED
    c.rgb = mix(vec3(1.0), c.rgb, c.a);
#endif
#if !BLENDED
    c.a = 1.0;
#endif
    result = c;
#endif
}
)";

}  // namespace

// Each name is defined, as 0 or 1, because GLSL ES rejects an undefined name in an #if. Features
// of 3 switch on LIT and TEXTURED alone. Both stages get the same defines, so their varyings match
// when linked.
SurfaceShader::SurfaceShader(unsigned features) {
    std::string defines;
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        defines += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    }
    gl::Link(program, fmt::format("{}#define VARYING out\n{}{}", defines, kShared, kVertex),
             fmt::format("{}#define VARYING in\n{}{}", defines, kShared, kFragment));
    // glUniform1i writes to the program in use. Samplers keep their units for good, so this is
    // done once; those that the features leave out have location -1, which GL ignores.
    Use();
    for (int unit = 0; unit < std::ssize(kSamplers); ++unit) {
        glUniform1i(Locate(kSamplers[unit]), unit);
    }
}

void SurfaceShader::Use() {
    glUseProgram(program.Name());
}

// Looks each name up in GL once and keeps the answer, -1 for a missing name included. The map
// holds views, not copies, so the text of a name must outlive the shader.
int SurfaceShader::Locate(std::string_view name) {
    const auto [entry, fresh] = locations.try_emplace(name);
    if (fresh) entry->second = glGetUniformLocation(program.Name(), std::string(name).c_str());
    return entry->second;
}

void SurfaceShader::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0][0]);
}

void SurfaceShader::Set(std::string_view name, Vec4 value) {
    glUniform4fv(Locate(name), 1, &value[0]);
}

// Reads `count` vectors that lie one after another from `values`.
void SurfaceShader::Set(std::string_view name, const Vec3* values, int count) {
    glUniform3fv(Locate(name), count, &values->x);
}

}  // namespace engine
