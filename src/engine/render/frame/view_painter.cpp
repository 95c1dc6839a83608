/*
 * Draws one camera's view. Renderers submit their surfaces to a draw list, its items are gathered
 * into batches, the matrices and streamed geometry are uploaded together, and the batches are
 * painted: solids, sky, shadows, then what is seen through. A batch is either one mesh surface
 * drawn with several matrices, or a run of streamed items merged into one range of indices under
 * one matrix. Batches point at items and hold offsets into shared arrays, so items must stay put
 * once batched and Upload must follow the last batch.
 */
#include "engine/render/frame/view_painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/render/environment.h"
#include "engine/render/frame/sky.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Shader = SurfaceShader;

constexpr int kShadowDepthBias = 4;
/// The most that light multiplies a colour by, with and without a high dynamic range.
constexpr float kBrightest = 2, kBrightestInLowRange = 1.15f;
/// The shader's clock wraps, since a float that grew for hours would make the crowd stutter.
constexpr double kClockPeriod = 600;

// What items with vertices of their own must share to be instances of one call. Their matrices may
// differ, but not `mirrored`, since the winding is set once per call.
auto Likeness(const DrawItem& item) {
    return std::tuple(item.material, item.texture, item.mesh, item.surface.firstIndex,
                      item.streamStart, item.mirrored);
}

bool IsStreamed(const DrawItem& item) {
    return item.streamStart != DrawItem::kOwnVertices;
}

/// Streamed items that have these in common draw in one call, whatever their meshes.
bool DrawTogether(const DrawItem& first, const DrawItem& item) {
    return std::tuple(first.material, first.texture, first.mirrored) ==
               std::tuple(item.material, item.texture, item.mirrored) &&
           first.matrix == item.matrix;
}

