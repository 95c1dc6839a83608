#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/gl_object.h"

namespace engine {

/// The one shader of the world, compiled with only what a surface needs.
class SurfaceShader {
public:
    enum Feature : unsigned {
        kLit = 1 << 0,
        kTextured = 1 << 1,
        kCutout = 1 << 2,
        kBlended = 1 << 3,
        kMultiplied = 1 << 4,
        kDetail = 1 << 5,
        kGloss = 1 << 6,
        kFog = 1 << 7,
        kBob = 1 << 8,
        kSky = 1 << 9,
        kFlat = 1 << 10,
        /// The next two decals have the next two bits.
        kDecal = 1 << 11,
    };
    enum Attribute { kPosition, kNormal, kUv, kColor, kMatrix };
    enum Unit { kMainUnit, kDetailUnit, kDecalUnit };

    explicit SurfaceShader(unsigned features);

    void Use();
    /// For the shader in use; `name` is a literal. One that it lacks is ignored.
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, const Vec3* values, int count);

    /// The view whose values it holds.
    int view = -1;

private:
    int Locate(std::string_view name);

    gl::Object program{gl::Kind::Program};
    std::unordered_map<std::string_view, int> locations;
};

}  // namespace engine
