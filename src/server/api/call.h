#pragma once

#include <filesystem>

#include "engine/core/random.h"
#include "server/address_limits.h"
#include "server/api/fields.h"
#include "server/api/request_limiter.h"
#include "server/rules/pot.h"
#include "server/store/store.h"

namespace server {

struct ApiSettings {
    std::string beforeLoginKey;
    std::size_t tokenKeyOffset = 0;
    std::filesystem::path outbox;
    int newcomerMatches = 0;
    int newcomerLevel = 1;
};

/// What the API counts of each sender, from one request to the next.
struct Limiters {
    /// Registrations and one-time codes, by the sender's IP address: each is a record or a mail.
    RequestLimiter mailByAddress{20};
    /// The same, by the device or the account that asks.
    RequestLimiter mailByDevice{5};
    /// New accounts, guests and members together, by the sender's IP address (its caps give the
    /// figures).
    RequestLimiter accountsByAddressAMinute{0};
    RequestLimiter accountsByAddressAnHour{0, kHourMs};
    /// New guests by device. A device makes a new guest only once its last one has taken an
    /// e-mail address.
    RequestLimiter guestsByDeviceAMinute{2};
    RequestLimiter guestsByDeviceAnHour{5, kHourMs};
    AddressLimits addresses;
};

/// One request, as its handler sees it. A handler returns the reply's payload or throws a Refusal.
struct Call {
    const ApiSettings& settings;
    const Rulebook& rules;
    Store& store;
    engine::RandomGenerator& random;
    Limiters& limiters;
    DateTime now;

    std::string origin;  ///< "http://HOST:PORT", as the client addressed us.
    /// The sender's IP address as the caps on one address count it (`AddressLimits::KeyOf`);
    /// empty for the server's own work.
    std::string sender;
    std::string path;              ///< Without the query.
    std::vector<std::string> ids;  ///< What stood at the route's "*" segments.
    Fields query, form;
    Account* caller = nullptr;  ///< Null on the routes before login.
    Game* ticket = nullptr;     ///< The game whose key opened a score upload.
    std::string passSoldIn;     ///< A pot's id, to be announced once the sale is committed.
    /// Goes out beside the payload.
    std::string message = "Success";

    Account& User() const { return *caller; }

    /// The address of a served picture, such as "cards/BA-RK-1".
    std::string Picture(std::string_view name) const {
        return origin + "/images/" + std::string(name) + ".png";
    }

    Pot RequirePot(std::string_view id) const {
        auto pot = Pot::Find(rules, id, now);
        Require(pot.has_value(), "This tournament is not available.");
        return std::move(*pot);
    }

    /// For routes that name their user.
    void RequireSelf(std::string_view userId) const {
        Require(userId == caller->id, "You can only see your own details.");
    }

    /// From the query's "page" and its size parameter.
    Store::Page Page(std::string_view sizeName, int defaultSize) const {
        constexpr int kMaxPage = 100'000, kMaxSize = 100;
        return {query.IntegerOr("page", 1, kMaxPage, 1),
                query.IntegerOr(sizeName, 1, kMaxSize, defaultSize)};
    }
};

}  // namespace server
