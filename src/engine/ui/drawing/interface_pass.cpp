/*
 * Draws the whole interface in one pass. The collected elements are painted into batches, their
 * vertices go into a single buffer, and each batch is then drawn with its own brush and scissor.
 * Painting also fills the glyph atlas, so it must be finished before the first batch binds that
 * texture. Programs and the sampler are made when first needed and kept.
 */
#include "engine/ui/drawing/interface_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine::ui {
namespace {

// Positions arrive already converted to -1 to 1 by `Upload`.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// Shared by all the bodies; only the last reads `effects` and `glow`. There the shine's centre
// runs from -0.16 to 1.46 across a slant that spans 0 to 1.3, so the band, 0.16 to either side, is
// out of sight at both ends. The grain lies between 0 and 1: at fade 0 the smoothstep gets at
// least 0.2 and keeps all of the alpha, at fade 1 it gets at most 0 and keeps none.
constexpr std::string_view kFragmentHead = R"(
precision highp float;
uniform sampler2D picture;
uniform vec3 effects, glow;
in vec2 uv;
in vec4 color;
out vec4 result;
// Leaning to the larger mip level keeps pictures sharp on a small window.
const float kSharpen = -0.6;
)";

/// In the order of `Brush::Kind`.
constexpr std::string_view kFragmentBodies[] = {
    "void main() { result = color; }",
    "void main() { result = texture(picture, uv, kSharpen) * color; }",
    "void main() { result = vec4(color.rgb, color.a * texture(picture, uv).r); }",
    R"(void main() {
    vec4 texel = texture(picture, uv, kSharpen);
    float shine = effects.x, fade = effects.y, grey = effects.z;
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), grey);
    float band = 1.0 - smoothstep(0.0, 0.16, abs(uv.x + 0.3 * uv.y - mix(-0.16, 1.46, shine)));
    float grain = 0.5 + 0.25 * (sin(uv.x * 23.0 + 2.0 * sin(uv.y * 17.0)) + sin(uv.y * 29.0));
    texel.a *= smoothstep(0.0, 0.2, grain + 0.2 - 1.2 * fade);
    result = texel * color + vec4(glow + 0.6 * band, 0.0);
})",
};

void SetScissor(const std::optional<Box>& scissor) {
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    // Rounds the edges, not the size, so boxes that share an edge still meet: 10.4 to 20.6 becomes
    // 10 to 21, and a neighbour starts at 21.
    const glm::ivec2 min = glm::round(scissor->min), max = glm::round(scissor->max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void SetBlend(Brush::Blend blend) {
    if (blend == Brush::Blend::None) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the target's coverage is kept: 0.5 over an opaque 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA,
                        blend == Brush::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void InterfacePass::Draw(DrawStats& stats) {
    const std::vector<Element> elements = CollectElements();
    Painter painter(atlas);
    painter.Paint(elements);
    // A full atlas means that some glyphs came out empty, so this painting can't be used.
    if (!atlas.IsFull()) return Submit(painter.Batches(), stats);

    // Start the atlas afresh with only what this frame needs.
    atlas.Clear();
    // The first painter's batches hold places in the old atlas, so all is painted anew. This
    // second result is drawn whether or not the atlas fills up again.
    Painter again(atlas);
    again.Paint(elements);
    Submit(again.Batches(), stats);
}

void InterfacePass::Submit(std::span<const Batch> batches, DrawStats& stats) {
    if (batches.empty()) return;
    Upload(batches);
    // `picture` is not set here; a sampler uniform starts at 0, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    // `Upload` lays the batches end to end in this same order, so a running sum finds each one.
    GLint first = 0;
    for (const Batch& batch : batches) {
        Use(batch.brush);
        SetScissor(batch.scissor);
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        ++stats.drawCalls;
        stats.triangles += count / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    // A bound sampler would override the settings of whatever texture is used on this unit next.
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

void InterfacePass::Upload(std::span<const Batch> batches) {
    vertices.clear();
    for (const Batch& batch : batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // Pixels to clip space: on a screen 1920 wide, 0 becomes -1, 960 becomes 0 and 1920 becomes 1.
    for (Vertex& vertex : vertices)
        vertex.position = vertex.position * 2.0f / Screen::Size() - 1.0f;

    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(),
                 GL_STREAM_DRAW);
    // The offset counts from the start of the buffer bound at this moment, so the buffer has to be
    // bound first.
    const auto describe = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    // The locations and sizes must match the `layout` lines of `kVertexShader`.
    describe(0, 2, offsetof(Vertex, position));
    describe(1, 2, offsetof(Vertex, uv));
    describe(2, 4, offsetof(Vertex, color));
}

// While bound, it replaces the texture's own filter and wrapping. Its plain linear filter uses no
// mipmaps, so the picture is read at full size.
unsigned InterfacePass::FullSizeSampler() {
    if (!sampler.Exists()) {
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return sampler.Name();
}

void InterfacePass::Use(const Brush& brush) {
    const auto kind = static_cast<size_t>(brush.kind);
    gl::Object& program = programs[kind];
    // Linked at the first use of each kind, so a kind that is not drawn costs nothing.
    if (!program.Exists())
        gl::Link(program, kVertexShader, std::string(kFragmentHead).append(kFragmentBodies[kind]));
    glUseProgram(program.Name());
    SetBlend(brush.blend);
    glBindSampler(0, brush.fullSize ? FullSizeSampler() : 0);
    if (brush.texture) brush.texture->Handle();
    // The first glyph batch uploads all that painting added; later ones find no stale rows.
    if (brush.kind == Brush::Kind::Glyphs) atlas.Bind();
    // A program keeps its uniforms between draws, so each batch must set its own.
    if (brush.kind == Brush::Kind::Effects) {
        glUniform3fv(glGetUniformLocation(program.Name(), "effects"), 1, &brush.effects.x);
        glUniform3fv(glGetUniformLocation(program.Name(), "glow"), 1, &brush.glow.x);
    }
}

}  // namespace engine::ui
