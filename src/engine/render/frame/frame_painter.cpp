/*
 * Paints a whole frame: each running camera with a target texture is drawn as it is met, and the
 * rest are sorted by depth and drawn over one another onto the screen. Every view goes through
 * PaintView, which clears the camera's own area and hands over to the view painter. Drawing for a
 * texture, and for the screen when samples are wanted, goes into a Canvas whose colour is then
 * blitted to its destination. Textures are finished before the screen, so a screen camera can show
 * them in the same frame.
 */
#include "engine/render/frame/frame_painter.h"

#include <GLES3/gl3.h>

#include "engine/camera/camera.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Samples can only be resolved into the very same format.
GLenum ScreenFormat() {
    // Asks about the framebuffer bound right now. PaintScreen therefore binds the screen first,
    // and the argument is worked out before Canvas::Bind binds its own.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

void FramePainter::Canvas::Bind(glm::ivec2 size, int samples, unsigned colorFormat) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // Storage is made again only when the size or the sample count changes. The colour format is
    // not compared, so a canvas has to be used with one format.
    if (sizeAndSamples == glm::ivec3(size, samples)) return;
    sizeAndSamples = glm::ivec3(size, samples);
    const auto attach = [&](gl::Object& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(color, colorFormat, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void FramePainter::Canvas::CopyTo(unsigned destination) {
    const glm::ivec2 size = sizeAndSamples;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Resolving samples needs source and destination rectangles that match, so nothing is scaled
    // here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

DrawStats FramePainter::Paint(const RenderSystem& world) {
    stats = {};
    // Scissor and write masks also limit clears, and the scissor limits blits, so what an earlier
    // user left on would cut them short.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);

    std::vector<Camera*> onScreen;
    for (const Ref<Camera>& camera : world.cameras) {
        if (!camera || !camera->IsRunning()) continue;
        camera->Target() ? PaintTexture(*camera, world) : onScreen.push_back(camera.Get());
    }
    if (!onScreen.empty() && world.IsWorldHidden()) onScreen.clear();
    std::ranges::stable_sort(onScreen, {}, &Camera::depth);
    PaintScreen(onScreen, world);

    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return stats;
}

void FramePainter::PaintScreen(std::span<Camera* const> cameras, const RenderSystem& world) {
    // Whatever lies under a camera that fills the screen would never be seen.
    for (size_t i = cameras.size(); i-- > 0;) {
        // Searches from the topmost camera down. With three cameras of which the second fills the
        // screen, only the second and third are painted.
        if (cameras[i]->clear != Camera::Clear::Depth && cameras[i]->viewport == Vec4(0, 0, 1, 1)) {
            cameras = cameras.subspan(i);
            break;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const int samples = cameras.empty() ? 0 : Quality::Current().samples;
    if (samples > 0) screenCanvas.Bind(Screen::Size(), samples, ScreenFormat());
    ClearTo(kBlack);
    for (const Camera* camera : cameras) PaintView(*camera, world, false);
    if (samples > 0) screenCanvas.CopyTo(0);
}

void FramePainter::PaintTexture(Camera& camera, const RenderSystem& world) {
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           camera.Target()->Handle(), 0);
    // Drawing goes into this canvas, which supplies the depth and stencil that the texture's
    // framebuffer lacks, even at zero samples.
    textureCanvas.Bind(camera.targetSize, Quality::Current().samples, GL_RGBA8);
    ClearTo(kClear);
    PaintView(camera, world, true);
    textureCanvas.CopyTo(textureFramebuffer.Name());
}

void FramePainter::PaintView(const Camera& camera, const RenderSystem& world, bool upsideDown) {
    const glm::ivec4 area = camera.PixelArea();
    glViewport(area.x, area.y, area.z, area.w);
    // A clear ignores the viewport but obeys the scissor, which keeps it from wiping the views
    // beside this one.
    glScissor(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
    if (camera.clear == Camera::Clear::Color) ClearTo(camera.background);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    viewPainter.Paint(camera, world, upsideDown, stats);
}

}  // namespace engine
