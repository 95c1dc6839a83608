/*
 * Picks the lights that one camera sees by and works out how their shadows fall on the ground.
 * Gather keeps the running lights that share a layer with the camera, sorts them by intensity and
 * fills the slots that the shader reads. Along the way it gives a flattening matrix to those that
 * may cast a shadow.
 */
#include "engine/render/frame/lighting.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Vec3 kTowardsKeyLight{-0.42f, 0.72f, -0.55f};
constexpr Vec3 kKeyLightColor{0.62f, 0.6f, 0.56f};
/// Shadows float this far above the ground, clear of a pitch and its markings.
constexpr float kShadowLift = 0.15f;
/// The sine of the lowest light that still casts a shadow.
constexpr float kLowestLight = 0.1f;

// Slides each point along the light until it lies at `height`. With the light towards (1, 2, 0)
// and height 0, the point (3, 4, 0) moves by half its height and lands on (1, 0, 0). The light's y
// must not be zero, which kLowestLight ensures.
Mat4 Flatten(Vec3 towardsLight, float height) {
    const Vec3 slide = towardsLight / towardsLight.y;
    Mat4 flatten(1);
    flatten[1] = Vec4(-slide.x, 0, -slide.z, 0);
    flatten[3] = Vec4(slide.x * height, height, slide.z * height, 1);
    return flatten;
}

}  // namespace

Lighting Lighting::Gather(std::span<const Ref<Light>> lights, const Environment& environment,
                          int layers) {
    std::vector<const Light*> shining;
    for (const Ref<Light>& light : lights) {
        if (light && light->IsRunning() && (light->layers & layers)) shining.push_back(light.Get());
    }
    std::ranges::stable_sort(shining, std::greater(), &Light::intensity);

    Lighting lighting;
    // Stands in when no light is found: the first one found overwrites slot 0. It casts no shadow.
    lighting.towards[0] = kTowardsKeyLight;
    lighting.colors[0] = kKeyLightColor;
    for (int i = 0; i < std::min<int>(shining.size(), kMaxLights); ++i) {
        const Light& light = *shining[i];
        lighting.towards[i] = -light.node->Forward();
        lighting.colors[i] = light.color.ToVector() * light.intensity;
        // The limit counts shadows given, so a bright light that hangs too low leaves its turn to
        // a dimmer one.
        if (light.shadowStrength > 0 && lighting.towards[i].y > kLowestLight &&
            std::ssize(lighting.shadows) < Quality::Current().shadowLights) {
            lighting.shadows.push_back(
                {Flatten(lighting.towards[i], environment.groundHeight + kShadowLift),
                 environment.shadowColor.WithAlpha(light.shadowStrength)});
        }
    }
    return lighting;
}

}  // namespace engine
