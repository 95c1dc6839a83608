/*
 * Sends the pot, coupon, winnings and leaderboard requests of `ServerManager` and turns their
 * replies into records. A method builds a URL, wraps the caller's callback in a reader for the
 * reply and hands both to `Get` or `Post`, so results arrive later through the callback. Where an
 * id is required, a `Missing` check ends the call before a request is made, in most methods
 * without running the callback. The two `GetMyWinnings` overloads differ from the rest in keeping
 * their callbacks in members, which the latest call replaces.
 */
#include "game/session/facade/operations.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

using namespace operations;

namespace {

constexpr std::string_view kNoTournament = "No tournament details";
constexpr std::string_view kNoPot = "Invalid pot details.";

/// Like Parsed, but an empty object means that there is no such board or place. A reply that
/// holds none and is `Unusable` goes to `failed` first.
template <class Record>
ReplyCallback ParsedUnlessEmpty(RecordCallback<Record> callback, ReplyCallback failed = {}) {
    // Both callbacks are captured by value, because the reply comes after this function has
    // returned.
    return [callback, failed](const APIResponse& reply) {
        std::optional<Record> record = Read<Record>(reply);
        if (!record) TellUnusable(reply, failed);
        // This comes after the failure check on purpose: a reply that was read but that
        // `IsValidJson` turns down reaches `callback` as nullopt, and `failed` hears nothing of
        // it.
        if (!Convert::IsValidJson(Convert::TrimQuotes(reply.ResponseData))) record.reset();
        Tell(callback, record);
    };
}

/// Reads a reply that is a bare list as the one member of a record.
template <class Record>
std::optional<Record> ReadAsMember(const APIResponse& reply, std::string_view member) {
    // A failed reply is stopped before the wrapping, which would otherwise put its error body in
    // the place of the list.
    if (Failed(reply)) return std::nullopt;
    // The doubled braces are literal ones to fmt: the member "rows" and the body [1,2] give
    // {"rows" : [1,2]}, which then reads as an ordinary object.
    return ReadJson<Record>(
        fmt::format("{{\"{}\" : {}}}", member, Convert::TrimQuotes(reply.ResponseData)));
}

// The URL is taken by value, so the query is added to a copy and the caller's string stays as it
// was.
std::string Paged(std::string url, int pageNumber, int limit) {
    APIs::AddQuery(url, "page", pageNumber);
    APIs::AddQuery(url, "limit", limit);
    return url;
}

std::string OfPotName(std::string url, std::string_view potNameId, bool previous) {
    APIs::AddQuery(url, "potNameId", potNameId);
    // The parameter is left out for the current period and is not sent as "false".
    if (previous) APIs::AddQuery(url, "previous", "true");
    return url;
}

}  // namespace

void ServerManager::GetTournaments(ReplyCallback callback) {
    Get(APIs::Url("api/v1/user/getpots"), callback, kOrdinary);
}

void ServerManager::GetTournament(const std::string& pot_id, RecordCallback<Tournament> callback) {
    Post(APIs::Url("api/v1/user/pot"), {{"pot_id", pot_id}}, Parsed(callback), kOrdinary);
}

void ServerManager::PaidTournamentEntryFee(const std::string& potId, ReplyCallback callback) {
    // The body is empty because the pot's id is already part of the URL.
    Post(APIs::PayEntryFee(potId), {}, callback, kOrdinary);
}

void ServerManager::CheckMyTeam(const std::string& pot_id, RecordCallback<APIResponse> callback) {
    // This guard does answer the caller: nullopt means that no request was made. A reply that does
    // arrive is passed on whole, even a failed one, so the caller has to look at its status.
    if (Missing(pot_id, "Tournament details not available.")) return Tell(callback, std::nullopt);
    Get(
        APIs::Url("api/v1/user/check/myteam/{}", pot_id),
        [callback](const APIResponse& reply) { Tell(callback, reply); }, kVital);
}

void ServerManager::GetActivationCode(const std::string& pot_id,
                                      RecordCallback<std::string> callback) {
    // Unpacks the code from its record. A reply that could not be read stays nullopt and does not
    // turn into an empty string.
    const auto tellCode = [callback](const std::optional<ActivationCode>& activation) {
        Tell(callback, activation ? std::optional(activation->code) : std::nullopt);
    };
    // The record type is spelled out since it cannot be deduced from a lambda.
    Post(APIs::Url("api/v1/user/activationcode"), {{"pot_id", pot_id}},
         Parsed<ActivationCode>(tellCode), kVital);
}

