#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
class Rect;
}  // namespace engine::ui

namespace game {

/// Slides one line in from the top of the screen and takes it away again.
class Toast : public Behaviour {
public:
    /// A blank message shows nothing.
    void Show(std::string_view message);

private:
    void Awake() override;
    Routine ToastIn();
    Routine ToastOut();
    void SlideTo(Vec2 position, Ease ease);

    Ref<ui::Label> _messageText;
    Ref<ui::Rect> _rectTransform;
    float _toastInTime = 0.5f;
    float _toastShowTime = 2;
    Ease _toastInEase = Ease::OutBack;
    Ease _toastOutEase = Ease::InBack;
    Vec2 _initialPosition;

    REFLECT(Toast, _messageText, _rectTransform, _toastInTime, _toastShowTime, _toastInEase,
            _toastOutEase);
};

}  // namespace game
