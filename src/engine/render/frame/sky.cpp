/*
 * Streams the sky as rings of quads around the eye and leaves out those outside the view. The
 * corners carry a gradient of the environment's colours, or plain white where a panorama supplies
 * the colour. All the quads that remain come back as one item.
 */
#include "engine/render/frame/sky.h"

#include "engine/render/color_bytes.h"
#include "engine/render/environment.h"

namespace engine {
namespace {

constexpr int kSectors = 32;
/// Degrees above the horizon. Cameras mostly look near it, so that is where they are close.
constexpr float kRings[] = {90, 55, 32, 18, 8, 0, -90};

}  // namespace

DrawItem StreamSky(DrawList& list, const Environment& environment, float radius) {
    // The returned item points at its material, so this one has to outlive the call.
    static const Material gradient;
    const Material& material = environment.sky.Get() ? *environment.sky : gradient;
    Texture* panorama = material.texture.Get();
    // Repeating upwards would bleed the zenith into the horizon.
    if (panorama) panorama->SetWrap(Texture::Wrap::Sideways);

    const auto corner = [&](int sector, float elevation) {
        // The second coordinate runs from 0 at the zenith to 1 at the horizon and stays there
        // below it. At 18 degrees it is 0.8, whose fifth power is 0.33: a third of the way to the
        // horizon's colour.
        const Vec2 uv(float(sector) / kSectors, std::min(1 - elevation / 90, 1.0f));
        const Color color =
            Color::Lerp(environment.zenith, environment.horizon, std::pow(uv.y, 5.0f));
        const Vec3 direction = math::Euler(-elevation, uv.x * 360, 0) * kForward;
        return Vertex{list.eye + direction * radius, kUp, uv, ToBytes(panorama ? kWhite : color)};
    };
    const size_t start = list.stream.size();
    for (size_t ring = 1; ring < std::size(kRings); ++ring) {
        const float top = kRings[ring - 1], bottom = kRings[ring];
        for (int sector = 0; sector < kSectors; ++sector) {
            const Vertex a = corner(sector, top), b = corner(sector + 1, top),
                         c = corner(sector, bottom), d = corner(sector + 1, bottom);
            // Tests a sphere around the middle, since a large quad can cross the view with all its
            // corners outside.
            if (!list.Sees((a.position + d.position) / 2.0f,
                           math::Distance(a.position, d.position)))
                continue;
            list.stream.insert(list.stream.end(), {a, b, d, a, d, c});
        }
    }
    return list.StreamedSince(start, material);
}

}  // namespace engine
