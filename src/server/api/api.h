#pragma once

#include <functional>

#include "server/api/routes.h"
#include "server/net/http_message.h"

namespace server {

/// The REST API: finds the route, checks the token, opens the form, and runs the handler in one
/// transaction. Whatever goes wrong, the answer is an error envelope and never 404 or 5xx, which
/// the client would not read.
class Api {
public:
    struct Passes {
        int available = 0, total = 0;
        bool held = false;
    };

    Api(ApiSettings settings, const Rulebook& rules, Database& database,
        std::function<DateTime()> clock, std::uint64_t seed,
        AddressLimits addressLimits = AddressLimits());

    HttpResponse Handle(const HttpRequest& request);

    /// At start: gives back the stakes of the matches that were under way.
    void RecoverFromStop();

    /// On the server's tick: refunds a few of the searches that their clients went away from,
    /// so that no one request pays for a backlog of them.
    void CatchUp();

    /// None for a token that is not, or no longer, valid.
    std::optional<std::string> UserOfToken(std::string_view token);

    /// None for a pot that sells no passes.
    std::optional<Passes> PassesOf(std::string_view potId, std::string_view userId);

    /// Called with the pot's id and the buyer's once a sale is committed.
    std::function<void(const std::string& potId, const std::string& userId)> onPassSold;

    /// Called with the user's id once a log out, or a sign-in that replaces the token, is
    /// committed: what the old token opened ends with it.
    std::function<void(const std::string& userId)> onSignInEnded;

    /// Called when a request could not be kept because the disk of the records is full.
    std::function<void()> onFullDisk;

private:
    const Route* FindRoute(std::string_view method, std::string_view path,
                           std::vector<std::string>& ids) const;
    HttpResponse Serve(const HttpRequest& request);
    /// The work of one transaction, before the request has been read into it.
    Call CallOn(Store& store);
    std::string Admit(const Route& route, const HttpRequest& request, Call& call) const;
    bool MustUpdate(std::string_view clientVersion) const;

    ApiSettings settings;
    const Rulebook& rules;
    Database& database;
    std::function<DateTime()> clock;
    engine::RandomGenerator random;
    Limiters limiters;
    Routes routes;
};

}  // namespace server