/// Puts what can be drawn together side by side.
auto Grouping(const DrawItem& item) {
    // Being streamed counts before the mesh, so streamed items of one look stay together whatever
    // their meshes. Distance comes last, so the first of a run of instances is the nearest.
    return std::tuple(item.material, item.texture, item.mirrored, IsStreamed(item), item.mesh,
                      item.surface.firstIndex, item.streamStart, item.distance);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Positive steps pull a surface towards the viewer, so that it wins over one in the same plane: 4
// steps give a factor of -1 and -16 units.
void SetDepthBias(int steps) {
    Switch(GL_POLYGON_OFFSET_FILL, steps != 0);
    glPolygonOffset(-0.25f * steps, -4.0f * steps);
}

void SetBlend(Material::Blend blend) {
    const bool solid = blend == Material::Blend::Opaque || blend == Material::Blend::Cutout;
    Switch(GL_BLEND, !solid);
    glDepthMask(solid);
    if (blend == Material::Blend::Multiply) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    } else if (!solid) {
        const GLenum kept = blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    // No other call here binds the texture, so this relies on Handle to do it, on the unit just
    // made active.
    texture.Handle();
}

// Uploads the contents only if the buffer did not exist yet, which has to be asked before Name is
// called. Later changes to the vector do not reach a buffer that exists.
template <class T>
void BindFilled(GLenum target, gl::Object& buffer, const std::vector<T>& contents) {
    const bool filled = buffer.Exists();
    glBindBuffer(target, buffer.Name());
    if (!filled) glBufferData(target, contents.size() * sizeof(T), contents.data(), GL_STATIC_DRAW);
}

// Gives the buffer new storage each time, so the driver need not wait for earlier draws that still
// read the old contents.
template <class T>
void Refill(gl::Object& buffer, const std::vector<T>& contents, GLenum target = GL_ARRAY_BUFFER) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, contents.size() * sizeof(T), contents.data(), GL_STREAM_DRAW);
}

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The attributes take their data from the array buffer bound at the time of the call, so bind the
// right one first. Colour bytes are normalised: 255 arrives as 1.
void PointAtVertices(size_t first) {
    const auto point = [&](int attribute, int size, GLenum type, size_t offset) {
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              Offset(first * sizeof(Vertex) + offset));
    };
    point(Shader::kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    point(Shader::kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    point(Shader::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace

void ViewPainter::Paint(const Camera& camera, const RenderSystem& world, bool upsideDown,
                        DrawStats& stats) {
    static const Environment plain;
    const Ref<Environment> current = Environment::Current();
    environment = current ? current.Get() : &plain;
    flipped = upsideDown;
    counts = &stats;
    // A new number makes the values that each shader holds out of date, so UseShader sends them
    // again.
    ++view;

    Collect(camera, world);
    // Declared out here because the sky's batch points at it until it is painted. Without a sky it
    // stays blank, with no indices, and PaintSky is skipped.
    DrawItem dome;
    if (camera.clear == Camera::Clear::Sky) {
        dome = StreamSky(list, *environment, camera.farClip / 2);
    }
    // Flipping reverses the winding of every triangle, which Draw allows for. It must come before
    // any shader is given the matrix.
    if (flipped) list.viewProjection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * list.viewProjection;

    matrices.clear();
    streamedIndices.clear();
    const std::vector<Batch> solids = BatchInAnyOrder(list.solids);
    const std::vector<Batch> sky = BatchNeighbours({&dome, 1});
    const std::vector<Batch> casters = BatchInAnyOrder(list.casters);
    // Within one order the furthest comes first, so that nearer surfaces blend over it: order 0 at
    // 10 and 30 and order 1 at 50 are drawn as 30, 10, 50. Only neighbours are batched afterwards,
    // which keeps this sequence.
    std::ranges::stable_sort(list.seeThrough, {}, [](const DrawItem& item) {
        return std::pair(item.order, -item.distance);
    });
    const std::vector<Batch> seeThrough = BatchNeighbours(list.seeThrough);
    Upload();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    PaintSurfaces(solids);
    // Coming after the solids, the sky fills just the pixels they left open. It must precede the
    // see-through surfaces, which write no depth and would be painted over.
    if (dome.surface.indexCount > 0) PaintSky(sky[0]);
    PaintShadows(casters);
    PaintSurfaces(seeThrough);

    // Clearing depth obeys this mask, so the next view's clear depends on it.
    glDepthMask(GL_TRUE);
    SetDepthBias(0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void ViewPainter::Collect(const Camera& camera, const RenderSystem& world) {
    list.Begin(camera);
    lighting = Lighting::Gather(world.lights, *environment, camera.layers);
    list.shadows = lighting.shadows;
    for (const Ref<Renderer>& renderer : world.renderers) {
        if (!renderer || !renderer->IsRunning()) continue;
        // `layers` has one bit per layer: a mask of 8 shows layer 3, as 8 >> 3 is 1.
        if (!(camera.layers >> renderer->node->layer & 1)) continue;
        errors::Guard("drawing", [&] { renderer->Submit(list); });
    }
    // These indices count from the start of the stream, hence a stream start of 0. The item has no
    // material, which the shadow pass does not ask for.
    if (const auto count = static_cast<uint32_t>(list.streamedCasters.indices.size())) {
        list.casters.push_back(
            {.mesh = &list.streamedCasters, .surface = {0, count}, .streamStart = 0});
    }
}

// Extends the last batch or starts another, so the sequence of the items is kept and the matrices
// and indices of a batch lie side by side. Three neighbours with one mesh and material become one
// batch with a count of 3 and three matrices. Two streamed items alike, of 6 and 12 indices,
// become one batch of 18 indices and a single matrix. The batches point into `items`.
std::vector<ViewPainter::Batch> ViewPainter::BatchNeighbours(std::span<const DrawItem> items) {
    std::vector<Batch> batches;
    for (const DrawItem& item : items) {
        const Batch* last = batches.empty() ? nullptr : &batches.back();
        if (IsStreamed(item)) {
            // Its vertices are in the stream already: only its indices need to join the last.
            if (!last || last->firstIndex == kOwnIndices || !DrawTogether(*last->item, item)) {
                batches.push_back({&item, static_cast<int>(matrices.size()), 1,
                                   static_cast<int>(streamedIndices.size())});
                matrices.push_back(item.matrix);
            }
            AddStreamed(batches.back(), item);
            continue;
        }
        if (!last || last->firstIndex != kOwnIndices || Likeness(*last->item) != Likeness(item)) {
            batches.push_back({&item, static_cast<int>(matrices.size()), 0});
        }
        ++batches.back().count;
        matrices.push_back(item.matrix);
    }
    return batches;
}

// Shifts indices to count from the start of the whole stream, so items that start at different
// places fit in one call: index 2 of an item that starts at 100 becomes 102. Loose triangles
// simply count up from their start.
void ViewPainter::AddStreamed(Batch& batch, const DrawItem& item) {
    const auto start = static_cast<uint32_t>(item.streamStart);
    const uint32_t count = item.surface.indexCount;
    if (item.mesh) {
        const auto first = item.mesh->indices.begin() + item.surface.firstIndex;
        for (const uint32_t index : std::span(first, count)) {
            streamedIndices.push_back(start + index);
        }
    } else {
        for (uint32_t vertex = 0; vertex < count; ++vertex) {
            streamedIndices.push_back(start + vertex);
        }
    }
    batch.indexCount += static_cast<int>(count);
}

// For surfaces whose sequence does not change the picture. The first sort brings like items
// together for batching; the second puts whole batches front to back, so that near ones hide far
// ones before their pixels are shaded. Batches may move freely, since their offsets into the
// shared arrays are absolute.
std::vector<ViewPainter::Batch> ViewPainter::BatchInAnyOrder(std::vector<DrawItem>& items) {
    std::ranges::sort(items, {}, Grouping);
    std::vector<Batch> batches = BatchNeighbours(items);
    std::ranges::stable_sort(batches, {}, [](const Batch& batch) {
        return std::pair(batch.item->order, batch.item->distance);
    });
    return batches;
}

// The vertex array comes first, since it records the attributes and the index buffer bound after
// it. A matrix fills four attributes, 4 to 7, and their divisor of 1 moves them on once per
// instance instead of once per vertex.
void ViewPainter::Upload() {
    glBindVertexArray(vertexArray.Name());
    for (int attribute = 0; attribute < Shader::kMatrix + 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute >= Shader::kMatrix);
    }
    Refill(streamBuffer, list.stream);
    Refill(matrixBuffer, matrices);
    Refill(streamedIndexBuffer, streamedIndices, GL_ELEMENT_ARRAY_BUFFER);
}

void ViewPainter::PaintSurfaces(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        const Material& material = *batch.item->material;
        ApplyMaterial(*batch.item, FeaturesOf(*batch.item));
        SetBlend(material.blend);
        SetDepthBias(material.depthBias);
        Switch(GL_CULL_FACE, !material.twoSided);
        Draw(batch);
    }
}

void ViewPainter::PaintSky(const Batch& dome) {
    // Takes nothing but the texture from the material's features, so light, fog and decals do not
    // touch the sky.
    ApplyMaterial(*dome.item, Shader::kSky | (FeaturesOf(*dome.item) & Shader::kTextured));
    SetBlend(Material::Blend::Opaque);
    SetDepthBias(0);
    // Must follow SetBlend, which turns depth writing on for an opaque surface.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    Draw(dome);
}

void ViewPainter::PaintShadows(std::span<const Batch> casters) {
    if (casters.empty()) return;
    // Its viewProjection is overwritten for each light below. FeaturesOf does not yield kFlat, so
    // no surface shares this shader.
    Shader& shader = UseShader(Shader::kFlat);
    SetBlend(Material::Blend::Alpha);
    SetDepthBias(kShadowDepthBias);
    glEnable(GL_CULL_FACE);
    // Each light marks what it has darkened, so that limbs that overlap do not darken it twice.
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    int mark = 0;
    for (const DrawList::Shadow& shadow : list.shadows) {
        // The first light draws where the stencil is not 1 and leaves a 1; the second draws where
        // it is not 2. So a pixel is darkened once by each light, yet shadows of two lights still
        // add up. The marks start from the zero that each view is cleared to.
        glStencilFunc(GL_NOTEQUAL, ++mark, 0xFF);
        shader.Set("viewProjection", list.viewProjection * shadow.flatten);
        shader.Set("tint", shadow.color.ToVector());
        for (const Batch& caster : casters) Draw(caster);
    }
    glDisable(GL_STENCIL_TEST);
}

// The result picks the shader and tells ApplyMaterial which textures to bind. A lit cutout with a
// texture gives 1 + 2 + 4 = 7.
unsigned ViewPainter::FeaturesOf(const DrawItem& item) const {
    const Material& material = *item.material;
    const bool lit = material.shading == Material::Shading::Lit;
    // Fog adds a colour of its own. Additive and multiplied surfaces go without, as they would lay
    // it over a background that has its fog already.
    const bool takesFog = material.IsSolid() || material.blend == Material::Blend::Alpha;
    unsigned features = 0;
    if (lit) features |= Shader::kLit;
    if (lit && (material.shine > 0 || material.rim > 0)) features |= Shader::kGloss;
    if (item.texture || material.texture.Get()) features |= Shader::kTextured;
    if (Quality::Current().detail && material.detail.Get()) features |= Shader::kDetail;
    if (material.blend == Material::Blend::Cutout) features |= Shader::kCutout;
    if (material.blend == Material::Blend::Multiply) features |= Shader::kMultiplied;
    if (!material.IsSolid()) features |= Shader::kBlended;
    if (material.fog && takesFog && Environment::fogEnabled && environment->fogColor.a > 0)
        features |= Shader::kFog;
    if (material.bob != 0) features |= Shader::kBob;
    for (int i = 0; i < std::min<int>(material.decals.size(), Material::kMaxDecals); ++i) {
        if (material.decals[i].texture.Get()) features |= Shader::kDecal << i;
    }
    return features;
}

// Compiles a shader the first time its features are asked for. The values that hold for a whole
// view are sent once per view and shader; when the shader already has this view's number, the rest
// is skipped.
SurfaceShader& ViewPainter::UseShader(unsigned features) {
    Shader& shader = shaders.try_emplace(features, features).first->second;
    shader.Use();
    if (std::exchange(shader.view, view) == view) return shader;

    const float brightest = Environment::highDynamicRange ? kBrightest : kBrightestInLowRange;
    // At least 1, so that the division below cannot be by zero. Fog from 50 to 250 gives 1 / 200,
    // and at a distance of 150 a haze of 0.5.
    const float fogDepth = std::max(environment->fogEnd - environment->fogStart, 1.0f);
    shader.Set("viewProjection", list.viewProjection);
    shader.Set("eyeAndTime", Vec4(list.eye, std::fmod(Time::Now(), kClockPeriod)));
    shader.Set("ambientSky", environment->ambientSky.WithAlpha(brightest).ToVector());
    shader.Set("ambientGround", environment->ambientGround.ToVector());
    shader.Set("fogColor", environment->fogColor.ToVector());
    shader.Set("fogRange", Vec4(environment->fogStart, 1 / fogDepth, 0, 0));
    shader.Set("towardsLight", lighting.towards.data(), Lighting::kMaxLights);
    shader.Set("lightColor", lighting.colors.data(), Lighting::kMaxLights);
    return shader;
}

// Optional textures are followed only where their feature bit is set, so `features` must come from
// FeaturesOf for the same item, or be a part of that.
void ViewPainter::ApplyMaterial(const DrawItem& item, unsigned features) {
    static constexpr std::string_view kAreas[] = {"decalArea0", "decalArea1", "decalArea2"};
    static constexpr std::string_view kTints[] = {"decalTint0", "decalTint1", "decalTint2"};
    const Material& material = *item.material;
    Shader& shader = UseShader(features);
    shader.Set("tint", material.color.ToVector());
    shader.Set("emission", material.emission.ToVector());
    shader.Set("shineRimBob", Vec4(material.shine, material.rim, material.bob, 0));
    if (features & Shader::kTextured) {
        // Multiplied in double precision and cut to its fraction, so scrolling stays smooth after
        // hours: 0.1 a second gives 2.5 after 25 seconds, of which 0.5 is used.
        const Vec2 scrolled = glm::fract(glm::dvec2(material.scroll) * Time::Now());
        shader.Set("tilingAndOffset", Vec4(material.tiling, material.offset + scrolled));
        Bind(item.texture ? *item.texture : *material.texture, Shader::kMainUnit);
    }
    if (features & Shader::kDetail) {
        shader.Set("detailTiling", Vec4(material.detailTiling, 0, 0));
        Bind(*material.detail, Shader::kDetailUnit);
    }
    for (int i = 0; i < Material::kMaxDecals; ++i) {
        if (!(features & Shader::kDecal << i)) continue;
        shader.Set(kAreas[i], material.decals[i].area);
        shader.Set(kTints[i], material.decals[i].color.ToVector());
        Bind(*material.decals[i].texture, Shader::kDecalUnit + i);
    }
}

void ViewPainter::Draw(const Batch& batch) {
    const DrawItem& item = *batch.item;
    // A mirrored matrix and a flipped view each reverse the winding, and together they cancel out.
    // With neither or both, the front is clockwise.
    glFrontFace(item.mirrored == flipped ? GL_CW : GL_CCW);
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer.Name());
    for (int column = 0; column < 4; ++column) {
        // The draw calls have no way to name a first instance, so the attributes themselves start
        // at the batch's first matrix. For matrix 2 that is byte 128, and its second column is at
        // 144.
        glVertexAttribPointer(Shader::kMatrix + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              Offset(batch.firstMatrix * sizeof(Mat4) + column * sizeof(Vec4)));
    }
    ++counts->drawCalls;
    if (batch.firstIndex != kOwnIndices) {
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer.Name());
        // Streamed indices already count from the start of the stream.
        PointAtVertices(0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamedIndexBuffer.Name());
        glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                                Offset(batch.firstIndex * sizeof(uint32_t)), 1);
        counts->triangles += batch.indexCount / 3;
        return;
    }
    // An item that is not streamed must have a mesh. Its buffers are filled when it is first
    // drawn.
    BindFilled(GL_ARRAY_BUFFER, item.mesh->vertexBuffer, item.mesh->vertices);
    PointAtVertices(0);
    BindFilled(GL_ELEMENT_ARRAY_BUFFER, item.mesh->indexBuffer, item.mesh->indices);
    glDrawElementsInstanced(GL_TRIANGLES, item.surface.indexCount, GL_UNSIGNED_INT,
                            Offset(item.surface.firstIndex * sizeof(uint32_t)), batch.count);
    // Counts every instance: 36 indices drawn 5 times make 60 triangles.
    counts->triangles += item.surface.indexCount / 3 * batch.count;
}

}  // namespace engine