void ServerManager::GetCouponCode(const std::string& pot_id, const std::string& couponcode,
                                  SuccessCallback callback) {
    if (Missing(pot_id, kNoTournament)) return;
    Post(APIs::Url("api/v1/user/couponcode"), {{"pot_id", pot_id}, {"couponcode", couponcode}},
         Succeeded(callback), kOrdinary);
}

void ServerManager::GetActivatedCouponCode(const std::string& pot_id, SuccessCallback callback) {
    if (Missing(pot_id, kNoTournament)) return;
    Post(APIs::Url("api/v1/user/activationPaidCode"), {{"pot_id", pot_id}}, Succeeded(callback),
         kOrdinary);
}

void ServerManager::GetHomeScreenData(RecordCallback<HomeScreenData> callback) {
    Get(APIs::Url("api/v1/user/home"), Parsed(callback), kOrdinary);
}

// Takes two requests in a row: the home screen names the practice pot, and its id then fetches the
// pot itself. The callback gets nullopt if either step yields nothing.
void ServerManager::GetPracticePot(RecordCallback<Tournament> callback) {
    const auto tellPot = [callback](const std::optional<Tournament>& pot) {
        // A pot that was parsed but has an empty id counts as no pot, so a caller that gets a
        // value can rely on its id.
        Tell(callback, pot && !pot->_id.empty() ? pot : std::nullopt);
    };
    // The second request is made on `this`, so the step between the two is tied to the manager's
    // lifetime.
    GetHomeScreenData(
        WhileAlive(this, [this, callback, tellPot](const std::optional<HomeScreenData>& home) {
            // Without an id there is nothing to ask for, and the caller is told at once.
            if (!home || home->nonVrdPotDetail._id.empty())
                return Tell(callback, std::optional<Tournament>());
            GetTournament(home->nonVrdPotDetail._id, tellPot);
        }));
}

void ServerManager::GetMatchHistory(ReplyCallback callback, const std::string& potId) {
    Get(APIs::Url("api/v2/users/{}/pots/{}/details", DataBankManager::Instance()->GetMyUserId(),
                  potId),
        callback, kVital);
}

void ServerManager::GetMyWinnings(GameMode gameMode, int limit,
                                  std::function<void(const MyWinnings&)> callback,
                                  ReplyCallback failed) {
    // Only these two modes are asked for by their own value; any other falls back to the VRD list.
    const bool ownList = gameMode == GameMode::OneVsOne || gameMode == GameMode::NonVrd;
    // Starts at page 1. Later pages go through the overload that takes a whole URL.
    GetMyWinnings(Paged(APIs::VrdPotWinnings(ownList ? gameMode : GameMode::VRD), 1, limit),
                  std::move(callback), std::move(failed));
}

void ServerManager::GetMyWinnings(const std::string& url,
                                  std::function<void(const MyWinnings&)> callback,
                                  ReplyCallback failed) {
    // The check stands before the members are set, so an empty URL leaves the callbacks of an
    // earlier request in place.
    if (Missing(url, "URL not available")) return;
    // The reply handler reads these members when it runs and holds no callbacks of its own. If
    // page 1 is asked for with A and page 2 with B before any reply, both replies go to B.
    mywinningsCallback = std::move(callback);
    mywinningsFailed = std::move(failed);
    const auto tellLatest = WhileAlive(this, [this](const APIResponse& reply) {
        const std::optional<MyWinnings> page = Read<MyWinnings>(reply);
        // Copies, because the caller may ask for the next page from inside them.
        if (!page) TellUnusable(reply, ReplyCallback(mywinningsFailed));
        // The callback runs even when the page could not be read, then with a default
        // `MyWinnings`, after the failure callback has been told.
        Tell(std::function(mywinningsCallback), page.value_or(MyWinnings()));
    });
    Get(url, tellLatest, kOrdinary);
}

void ServerManager::GetTournamentLeaderboard(const std::string& tournamentId, int pageNumber,
                                             int limit, RecordCallback<LeaderboardInfo> callback) {
    if (Missing(tournamentId, "Tournament id missing")) return;
    Get(Paged(APIs::Url("api/v2/pots/{}/leaderboard", tournamentId), pageNumber, limit),
        ParsedUnlessEmpty(callback), kOrdinary);
}

