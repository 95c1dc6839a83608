/*
 * Keeps the lists of things to draw free of dead references, and has the painter draw the world
 * and then the overlay on top. The `Draw` phase only prunes; the picture itself is made when
 * `Draw` is called. `ReadScreen` copies the framebuffer into a texture.
 */
#include "engine/render/render_system.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/render/frame/frame_painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

template <class T>
void DropDead(std::vector<Ref<T>>& all) {
    std::erase_if(all, [](const Ref<T>& one) { return !one; });
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::Run(Phase phase) {
    if (phase != Phase::Draw) return;
    DropDead(renderers);
    DropDead(lights);
    DropDead(cameras);
    DropDead(environments);
}

DrawStats RenderSystem::Draw() {
    if (!painter) painter = std::make_unique<FramePainter>();
    DrawStats stats;
    errors::Guard("drawing the world", [&] { stats = painter->Paint(*this); });
    if (overlay) errors::Guard("drawing the interface", [&] { overlay(stats); });
    if (const GLenum error = glGetError()) {
        errors::Report("drawing", fmt::format("GL error {:#x}", error));
    }
    return stats;
}

std::shared_ptr<Texture> RenderSystem::ReadScreen() const {
    auto picture = std::make_shared<Texture>(Screen::Width(), Screen::Height());
    const std::span<uint8_t> pixels = picture->EditPixels();
    glReadPixels(0, 0, Screen::Width(), Screen::Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const size_t row = Screen::Width() * 4;
    // GL hands over the bottom row first, while a texture starts at the top, so rows are swapped
    // from both ends inwards; of three rows the middle one stays.
    for (size_t top = 0, bottom = pixels.size() - row; top < bottom; top += row, bottom -= row) {
        std::ranges::swap_ranges(pixels.subspan(top, row), pixels.subspan(bottom, row));
    }
    // Alpha left behind by blending would make the picture see-through.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return picture;
}

}  // namespace engine
