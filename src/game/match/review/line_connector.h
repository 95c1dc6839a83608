#pragma once

#include "engine/camera/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/behaviour.h"
#include "game/match/review/lbw_question.h"
#include "game/prelude.h"

namespace game {

/// Joins each answer of a review to its marker on the pitch with a bent line.
class LineConnector : public Behaviour {
public:
    void Enable(bool enable);
    void SetPosition(LBWQuestion question, Ref<Node> pointer) {
        lines[static_cast<size_t>(question)].pointer = pointer;
    }

private:
    struct Line {
        /// On the canvas.
        Ref<Node> begin, mid, dot;
        Ref<LineRenderer> renderer;
        /// In the world; unset until its question is answered.
        Ref<Node> pointer;

        REFLECT(Line, begin, mid, dot, renderer);
    };

    void OnDisable() override;
    void LateUpdate() override;

    Ref<Camera> camera;
    std::array<Line, 3> lines;

    REFLECT(LineConnector, camera, lines);
};

}  // namespace game
