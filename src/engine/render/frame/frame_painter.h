#pragma once

#include "engine/render/frame/view_painter.h"

namespace engine {

/// Draws every camera, each into its texture or onto the screen, anti-aliased if the quality asks.
class FramePainter {
public:
    /// Leaves the screen's framebuffer bound, ready for an overlay.
    DrawStats Paint(const RenderSystem& world);

private:
    /// A framebuffer whose storage follows what is asked of it.
    struct Canvas {
        gl::Object framebuffer{gl::Kind::Framebuffer};
        gl::Object color{gl::Kind::Renderbuffer}, depth{gl::Kind::Renderbuffer};
        glm::ivec3 sizeAndSamples{0};

        void Bind(glm::ivec2 size, int samples, unsigned colorFormat);
        void CopyTo(unsigned destination);
    };

    void PaintScreen(std::span<Camera* const> cameras, const RenderSystem& world);
    void PaintTexture(Camera& camera, const RenderSystem& world);
    void PaintView(const Camera& camera, const RenderSystem& world, bool upsideDown);

    ViewPainter viewPainter;
    Canvas screenCanvas, textureCanvas;
    gl::Object textureFramebuffer{gl::Kind::Framebuffer};
    DrawStats stats;
};

}  // namespace engine
