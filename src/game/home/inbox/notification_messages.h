/*
 * Declares the row that the inbox panel sets up for each message; the panel supplies both click
 * actions, and the row changes only its own look.
 */
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/home/inbox/notification_records.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// One row of the inbox.
class NotificationMessages : public Behaviour {
public:
    using Action = std::function<void()>;

    void Init(const NotificationContent& content, Action onClickMsgBtn, Action onClickDelBtn);
    /// Changes the icon alone.
    void SetAsReadMsg();

private:
    // Sets the icon and the label colours together, whereas SetAsReadMsg leaves the labels as they
    // were.
    void ShowViewed(bool viewed);

    Ref<ui::Button> msgBtn, delBtn;
    Ref<ui::Image> msgIcon;
    Ref<ui::Label> headTxt, timeTxt;
    Asset<Sprite> readIcon, unreadIcon;

    REFLECT(NotificationMessages, msgBtn, delBtn, msgIcon, headTxt, timeTxt, readIcon, unreadIcon);
};

}  // namespace game
