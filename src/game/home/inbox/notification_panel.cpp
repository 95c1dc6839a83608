/*
 * Runs the inbox from server replies. Enabling the panel requests the messages, the reply fills
 * the rows, and each row's callbacks lead back here to open or delete its message. Deletions
 * change the list before the server has answered, while marking all as read waits for the reply.
 * ShowListOrEmpty reads messageList, so the list must be updated before it is called.
 */
#include "game/home/inbox/notification_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/util/rebuild_rows.h"
#include "game/home/inbox/notification_messages.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/screen/home_screen_indicator_controller.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

/// The kinds of deletion, as the server numbers them.
constexpr int kDeleteOne = 0, kDeleteAll = 1;

// Shared by opening, deleting and marking all as read; a failed reply leaves the badge as it was.
void RenewBadge(const APIResponse& reply) {
    if (!operations::Failed(reply)) HomeScreenIndicatorController::Refresh();
}

void ScrollToTop(const Ref<ui::ScrollView>& view) {
    // The layout comes first, so that the position is applied to the height of the new content.
    ui::RebuildLayout(view->content->node);
    view->StopMovement();
    view->SetVerticalPosition(1);
}

}  // namespace

REGISTER(NotificationPanel);

void NotificationPanel::OnEnable() {
    ShowReadingView(false);
    // Both stay hidden until the reply arrives, so that neither old rows nor a premature empty
    // notice shows.
    panel_Content->SetActive(false);
    panel_NoMessages->SetActive(false);
    menu::ShowBusy(true);
    ServerManager::Instance->GetNotificationData(
        WhileAlive(this, &NotificationPanel::NotificationListCallback));
}

void NotificationPanel::NotificationListCallback(const APIResponse& reply) {
    menu::ShowBusy(false);
    const auto list = operations::Read<NotificationListResponse>(reply);
    // An unreadable reply leaves the rows and messageList untouched.
    if (!list) return menu::ShowFailure(reply);
    messageList = RebuildRows(listView->content->node, messages, list->myNotifications.size());
    for (size_t i = 0; i < messageList.size(); ++i) {
        const NotificationContent& content = list->myNotifications[i];
        // The lambdas copy the content, because the list it refers to is gone once this callback
        // returns.
        messageList[i]->Init(
            content, [this, content] { OnClickMessage(content); },
            [this, content, row = messageList[i]] { OnClickDeleteMsg(content, row); });
    }
    ShowListOrEmpty();
    ScrollToTop(listView);
}

void NotificationPanel::OnClickMessage(const NotificationContent& content) {
    msgHeadTxt->SetText(content.title);
    msgBodyTxt->SetText(
        fmt::format("Hey {}\n{}", DataBankManager::Instance()->GetMyNickName(), content.message));
    ShowReadingView(true);
    ScrollToTop(readingView);
    // Asking for a message is what marks it as read.
    ServerManager::Instance->GetNotificationDetails(content._id, RenewBadge);
}

void NotificationPanel::OnClickDeleteMsg(const NotificationContent& content,
                                         const Ref<NotificationMessages>& row) {
    // The row is hidden and dropped from messageList; when it was the last, the empty notice takes
    // over.
    row->SetActive(false);
    std::erase(messageList, row);
    ShowListOrEmpty();
    ServerManager::Instance->DeleteNotifications(content._id, kDeleteOne, RenewBadge);
}

void NotificationPanel::OnClickDeleteAllBtn() {
    // Asking for zero rows clears the list, and the empty notice shows without waiting for the
    // server.
    messageList = RebuildRows(listView->content->node, messages, 0);
    ShowListOrEmpty();
    ServerManager::Instance->DeleteNotifications("", kDeleteAll, RenewBadge);
}

void NotificationPanel::OnClickMarkAllAsReadBtn() {
    ServerManager::Instance->MarkAllReadNotifications(
        WhileAlive(this, &NotificationPanel::OnMarkAllReadAction));
}

void NotificationPanel::OnMarkAllReadAction(const APIResponse& reply) {
    RenewBadge(reply);
    if (reply.Error) return;
    for (const auto& row : messageList) row->SetAsReadMsg();
}

void NotificationPanel::ShowReadingView(bool shown) {
    notificationListContainer->SetActive(!shown);
    notificationContentContainer->SetActive(shown);
}

void NotificationPanel::ShowListOrEmpty() {
    panel_Content->SetActive(!messageList.empty());
    panel_NoMessages->SetActive(messageList.empty());
}

}  // namespace game
