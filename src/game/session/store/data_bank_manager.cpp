/*
 * Implements the core of the session store: the sealed records, the clock, the mode and the state
 * of the match at hand. Records are read in place through View or changed by saving a whole new
 * value, so a change to a copy is lost without a save. The game mode has no field of its own; it
 * follows from the session tournament and in turn selects the strategy object. Saving or clearing
 * that tournament therefore switches the behaviour of all that ask for the mode.
 */
#include "game/session/store/data_bank_manager.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "game/multiplayer/strategies/i_one_vs_one_type.h"
#include "game/multiplayer/strategies/mode_strategies.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/convert.h"
#include "game/session/records/game_auth.h"
#include "game/session/records/match_replies.h"
#include "game/session/records/score_upload.h"
#include "game/session/records/sign_in_replies.h"
#include "game/session/records/store_catalogue.h"
#include "game/session/store/sealed_record.h"
#include "game/tournaments/records/tournament_group.h"
#include "platform/storage/prefs.h"

namespace game {

// Defined here so that the header needs no full definition of the sealed records.
struct DataBankManager::Records {
    SealedRecord<ORVA_UserData> user;
    SealedRecord<ORVA_ConfigData> config;
    SealedRecord<TournamentGroup> allTournaments;
    SealedRecord<Tournament> sessionTournament;
};

REGISTER(DataBankManager);

DataBankManager::DataBankManager()
    : so_StoreCardData(std::make_shared<StoreDataCreator>()),
      cashCardData(std::make_shared<CashForCardData>()),
      records(std::make_unique<Records>()) {}

// Must stay in this file: the unique_ptr can delete Records only where that type is complete.
DataBankManager::~DataBankManager() = default;

void DataBankManager::Awake() {
    BecomePersistentInstance(_instance, this);
}

void DataBankManager::Start() {
    LoadJerseyNamesFromResource();
    LoadPlayerCustomizationDatas();
}

const ORVA_UserData& DataBankManager::User() const {
    return records->user.View();
}
void DataBankManager::SaveUserData(const ORVA_UserData& userData) {
    records->user.Save(userData);
}

// `change` works on a copy, so User() shows the old values until it returns. A save made inside
// `change` is overwritten by the one that follows it.
void DataBankManager::ChangeUser(const std::function<void(ORVA_UserData&)>& change) {
    ORVA_UserData user = GetUserData();
    change(user);
    SaveUserData(user);
}

const ORVA_ConfigData& DataBankManager::Config() const {
    return records->config.View();
}
bool DataBankManager::HasConfigData() const {
    return records->config.Exists();
}

void DataBankManager::SetConfigData(const ORVA_ConfigData& configData) {
    records->config.Save(configData);
    LoadCardsBasedOnGrades();
}

void DataBankManager::EncryptAllTournamentData(const TournamentGroup& group) {
    records->allTournaments.Save(group);
}
std::optional<TournamentGroup> DataBankManager::DecryptedAllTournamentData() const {
    return records->allTournaments.Copy();
}

const Tournament& DataBankManager::Pot() const {
    return records->sessionTournament.View();
}
bool DataBankManager::HasSessionTournament() const {
    return records->sessionTournament.Exists();
}
std::optional<Tournament> DataBankManager::DecryptedSessionTournamentData() const {
    return records->sessionTournament.Copy();
}
void DataBankManager::EncryptSessionTournamentData(const Tournament& tournament) {
    records->sessionTournament.Save(tournament);
}
void DataBankManager::ResetSessionTournamentData() {
    records->sessionTournament.Clear();
}

void DataBankManager::EncryptSessionTournamentData(std::string_view tournamentId) {
    const TournamentGroup& all = records->allTournaments.View();
    // With no stored list, even a proper id clears the session tournament; the view is then an
    // empty group and the loops find nothing.
    if (tournamentId.empty() || !records->allTournaments.Exists()) ResetSessionTournamentData();
    for (const auto* list : {&all.upcoming, &all.ongoing, &all.completed}) {
        for (const Tournament& pot : *list) {
            // The search goes on after a match, so if an id stands in several lists the last one
            // wins: completed over ongoing, ongoing over upcoming.
            if (pot._id == tournamentId) EncryptSessionTournamentData(pot);
        }
    }
}

bool DataBankManager::IsQZTournament() const {
    // An absent pot reads as an empty record, so its absence has to be tested separately.
    return !HasSessionTournament() || Pot().is_ut_pot == 1;
}

void DataBankManager::SetLoginUser(const LoginSuccess& loginSuccess) {
    // Makes a new object instead of changing the old one: whoever still holds the earlier pointer
    // keeps the earlier sign-in.
    _playerAuth = std::make_shared<PlayerAuth>(loginSuccess.user_id, loginSuccess.auth_token);
    AuthPlayerPrefbs::SavePlayerAuth(*_playerAuth);
}

void DataBankManager::SetServerTime(std::string_view serverTime) {
    const std::optional<DateTime> parsed = DateTime::Parse(Convert::TrimQuotes(serverTime));
    if (!parsed) log::Error("The server's time can't be read: using the device's");
    _serverTime = parsed.value_or(Time::Utc());
    // Belongs to the line above: GetServerTime adds the seconds since this reading, so the two
    // values must be set together.
    _serverTimeSavedAt = Time::RealNow();
}

DateTime DataBankManager::GetServerTime() const {
    // If 12:00:00 was saved when the real clock stood at 100, a call at 130 gives 12:00:30.
    // Changing the device's date in between does not enter into the sum.
    return _serverTime.AddSeconds(Time::RealNow() - _serverTimeSavedAt);
}

void DataBankManager::SetGameMode(GameMode) {
    ResetCurrentMatchStats();
}

ITournamentType& DataBankManager::GetInterfaceTournamentType() const {
    switch (GetCurrentGameMode()) {
        case GameMode::OneVsOne: return IOneVsOne::Instance();
        case GameMode::NonVrd: return INonVrd::Instance();
        case GameMode::PracticeMode: return IPracticeMode::Instance();
        case GameMode::PlayStore: return IPlaystore::Instance();
        // VRD also takes any mode that has no case above, so a new mode plays as VRD until it gets
        // one.
        default: return IVrd::Instance();
    }
}

IOneVsOneType& DataBankManager::GetInterfaceOneVsOneType() const {
    // Every room type other than Private is treated as public.
    if (Pot().GetOneVsOneRoomType() == RoomType::Private) return IPrivate::Instance();
    return IPublic::Instance();
}

std::string DataBankManager::GetTournamentCategory(GameMode gameMode) {
    // Apart from "battle", the text comes from the enumerator's own name, as in "nonvrd" for
    // NonVrd; renaming an enumerator changes what the request carries.
    return gameMode == GameMode::OneVsOne ? "battle" : text::Lower(enums::Name(gameMode));
}

void DataBankManager::ResetCurrentMatchStats() {
    currentGameStats.clear();
    // The first try counts as 1, and ReAttempToJoinTournament adds to it. SetGameMode comes
    // through here too, so a new match context starts the count again.
    _tournamentReattempted = 1;
}

void DataBankManager::SetMatchStats(int runs) {
    using enum StatsKey;
    static const OrderedMap<int, StatsKey> kCounters{{-1, Wickets}, {0, DotBalls},  {1, OneRun},
                                                     {2, TwoRuns},  {3, ThreeRuns}, {4, Boundary},
                                                     {6, Sixer}};
    // All negative values fold into -1, so -3 counts as one wicket. A value without an entry, such
    // as 5, finds no key and counts nothing.
    if (const StatsKey* key = kCounters.Find(std::max(runs, -1))) SetCurrentMatchStats(*key, 1);
}

int DataBankManager::GetCurrentGameStatsValue(StatsKey key) const {
    // A key that was never counted is not in the map, where at() would throw; it reads as 0.
    return currentGameStats.contains(key) ? currentGameStats.at(key) : 0;
}

void DataBankManager::MatchCompleted(bool, int, int) {
    log::Info("No Need to update stats from our side now");
}

void DataBankManager::SetRandomBotName(std::string botName) {
    _randomBotName =
        botName.empty() ? fmt::format("USER_{}", Random().Range(1, 100)) : std::move(botName);
}

void DataBankManager::SetGameAuth(const GameAuth& gameAuth) {
    _gameAuth = std::make_shared<GameAuth>(gameAuth);
}
void DataBankManager::SetUpdateScoreHelper(const UpdateScoreHelper& helper) {
    _updateScoreHelper = std::make_shared<UpdateScoreHelper>(helper);
}
void DataBankManager::Set_GameResult(const std::optional<GameResult>& result) {
    // None resets the pointer, so the result of an earlier match can't be taken for this one's.
    // The kit bag result below works the same way.
    m_GameResult = result ? std::make_shared<GameResult>(*result) : nullptr;
}
void DataBankManager::SetWinKitBagResult(const std::optional<KitBagOpeningResult>& result) {
    _winResultKitBag = result ? std::make_shared<KitBagOpeningResult>(*result) : nullptr;
}

std::optional<VersionControl> DataBankManager::GetPlatformVersion() const {
    // The server lists this entry for every platform that has none of its own.
    return HasConfigData() ? std::optional(Config().version.Android) : std::nullopt;
}

void DataBankManager::Set_canLoadWinning(bool isActive) {
    // Goes to the stored settings and not to a member, so it needs no instance and outlasts this
    // object.
    platform::Prefs::SetInt(PrefsKey(keys_Playerprefs::key_CanLoadWinning), isActive ? 1 : 0);
}

}  // namespace game
