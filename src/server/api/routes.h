#pragma once

#include "server/api/call.h"

namespace server {

/// Who may call a route, and so which key opens its form.
enum class Access {
    SignedIn,     ///< A bearer token; the key is cut from it.
    BeforeLogin,  ///< Anybody; the key that ships with the game.
    Ticket,       ///< A bearer token, and the key of a game in which the caller has a seat.
};

struct Route {
    std::string_view method;
    std::string_view path;  ///< Below "/api/". "*" stands for any one segment.
    json::Value (*handler)(Call&);
    Access access = Access::SignedIn;
    bool answersSecret = false;  ///< The payload goes back encrypted.
};

using Routes = std::vector<Route>;

// Each is defined beside its handlers in routes/.
Routes SignInRoutes();
Routes ProfileRoutes();
Routes PotRoutes();
Routes LeaderboardRoutes();
Routes TicketRoutes();
Routes ScoreRoutes();
Routes CardRoutes();
Routes KitBagRoutes();
Routes RewardRoutes();
Routes ShopRoutes();
Routes InboxRoutes();
Routes WorldCupRoutes();

/// In the order in which they are tried.
Routes AllRoutes();

/// The payload of a route that has nothing more to say.
inline json::Value Done() {
    return json::Object{{"status", true}};
}

}  // namespace server
