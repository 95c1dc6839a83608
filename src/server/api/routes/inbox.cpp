/*
 * Lists, marks as read and deletes the notifications held in the calling user's own inbox. The
 * handlers change that vector in place through call.User(), so a later listing shows the result.
 * Routes that concern a single message share one lookup by id, which searches the caller's inbox
 * alone. The table at the end ties the handlers to their HTTP methods and paths.
 */
#include "server/api/routes.h"

namespace server {
namespace {

// Both isRead and isViewed come from the one stored flag, so they cannot differ in an answer.
json::Value NotificationView(const Call& call, const Notification& notification) {
    return json::Object{{"_id", notification.id},
                        {"userId", call.User().id},
                        {"title", notification.title},
                        {"message", notification.message},
                        {"createdAt", notification.createdAt.ToString()},
                        {"isRead", notification.read},
                        {"isViewed", notification.read}};
}

// The iterator points into the user's inbox and holds only until that vector is next changed.
std::vector<Notification>::iterator RequireNotification(const Call& call, const std::string& id) {
    std::vector<Notification>& inbox = call.User().inbox;
    const auto found = std::ranges::find(inbox, id, &Notification::id);
    Require(found != inbox.end(), "This message is not in your inbox.");
    return found;
}

json::Value ListNotifications(Call& call) {
    json::Array list;
    for (const Notification& notification : call.User().inbox) {
        list.push_back(NotificationView(call, notification));
    }
    // Taken before the list is moved into the answer. It also serves as the limit, which makes the
    // whole inbox one page: 12 messages give a limit of 12 and 1 page.
    const std::size_t count = list.size();
    return json::Object{{"myNotifications", std::move(list)},
                        {"myNotificationCount", count},
                        {"limit", count},
                        {"page", 1},
                        {"totalPages", 1},
                        {"pagingCounter", 1}};
}

// Fetching a single message is what marks it as read, so this GET changes the account.
json::Value ReadNotification(Call& call) {
    Notification& notification = *RequireNotification(call, call.ids[0]);
    notification.read = true;
    return NotificationView(call, notification);
}

json::Value MarkAllRead(Call& call) {
    for (Notification& notification : call.User().inbox) notification.read = true;
    return Done();
}

json::Value DeleteNotifications(Call& call) {
    std::vector<Notification>& inbox = call.User().inbox;
    // Type 1 empties the inbox and needs no notificationId; type 0 removes the one message that
    // the form names.
    if (const bool all = call.form.Integer("type", 0, 1); all) {
        inbox.clear();
    } else {
        inbox.erase(RequireNotification(call, call.form.Text("notificationId")));
    }
    return Done();
}

}  // namespace

Routes InboxRoutes() {
    return {
        {"GET", "v2/nonvrd/user/notificationList", ListNotifications},
        {"GET", "v2/nonvrd/user/notification/*", ReadNotification},
        {"GET", "v2/nonvrd/user/notificationReadAll", MarkAllRead},
        {"POST", "v2/nonvrd/user/notification/destroy", DeleteNotifications},
    };
}

}  // namespace server