void ServerManager::GetTournamentUserStats(const std::string& pot_id,
                                           const std::string& pot_name_id, bool previous,
                                           RecordCallback<TournamentUserStats> callback) {
    // The joined string is empty only when both ids are. Together with the next check this demands
    // exactly one of them.
    if (Missing(pot_id + pot_name_id, "Pot id missing")) return;
    if (!pot_id.empty() && !pot_name_id.empty()) return log::Error("Invalid call for api request");
    // A lookup by pot name puts "0" in the path and the name in the query: the name id "7" with
    // `previous` set gives pots/0/stats with potNameId=7 and previous=true. With a pot id,
    // `previous` has no effect.
    const std::string url =
        APIs::Url("api/v2/users/{}/pots/{}/stats", DataBankManager::Instance()->GetMyUserId(),
                  pot_id.empty() ? "0" : pot_id);
    Get(pot_id.empty() ? OfPotName(url, pot_name_id, previous) : url, ParsedUnlessEmpty(callback),
        kOrdinary);
}

void ServerManager::GetPotsNameForLeaderboard(
    RecordCallback<std::vector<PotNamesForLeaderboard>> callback, ReplyCallback failed) {
    // The reply is a bare list, so it is read as a member of `PotsName` and unpacked again for the
    // caller. An unreadable one goes to `failed` first and then to `callback` as nullopt.
    const auto tellNames = [callback, failed](const APIResponse& reply) {
        const auto names = ReadAsMember<PotsName>(reply, "potNamesForLeaderboards");
        if (!names) TellUnusable(reply, failed);
        Tell(callback, names ? std::optional(names->potNamesForLeaderboards) : std::nullopt);
    };
    Get(APIs::Url("api/v1/user/getpotsname"), tellNames, kVital);
}

void ServerManager::GetAllLeaderboard(const std::string& pot_name_id, bool previous, int pageNumber,
                                      int limit, RecordCallback<LeaderboardInfo> callback,
                                      ReplyCallback failed) {
    if (Missing(pot_name_id, kNoPot)) return;
    // The pot is chosen by the name in the query, so the path carries 0 in the place of its id.
    const std::string url =
        OfPotName(APIs::Url("api/v2/pots/0/leaderboard"), pot_name_id, previous);
    Get(Paged(url, pageNumber, limit), ParsedUnlessEmpty(callback, std::move(failed)), kVital);
}

void ServerManager::GetLiveLeaderboard(const std::string& potId,
                                       RecordCallback<LiveLeaderBoardData> callback) {
    if (Missing(potId, kNoPot)) return;
    // A reply that failed or cannot be parsed reaches the caller as nullopt; there is no separate
    // failure callback.
    const auto tellRows = [callback](const APIResponse& reply) {
        Tell(callback, ReadAsMember<LiveLeaderBoardData>(reply, "liveLeaderBoardPlayersList"));
    };
    Get(APIs::LeaderboardLive(potId), tellRows, kVitalQuiet);
}

void ServerManager::GetLeaderboardDataForNvrd(RecordCallback<LeaderboardInfo> callback,
                                              ReplyCallback failed) {
    // The page and the limit are fixed in the URL, so this asks for the first 100 rows and has no
    // way to reach later ones.
    Get(APIs::Url("api/v2/nonvrd/user/leaderboard/all?limit=100&page=1"),
        ParsedUnlessEmpty(callback, std::move(failed)), kVital);
}

void ServerManager::GetLeaderboardDataForNvrdPrevious(RecordCallback<LeaderboardInfo> callback,
                                                      ReplyCallback failed) {
    // Differs from the current board's request only in `previous=true`; keep the paging of the two
    // in step.
    Get(APIs::Url("api/v2/nonvrd/user/leaderboard/all?previous=true&limit=100&page=1"),
        ParsedUnlessEmpty(callback, std::move(failed)), kVital);
}

void ServerManager::GetNvrdUserData(RecordCallback<NvrdLeaderBoardUserData> callback) {
    // The server takes ":userId" as it stands, for the caller.
    Get(APIs::Url("api/v2/nonvrd/user/:userId/leaderboard/stats"), ParsedUnlessEmpty(callback),
        kVital);
}

}  // namespace game
