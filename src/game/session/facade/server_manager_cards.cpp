/*
 * Sends the requests for cards, teams and upgrades and turns several of their replies into
 * records. The paid and free games have separate paths and reply shapes, and FetchMyTeam brings
 * both to one MyTeam, which GetMyTeam then unpacks. FilterNFT builds a query, and the card type
 * chosen there also decides which record the reply is read as and which callback hears of it. The
 * remaining calls hand the raw reply to the caller.
 */
#include "game/home/popups/generic_popup.h"
#include "game/session/facade/operations.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

using namespace operations;
using Kind = CardFilter::CardType;

namespace {

// Returns false without running the callback when the reply cannot be read as this page, so the
// caller can still choose how to report the failure.
template <class Page>
bool TellPage(const APIResponse& reply, const RecordCallback<Page>& callback) {
    const std::optional<Page> page = Read<Page>(reply);
    if (page) Tell(callback, page);
    return page.has_value();
}

bool TellPageOfType(const APIResponse& reply, Kind type, const CardFilter::Callbacks& callbacks) {
    switch (type) {
        case Kind::Player: return TellPage(reply, callbacks.player);
        case Kind::Bat: return TellPage(reply, callbacks.bat);
        case Kind::Shot: return TellPage(reply, callbacks.shot);
        case Kind::Fielding: return TellPage(reply, callbacks.fielding);
    }
    // Reached when the value is none of the four card types, which then counts as an unread page.
    return false;
}

// Handles both test calls below: success raises the team event, an error shows the reply's message
// in a popup.
void OnTestReply(const APIResponse& reply) {
    if (!reply.Error) return ServerManager::OnTestTeamUpdated.Raise();
    GenericPopup::instance->ShowPopup(
        {.Header = "NVRD Team Update", .Content = reply.Message(), .YesButtonString = "OK"});
}

}  // namespace

void ServerManager::UpgradeCard_VRD(const std::string& orva_id, ReplyCallback callback) {
    Post(APIs::Url("api/v1/user/nft/upgrade"), {{"from", orva_id}}, callback, kVital);
}

void ServerManager::UpgradeCard_NVRD(const std::string& orva_id, ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/upgrade/cards/{}", orva_id), callback, kVital);
}

// An unreadable reply is first offered to the failed handler through TellUnusable. If that takes
// it, the list callback stays silent; otherwise the callback gets an empty list, so it must accept
// one.
void ServerManager::GetUpgradeList(UpgradeListCallback callback, ReplyCallback failed) {
    const auto tellList = [callback, failed](const APIResponse& reply) {
        const std::optional<UserUpgradeDetails> details = Read<UserUpgradeDetails>(reply);
        if (!details && TellUnusable(reply, failed)) return;
        Tell(callback, details.value_or(UserUpgradeDetails()).userUpgradeDetails);
    };
    Get(APIs::Url("api/v1/user/upgradeList"), tellList, kVital);
}

// Makes the same request and gives the same list as GetUpgradeList, so any picking out of fielding
// entries is up to the caller.
void ServerManager::GetFieldingAnimationList(UpgradeListCallback callback, ReplyCallback failed) {
    GetUpgradeList(std::move(callback), std::move(failed));
}

// Both values travel as JSON texts inside the form. A missing bat is written as a default
// BatCardData, so its key is present in every request.
void ServerManager::UpdateMyTeamData(const std::vector<SaveCardData>& vrd_myTeamData,
                                     const std::optional<BatCardData>& vrd_myTeamBatData,
                                     ReplyCallback callback) {
    Post(APIs::Url("api/v1/user/update/teamPlayer"),
         {{"vrd_myTeamData", json::Write(vrd_myTeamData)},
          {"vrd_myTeamBatData", json::Write(vrd_myTeamBatData.value_or(BatCardData()))}},
         callback, kVital);
}

// A failed read becomes an empty team with a default bat, which the callback cannot tell from a
// real empty team. Use FetchMyTeam where that difference matters.
void ServerManager::GetMyTeam(TeamCallback callback, GameMode gameMode) {
    FetchMyTeam(gameMode, [callback](const std::optional<MyTeam>& read) {
        const MyTeam team = read.value_or(MyTeam());
        Tell(callback, team.vrd_myTeamData, team.vrd_myTeamBatData);
    });
}

