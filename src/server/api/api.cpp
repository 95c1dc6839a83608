/*
 * Answers API requests, one transaction each, and turns failures into error envelopes. Handle
 * turns away outdated clients and maps exceptions to replies; Serve does the work between: it
 * finds the route, lets Admit identify the caller and open the form, settles what time has brought
 * about, runs the handler and commits. An exception before the commit leaves the request's work
 * unkept, except for a counted refusal. The callbacks run only after the commit, so listeners
 * never hear of a change that was not kept.
 */
#include "server/api/api.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "protocol/envelope.h"
#include "protocol/refusals.h"
#include "protocol/url.h"
#include "server/api/boards.h"
#include "server/api/games.h"
#include "server/api/secrets.h"
#include "server/rules/holdings.h"
#include "server/store/database.h"

namespace server {
namespace {

constexpr int kRefused = 400;
constexpr int kNotSignedIn = 401;
constexpr int kUpdateRequired = 428;
constexpr std::string_view kRoot = "/api/";
constexpr std::string_view kBearer = "Bearer ";
/// A token is the only way in.
constexpr const char* kChallenge = R"(Bearer realm="orvanta")";
constexpr std::string_view kUnreadable = "The request could not be read.";

// A kind of Refusal, so Handle must catch it before Refusal, or the reply would lose its 401 and
// its challenge.
struct NotSignedIn : Refusal {
    /// The client logs out on these words.
    NotSignedIn() : Refusal("Please authenticate") {}
};

// The "error" flag follows from the status, so the two cannot disagree. Without a member name the
// payload is dropped, as in a plain refusal.
HttpResponse Envelope(int status, std::string_view message, std::string_view member = {},
                      json::Value payload = {}) {
    json::Value envelope = json::Object{{"error", status != 200}, {"message", message}};
    if (!member.empty()) envelope.Set(member, std::move(payload));
    return {.status = status, .body = envelope.Dump()};
}

Fields ReadPairs(std::string_view encoded) {
    constexpr std::size_t kMaxPairs = 32;
    // Counted before anything is decoded: 31 separators, for 32 pairs, pass, and a 32nd is
    // refused.
    Require(std::ranges::count(encoded, '&') < std::ptrdiff_t{kMaxPairs}, kUnreadable);
    json::Value values;
    for (auto& [name, value] : protocol::DecodeForm(encoded)) values.Set(name, std::move(value));
    return Fields(std::move(values));
}

std::string OpenField(const Fields& body, std::string_view name, std::string_view key) {
    auto text = protocol::OpenEnvelope(body.Text(name, std::string::npos), key);
    Require(text.has_value(), kUnreadable);
    return std::move(*text);
}

bool MatchPath(std::string_view pattern, std::string_view path, std::vector<std::string>& ids) {
    ids.clear();
    for (std::size_t star; (star = pattern.find('*')) != pattern.npos;) {
        if (!path.starts_with(pattern.substr(0, star))) return false;
        const std::string_view segment = path.substr(star, path.find('/', star) - star);
        // Decoded only after the segment is cut out, so an escaped slash stays part of the id.
        ids.push_back(protocol::PercentDecode(segment));
        path.remove_prefix(star + segment.size());
        pattern.remove_prefix(star + 1);
    }
    return pattern == path;
}

/// Links in replies name the server as the client did, which may be through a forwarded port.
std::string OriginOf(const HttpRequest& request) {
    // The host is the client's own text and ends up in links, so only letters, digits and the
    // marks of names, ports and bracketed addresses pass. The character is unsigned because
    // std::isalnum is undefined for negative values.
    const bool plain = std::ranges::all_of(request.host, [](unsigned char character) {
        return std::isalnum(character) ||
               std::string_view(".-_:[]").find(character) != std::string_view::npos;
    });
    Require(plain && !request.host.empty(), kUnreadable);
    return "http://" + request.host;
}

// Made for comparing as lists: "1.9" gives {1, 9}, which is less than {1, 10}, though as text
// "1.9" would come after "1.10". Trailing zeros go, so "1.2.0" equals "1.2". A part that is no
// number counts as 0, and an empty version comes before all others.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : engine::text::Split(version, ".")) {
        numbers.push_back(engine::text::ToInt(part).value_or(0));
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

Routes AllRoutes() {
    Routes routes;
    for (const auto list :
         {SignInRoutes, ProfileRoutes, PotRoutes, LeaderboardRoutes, TicketRoutes, ScoreRoutes,
          CardRoutes, KitBagRoutes, RewardRoutes, ShopRoutes, InboxRoutes, WorldCupRoutes}) {
        std::ranges::copy(list(), std::back_inserter(routes));
    }
    // Ids share segments with fixed words, so the more exact route must be tried first.
    std::ranges::stable_sort(
        routes, {}, [](const Route& route) { return std::ranges::count(route.path, '*'); });
    // FindRoute takes the first match, so this order decides. Routes with equally many stars keep
    // the order of the lists above.
    return routes;
}

// `rules` and `database` are kept by reference and must outlive the Api.
Api::Api(ApiSettings settings, const Rulebook& rules, Database& database,
         std::function<DateTime()> clock, std::uint64_t seed, AddressLimits addressLimits)
    : settings(std::move(settings)),
      rules(rules),
      database(database),
      clock(std::move(clock)),
      random(seed),
      routes(AllRoutes()) {
    limiters.addresses = addressLimits;
}

HttpResponse Api::Handle(const HttpRequest& request) {
    // Comes before the route and the token are looked at, so an outdated client gets this answer
    // even when its sign-in has ended.
    if (MustUpdate(request.version)) {
        return Envelope(kUpdateRequired, "Please update the game.", "response",
                        rules.configuration["versionControl"]);
    }
    try {
        return Serve(request);
    } catch (const NotSignedIn& refusal) {
        HttpResponse response = Envelope(kNotSignedIn, refusal.what());
        response.challenge = kChallenge;
        return response;
    } catch (const Refusal& refusal) {
        return Envelope(kRefused, refusal.what());
    } catch (const FullDisk& error) {
        // Caught ahead of std::exception, so that the client gets the full-disk refusal and the
        // owner's callback runs.
        engine::log::Error("{} {} could not be kept: {}", request.method, request.target,
                           error.what());
        if (onFullDisk) onFullDisk();
        return Envelope(kRefused, protocol::kFullDiskRefusal);
    } catch (const std::exception& error) {
        // The error's own text goes to the log only; the client gets a general sentence.
        engine::log::Error("{} {} failed: {}", request.method, request.target, error.what());
        return Envelope(kRefused, "Something went wrong. Please try again.");
    }
}

void Api::CatchUp() {
    constexpr int kSearchesATick = 32;
    try {
        Store store(database);
        Call call = CallOn(store);
        // With nothing refunded there is nothing to keep, so an idle tick commits nothing. A
        // failure is logged and goes no further, and a later tick tries again.
        if (CancelStaleSearches(call, kSearchesATick) > 0) store.Commit();
    } catch (const std::exception& error) {
        engine::log::Error("Refunding stale searches failed: {}", error.what());
    }
}

// Unlike CatchUp it catches nothing: a failure reaches whoever starts the server.
void Api::RecoverFromStop() {
    Store store(database);
    Call call = CallOn(store);
    RefundInterruptedGames(call);
    store.Commit();
}

HttpResponse Api::Serve(const HttpRequest& request) {
    // Without a "?" find gives npos, which min turns into the length, so the whole target is the
    // path.
    const std::size_t queryAt = std::min(request.target.find('?'), request.target.size());
    Store store(database);
    Call call = CallOn(store);
    call.origin = OriginOf(request);
    call.sender = AddressLimits::KeyOf(request.remoteAddress);
    call.path = request.target.substr(0, queryAt);
    // The route comes before the caller, because its access decides in Admit whether a token is
    // needed and which key opens the form.
    const Route* route = FindRoute(request.method, call.path, call.ids);
    Require(route, "This server does not offer that.");
    if (queryAt < request.target.size()) call.query = ReadPairs(request.target.substr(queryAt + 1));
    const std::string key = Admit(*route, request, call);

    // What time alone brings about is caught up with here, so the server needs no scheduler; the
    // searches of others, which may be thousands at once, on the tick (CatchUp).
    PayEndedBoards(store, call.now);
    CancelOwnStaleSearches(call);
    // Routes open before login have no caller, so there are no claims to bring back.
    if (call.caller) BringBackTimedClaims(*call.caller, call.now, rules.economy);

    json::Value payload;
    try {
        payload = route->handler(call);
    } catch (const CountedRefusal&) {
        // This refusal must leave a trace, so what the handler recorded is committed before Handle
        // answers it. Other refusals skip the commit.
        store.Commit();
        throw;
    }
    store.Commit();
    if (onSignInEnded) std::ranges::for_each(store.EndedSignIns(), onSignInEnded);
    if (!call.passSoldIn.empty() && onPassSold) onPassSold(call.passSoldIn, call.User().id);
    if (route->answersSecret) {
        // Sealed with the key that Admit returned, from the token or from before login, even if a
        // ticket's key opened the form.
        return Envelope(200, call.message, "encryptedResponse",
                        protocol::SealEnvelope(payload.Dump(), key));
    }
    return Envelope(200, call.message, "response", std::move(payload));
}

// The clock is read once here, so all steps of a request see the same time. The call works on
// `store` and must not outlive it.
Call Api::CallOn(Store& store) {
    return {.settings = settings,
            .rules = rules,
            .store = store,
            .random = random,
            .limiters = limiters,
            .now = clock()};
}

const Route* Api::FindRoute(std::string_view method, std::string_view path,
                            std::vector<std::string>& ids) const {
    if (!path.starts_with(kRoot)) return nullptr;
    path.remove_prefix(kRoot.size());
    // One closing slash is forgiven: "/api/pots/" is looked up as "pots".
    if (path.ends_with('/')) path.remove_suffix(1);
    const auto found = std::ranges::find_if(routes, [&](const Route& route) {
        return route.method == method && MatchPath(route.path, path, ids);
    });
    // Points into `routes`, which stays unchanged after construction.
    return found == routes.end() ? nullptr : &*found;
}

/// Fills in the caller and the form, and returns the key of the reply.
std::string Api::Admit(const Route& route, const HttpRequest& request, Call& call) const {
    std::string key = settings.beforeLoginKey;
    if (route.access != Access::BeforeLogin) {
        if (!request.authorization.starts_with(kBearer)) throw NotSignedIn();
        const std::string token = request.authorization.substr(kBearer.size());
        const auto tokenKey = protocol::KeyFromToken(token, settings.tokenKeyOffset);
        // Accounts are looked up by the token's hash, not by the token itself.
        call.caller = call.store.AccountOfToken(HashSecret(token));
        // A token that yields no key is refused like an unknown one, since neither the form nor a
        // secret reply could be handled without it.
        if (!call.caller || !tokenKey) throw NotSignedIn();
        key = *tokenKey;
    }
    // A GET brings no form, but the key is still needed if the route seals its reply.
    if (request.method == "GET") return key;

    const Fields body = ReadPairs(request.body);
    if (route.access == Access::Ticket) {
        // The game must be found first: its id is sealed with the token's key, while "data" is
        // sealed with the key kept in that game's ticket.
        call.ticket = &RequireOwnGame(call, OpenField(body, "game_id", key));
    }
    auto form = json::TryParse(OpenField(body, "data", call.ticket ? call.ticket->key : key));
    Require(form && form->IsObject(), kUnreadable);
    call.form = Fields(std::move(*form));
    return key;
}

// Maintenance turns away all versions. A forced update turns away only those below the configured
// one, so a client at exactly that version gets in.
bool Api::MustUpdate(std::string_view clientVersion) const {
    const json::Value& control = rules.configuration["versionControl"];
    return control["underMaintenance"] == true ||
           (control["forceUpdate"] == true &&
            VersionNumbers(clientVersion) < VersionNumbers(control["version"].ToText()));
}

std::optional<std::string> Api::UserOfToken(std::string_view token) {
    Store store(database);
    const Account* account = store.AccountOfToken(HashSecret(token));
    // The id is copied out, as the account belongs to the store that ends with this call.
    return account ? std::optional(account->id) : std::nullopt;
}

std::optional<Api::Passes> Api::PassesOf(std::string_view potId, std::string_view userId) {
    const auto pot = Pot::Find(rules, potId, clock());
    // An unknown pot gets the same answer as one without passes.
    if (!pot || !pot->SellsPasses()) return std::nullopt;
    Store store(database);
    // Only reads, so nothing is committed.
    return Passes{.available = PassesLeft(store, *pot),
                  .total = pot->rules->passes,
                  .held = store.FindEntry(potId, userId).has_value()};
}

}  // namespace server
