#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Camera;
class Environment;
class FramePainter;
class Light;
class Renderer;
class Texture;

struct DrawStats {
    int drawCalls = 0, triangles = 0;
};

/// Knows what there is to draw, and draws it when the application asks. Nothing else needs GL.
class RenderSystem : public System {
public:
    /// Draws over the cameras' picture. The screen's framebuffer and viewport are set, depth test,
    /// stencil test and culling are off; it may leave any state behind but the framebuffer.
    using Overlay = std::function<void(DrawStats&)>;

    RenderSystem();
    ~RenderSystem() override;

    /// While `hidesWorld` says so, the cameras that draw on the screen are skipped.
    void SetOverlay(Overlay value, std::function<bool()> hidesWorld = {}) {
        overlay = std::move(value);
        overlayHidesWorld = std::move(hidesWorld);
    }
    bool IsWorldHidden() const { return overlayHidesWorld && overlayHidesWorld(); }

    /// Draws the world as it stands into the default framebuffer of the current GL context.
    DrawStats Draw();
    /// What was drawn last.
    std::shared_ptr<Texture> ReadScreen() const;

    // Each holds those that have woken; the dead are dropped every frame.
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Environment>> environments;

private:
    void Run(Phase phase) override;

    Overlay overlay;
    std::function<bool()> overlayHidesWorld;
    std::unique_ptr<FramePainter> painter;
};

}  // namespace engine