void ServerManager::FetchMyTeam(GameMode gameMode, RecordCallback<MyTeam> callback) {
    // NonVrd and PlayStore take the free team below; every other mode, practice included, takes
    // the paid one.
    if (gameMode != GameMode::NonVrd && gameMode != GameMode::PlayStore) {
        return Get(APIs::Url("api/v1/user/myteam?type=vrd"), Parsed<MyTeam>(callback), kVital);
    }
    // The free reply holds no bat for MyTeam, so that member keeps its default. The power-up count
    // is updated before the callback runs, so the callback already sees the new count.
    const auto tellFree = [callback](const std::optional<MyTeam_NVRD>& team) {
        if (!team) return Tell(callback, std::optional<MyTeam>());
        DataBankManager::Instance()->UpdatePowerUpCount(team->nonVrd2xPowerup);
        Tell(callback, std::optional(MyTeam{.vrd_myTeamData = team->teamData}));
    };
    Get(APIs::Url("api/v2/nonvrd/user/getTeamData"), Parsed<MyTeam_NVRD>(tellFree), kVital);
}

void ServerManager::GetMyNonvrdTeam(ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/getTeamData"), callback, kOrdinary);
}

void ServerManager::NVRD_TeamUpdate_Add(const std::string& playerId, ReplyCallback callback) {
    Post(APIs::Url("api/v2/nonvrd/user/setTeamData"), {{"playerId", playerId}}, callback, kVital);
}

void ServerManager::NVRD_TeamUpdate_Remove(const std::string& playerId, ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/myteam/removePlayer/{}", playerId), callback, kVital);
}

// Both ids are plain strings placed in the path by position, so the old player must come first:
// "7" and "9" give "swapPlayer/7/9".
void ServerManager::NVRD_TeamUpdate_Swap(const std::string& oldPlayerId,
                                         const std::string& newPlayerId, ReplyCallback callback) {
    Get(APIs::Url("api/v2/nonvrd/user/myteam/swapPlayer/{}/{}", oldPlayerId, newPlayerId), callback,
        kVital);
}

void ServerManager::FilterNFT(GameMode gameMode, const CardFilter& filter,
                              CardFilter::Callbacks callbacks) {
    std::string url = APIs::Url(gameMode == GameMode::NonVrd ? "api/v2/nonvrd/user/filterNfts"
                                                             : "api/v1/user/filterNfts");
    // Travels as the enum's number, so renumbering CardType would change what is asked for.
    APIs::AddQuery(url, "type", static_cast<int>(filter.type));
    APIs::AddQuery(url, "player_role", filter.playerRole);
    APIs::AddQuery(url, "category_name", filter.categoryName);
    APIs::AddQuery(url, "bat", filter.bat);
    APIs::AddQuery(url, "bat_type", filter.batType);
    APIs::AddQuery(url, "name", filter.names);
    APIs::AddQuery(url, "sort_by", filter.sortBy);
    APIs::AddQuery(url, "length", filter.length);
    FilterNFT(filter.type, url, std::move(callbacks));
}

// The type must match the one in the address, because the reply is read by it alone.
void ServerManager::FilterNFT(Kind type, const std::string& filterUrl,
                              CardFilter::Callbacks callbacks) {
    // This range test relies on Player being the lowest and Fielding the highest card type. A type
    // outside it is logged, and no request or callback follows.
    if (type < Kind::Player || type > Kind::Fielding) return log::Error("Invalid type");
    // Tries three steps in order: the page for this type, then the failed handler, then an empty
    // answer. The order keeps a caller from hearing of one reply twice.
    const auto onReply = [type, callbacks](const APIResponse& reply) {
        if (TellPageOfType(reply, type, callbacks)) return;
        if (TellUnusable(reply, callbacks.failed)) return;
        // With no page and no failed handler to take the reply, all four callbacks are told there
        // is nothing, so whichever the caller set gets its answer.
        Tell(callbacks.player, std::nullopt);
        Tell(callbacks.bat, std::nullopt);
        Tell(callbacks.shot, std::nullopt);
        Tell(callbacks.fielding, std::nullopt);
    };
    Get(filterUrl, onReply, kVital);
}

void ServerManager::Test_AddPlayer() {
    NVRD_TeamUpdate_Add(test_PlayerId, OnTestReply);
}

void ServerManager::Test_RemovePlayer() {
    NVRD_TeamUpdate_Remove(test_PlayerId, OnTestReply);
}

}  // namespace game
