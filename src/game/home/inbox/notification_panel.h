#pragma once

#include "engine/scene/behaviour.h"
#include "game/home/inbox/notification_records.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Label;
class ScrollView;
}  // namespace engine::ui

namespace game {

class NotificationMessages;

/// The inbox: the list of messages, and a view that reads one. It asks for the list each time that
/// it is shown. Changes show at once, and the badge follows when the server has them.
class NotificationPanel : public Behaviour {
public:
    void NotificationListCallback(const APIResponse& reply);
    void OnClickDeleteAllBtn();
    void OnClickMarkAllAsReadBtn();
    /// From the reading view back to the list.
    void OnClickClose() { ShowReadingView(false); }

private:
    void OnEnable() override;
    void OnClickMessage(const NotificationContent& content);
    void OnClickDeleteMsg(const NotificationContent& content, const Ref<NotificationMessages>& row);
    void OnMarkAllReadAction(const APIResponse& reply);
    void ShowReadingView(bool shown);
    void ShowListOrEmpty();

    Ref<Node> notificationListContainer, notificationContentContainer;
    /// In the list view, one or the other.
    Ref<Node> panel_Content, panel_NoMessages;
    Ref<NotificationMessages> messages;
    Ref<ui::ScrollView> listView, readingView;
    Ref<ui::Label> msgHeadTxt, msgBodyTxt;

    std::vector<Ref<NotificationMessages>> messageList;

    REFLECT(NotificationPanel, notificationListContainer, notificationContentContainer,
            panel_Content, panel_NoMessages, messages, listView, readingView, msgHeadTxt,
            msgBodyTxt, OnClickDeleteAllBtn, OnClickMarkAllAsReadBtn, OnClickClose);
};

}  // namespace game
