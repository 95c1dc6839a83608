/*
 * Plain records for the inbox: the panel reads a reply into the list and gives each entry to a
 * row.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "game/prelude.h"

namespace game {

/// One message of the inbox.
struct NotificationContent {
    // createdAt stays text here; the row parses it for display.
    std::string _id, title, message, createdAt;
    bool isViewed = false;

    REFLECT(NotificationContent, _id, title, message, createdAt, isViewed);
};

struct NotificationListResponse {
    std::vector<NotificationContent> myNotifications;

    REFLECT(NotificationListResponse, myNotifications);
};

}  // namespace game
