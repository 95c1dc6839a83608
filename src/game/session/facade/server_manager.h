#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "game/cards/records/kit_bag_records.h"
#include "game/prelude.h"
#include "game/session/facade/apis.h"
#include "game/session/facade/card_filter.h"
#include "game/session/net/api_request_handler.h"
#include "game/session/records/economy_replies.h"
#include "game/session/records/game_auth.h"
#include "game/session/records/leaderboard_replies.h"
#include "game/session/records/match_replies.h"
#include "game/session/records/score_upload.h"
#include "game/session/records/sign_in_replies.h"
#include "game/session/records/tournament_replies.h"
#include "game/session/records/version_control.h"

namespace game {

class AccountBlockedPopup;
class NoInternetPopup;
class SceneLoadingPanel;
class Toast;
class UpdatePopup;
struct UnsentResult;

/// Gets none if the reply is an error or cannot be read.
template <class Record>
using RecordCallback = std::function<void(const std::optional<Record>&)>;

/// Gets whether the reply came without an error.
using SuccessCallback = std::function<void(bool)>;

/// The backend: one operation for each endpoint, and the overlay that all scenes share.
///
/// Requests run on this persistent object, so an answer can outlive the screen that asked for it:
/// wrap callbacks in `WhileAlive`. Any callback may be empty. A request ends either in its callback
/// or in a popup that leads on to another scene. An operation whose arguments are missing logs
/// that, sends nothing and, unless it says otherwise, does not call back.
class ServerManager : public Behaviour {
public:
    static inline Ref<ServerManager> Instance;

    // ---- What the backend tells the screens above it. They subscribe when they wake.

    /// The server-down popup is about to show: the matchmaking closes its connection panel.
    static inline Event<> OnServerDown;

    /// A score upload was answered, well or badly: the online match leaves its room.
    static inline Event<> OnScoreUploadAnswered;

    /// The player left a notice about the score upload: the online match loads the home scene.
    static inline Event<> OnHomeRequested;

    /// A test operation changed the free team: the card screen shows its team tab.
    static inline Event<> OnTestTeamUpdated;

    /// An answer came to a request that the player had stopped waiting for: a page that shows
    /// what it may have changed asks for it again. The wallet is fetched already.
    static inline Event<> OnLateAnswer;

    // ---- The network, the overlay and scene loads.

    static bool IsInternetAvailable();

    /// The same, but shows the no-internet popup if it is not.
    bool Check_IsInternetAvailable();
    void ShowNoInternetPopup();

    void ShowSceneLoadingPanel();

    /// Lets the bar run to its end, and closes the panel after the panel's fill time.
    void CloseSceneLoadingPanelSimulation();
    void CloseSceneLoadingPanel();

    /// The busy indicator of the current game mode. It goes with the scene that showed it.
    void ShowStumpLoadingPanel(bool value);
    /// The player stopped waiting on the busy indicator (`SlowAnswerNotice`): it goes, and the
    /// requests sent since it came are given up (`APIRequestHandler::GiveUpSince`).
    void StopWaiting();

    void ShowPrizePoolPopup();
    void HidePrizePoolPopup();
    void ShowLoggedOutPopup();
    void CloseLoggedOutPopup();
    void ShowServerDownPopup();
    void OnServerDownCloseButtonClick();
    void ShowToast(const std::string& message);
    void ShowAccountBlockedPopup(const std::string& message);

    /// Shows the update popup or else runs `successFunction`.
    void CheckVersion(const VersionControl& versionControl, std::function<void()> successFunction);
    static std::optional<VersionControl> DeserializeVersionControl(const APIResponse& reply);

    /// Shows no panel: `showLoadingScreen` only frees the unused assets afterwards.
    static Routine LoadSceneAsync(std::string sceneName, bool showLoadingScreen = false,
                                  scenes::Mode loadSceneMode = scenes::Mode::Single);

    /// Runs that load here, where it outlives the scene that asked.
    void LoadSceneAsyncCaller(std::string sceneName, bool showLoadingScreen = false,
                              scenes::Mode loadSceneMode = scenes::Mode::Single);
    /// Breaks off whatever is going on and loads that scene: uncovered, at the normal speed and
    /// out of any room.
    void StartAfresh(std::string sceneName);

    // ---- Account and user details.

    /// Forgets the saved sign-in first. The reply is a LoginSuccess.
    void LoginAsGuest(ReplyCallback callback);
    void LoginAsRandomGuest(ReplyCallback callback);
    void NormalRegister(const std::string& email, ReplyCallback callback);

    /// Attaches an e-mail address to the signed-in guest.
    void SpecialRegister(const std::string& email, ReplyCallback callback);

    /// The reply is an EmailOTPResponse.
    void SendEmailOTP(const std::string& email, ReplyCallback callback);
    void SendGuestEmailOTP(const std::string& email, ReplyCallback callback);
    void GuestUserOtpValidation(const std::string& email, const std::string& otp,
                                ReplyCallback callback);
    void LoginUsingEmailAndOTP(const std::string& email, const std::string& otp,
                               ReplyCallback callback);

    /// Completes every login: later requests and the room service use this token. The reply is a
    /// FindUser.
    void FindUserById(const LoginSuccess& loginSuccess, ReplyCallback callback);

    /// Fetches the user record into the session store.
    void RefreshUserData(SuccessCallback callback = {});

    /// Fetches the user record and the points balance, and tells the screens that show them:
    /// after an answer that could not be read, the server may have paid or charged.
    void RefreshWallet();
    void GetConfigData(ReplyCallback callback);
    void GetServerTime(ReplyCallback callback);

    /// A time-out runs both callbacks; any other failure of the transport only the second.
    void GetHomeScreenDynamicImage(ReplyCallback callback, ReplyCallback handleFailureCallback);
    void Logout();
    void CanUserLinkEmail(const std::string& email, ReplyCallback callback);
    void GetUserNameList(RecordCallback<SearchName> callback);
    void UpdateLocation(const std::string& latitude, const std::string& longitude);
    void GetOneVsOneIsInterested(ReplyCallback callback);
    void UpdateProfileData(const std::string& nickName, const std::string& flagId,
                           int selectedAvatarProfilePic, ReplyCallback callback = {});
    void UpdateUserKitBagData(const UserKitBagData& userKitBagData, ReplyCallback callback);
    void OpenKitBagSlotWithCash(int cash, const UserKitBagData& updatedUserKitBagData,
                                ReplyCallback callback);
    void UpdateVRDWelcomKitOpen(ReplyCallback callback);
    void UpdateStoreWatchVideoIndex(int c1, int c2, int c3, SuccessCallback callback);
    void UpdateStoreCashCardIndex(int i1, int i2, int i3, SuccessCallback callback);

    // ---- Tournaments and leaderboards.

    void GetTournaments(ReplyCallback callback);
    void GetTournament(const std::string& pot_id, RecordCallback<Tournament> callback);
    void PaidTournamentEntryFee(const std::string& potId, ReplyCallback callback);

    /// The reply is an AvailableShotsData. Without a pot, the callback gets none at once.
    void CheckMyTeam(const std::string& pot_id, RecordCallback<APIResponse> callback);
    void GetActivationCode(const std::string& pot_id, RecordCallback<std::string> callback);
    void GetCouponCode(const std::string& pot_id, const std::string& couponcode,
                       SuccessCallback callback);
    void GetActivatedCouponCode(const std::string& pot_id, SuccessCallback callback);
    void GetHomeScreenData(RecordCallback<HomeScreenData> callback);
    /// The practice tournament that the home data names, fetched whole. None if either reply
    /// fails, or names no pot.
    void GetPracticePot(RecordCallback<Tournament> callback);
    void GetMatchHistory(ReplyCallback callback, const std::string& potId);

    /// A failure gives an empty page, after `failed`, where given, is told a reply that could not
    /// be read or a request that failed.
    /// Overlapping requests all answer the latest caller.
    void GetMyWinnings(GameMode gameMode, int limit,
                       std::function<void(const MyWinnings&)> callback, ReplyCallback failed = {});

    /// By the paging link of an earlier page.
    void GetMyWinnings(const std::string& url, std::function<void(const MyWinnings&)> callback,
                       ReplyCallback failed = {});
    void GetTournamentLeaderboard(const std::string& tournamentId, int pageNumber, int limit,
                                  RecordCallback<LeaderboardInfo> callback);

    /// Give exactly one of the two ids.
    void GetTournamentUserStats(const std::string& pot_id, const std::string& pot_name_id,
                                bool previous, RecordCallback<TournamentUserStats> callback);
    /// Where an answer could not be read or the request failed, `failed`, where given, is told
    /// the reply before `callback` gets none.
    void GetPotsNameForLeaderboard(RecordCallback<std::vector<PotNamesForLeaderboard>> callback,
                                   ReplyCallback failed = {});
    void GetAllLeaderboard(const std::string& pot_name_id, bool previous, int pageNumber, int limit,
                           RecordCallback<LeaderboardInfo> callback, ReplyCallback failed = {});
    void GetLiveLeaderboard(const std::string& potId, RecordCallback<LiveLeaderBoardData> callback);
    /// None for no season; where an answer could not be read or the request failed, `failed`,
    /// where given, is told the reply first.
    void GetLeaderboardDataForNvrd(RecordCallback<LeaderboardInfo> callback,
                                   ReplyCallback failed = {});
    void GetLeaderboardDataForNvrdPrevious(RecordCallback<LeaderboardInfo> callback,
                                           ReplyCallback failed = {});
    void GetNvrdUserData(RecordCallback<NvrdLeaderBoardUserData> callback);

    // ---- Match tickets, the score upload and a game's status. A ticket's reply is a GameAuth.

    /// Of a tournament or a practice match. Without a bot or an opponent, fails at once.
    void GameAuth(const std::string& pot_id, const std::string& opponent_id, bool isBot,
                  const std::string& botName, ReplyCallback callback);

    /// Of a 1-vs-1 match.
    void GameAuth(const std::string& potID, const std::string& gameID, std::optional<bool> isBot,
                  std::optional<int> overs, std::optional<float> paidAmount,
                  ReplyCallback callback);

    /// Of a stadium match.
    void GameAuthPlayStore(const std::string& potID, const std::string& gameID,
                           std::optional<bool> isBot, ReplyCallback callback);

    /// The name is never empty.
    void GetRandomBotName(std::function<void(const std::string&)> callback);

    /// The reply is a OneVsOneRoomDetails. A code of fewer than 8 characters fails at once.
    void GetRoomCode(const std::string& roomCode, ReplyCallback callback);
    void PostGameCancelStatus(const std::string& potID, const std::string& gameID,
                              ReplyCallback callback);
    void IsAbandoned(const std::string& potID, const std::string& opponentId,
                     ReplyCallback callback);

    /// A failure offers RETRY and HOME instead of calling back. Without a pot, gives none at once.
    /// An answer that came but cannot be read, whose server may have counted the match, calls
    /// `unread` where one is given: the upload is kept and sent again until the server answers,
    /// and the user's record is fetched again.
    void UpdateScore(const ScoreUpload& upload, RecordCallback<GameResult> callback,
                     std::function<void()> unread = {});

    /// Without a pot or a game, gives none at once.
    void GetWinResultKitBag(const std::string& pot_id, const std::string& game_id,
                            RecordCallback<KitBagOpeningResult> callback);

    /// Sends the scores that the server has not settled, now and then, until it settles them or
    /// the session ends. Started again at each sign-in.
    void SendUnsentResults();

    /// Reports a failed upload, or adds to the stored report; `report._id` is not sent. An empty
    /// pot id means the session tournament.
    void FailOver(std::string potId, const FailOverData& report, int attemptNumber,
                  ReplyCallback callback);
    void FailApiResponse(const APIResponse& failoverResponse);

    static constexpr int MaxLimitForUpdateScoreApi = 0;

    /// The fail-over reports of the current upload.
    int NoOfTimesUpdateScoreApiCalled = 0;
    std::string FailoverResponseId;

    // ---- Cards and teams.

    using UpgradeListCallback = std::function<void(const std::vector<VrdUpgradableCards>&)>;
    using TeamCallback = std::function<void(const std::vector<SaveCardData>&, const BatCardData&)>;

    void UpgradeCard_VRD(const std::string& orva_id, ReplyCallback callback);
    void UpgradeCard_NVRD(const std::string& orva_id, ReplyCallback callback);

    /// A failure gives an empty list, or, where `failed` is given and the answer could not be read
    /// or the request failed, that alone is told the reply.
    void GetUpgradeList(UpgradeListCallback callback, ReplyCallback failed = {});
    void GetFieldingAnimationList(UpgradeListCallback callback, ReplyCallback failed = {});
    void UpdateMyTeamData(const std::vector<SaveCardData>& vrd_myTeamData,
                          const std::optional<BatCardData>& vrd_myTeamBatData,
                          ReplyCallback callback);

    /// The free team in the NonVrd and PlayStore modes, else the tradeable one. A failure gives
    /// an empty team and an empty bat.
    void GetMyTeam(TeamCallback callback, GameMode gameMode);

    /// The same, but a failure can be told from an empty team.
    void FetchMyTeam(GameMode gameMode, RecordCallback<MyTeam> callback);

    /// The reply is a MyTeam_NVRD.
    void GetMyNonvrdTeam(ReplyCallback callback);
    void NVRD_TeamUpdate_Add(const std::string& playerId, ReplyCallback callback);
    void NVRD_TeamUpdate_Remove(const std::string& playerId, ReplyCallback callback);
    void NVRD_TeamUpdate_Swap(const std::string& oldPlayerId, const std::string& newPlayerId,
                              ReplyCallback callback);
    void FilterNFT(GameMode gameMode, const CardFilter& filter, CardFilter::Callbacks callbacks);

    /// By the paging link of an earlier page.
    void FilterNFT(CardFilter::CardType type, const std::string& filterUrl,
                   CardFilter::Callbacks callbacks);

    /// For trying the free team's updates from a button, with the card `test_PlayerId`.
    void Test_AddPlayer();
    void Test_RemovePlayer();

    // ---- Economy, rewards and notifications.

    /// Not called on a failure, so that the balance on the screen keeps its last value.
    void GetUTCoins(std::function<void(const Balance&)> callback);
    void GetRechargeUrl(ReplyCallback callback);

    /// The reply is an IndicatorStatus.
    void UpdateIndicatorStatus(ReplyCallback callback);
    void GetKidBag(const std::string& id, RecordCallback<KitBagOpeningResult> callback);
    void GetLevelUpKitbag(RecordCallback<KitBagOpeningResult> callback);
    void GetAvailableKitbags(ReplyCallback callback);
    void ClaimKitBag(ReplyCallback callback, const std::string& unlockType,
                     const std::string& kitBagId);
    void ClaimFreeKitPack(ReplyCallback callback);
    void GetDailyObjectives(ReplyCallback callback);
    void ClaimDailyObjective(const std::string& objectiveId, ReplyCallback callback);
    void GetDailyLoginRewards(ReplyCallback callback);
    void ClaimDailyLoginRewards(ReplyCallback callback);
    void GetShopData(ReplyCallback callback);
    void ClaimShopItems(const std::string& itemId, ReplyCallback callback);
    void GetSpinWheelData(ReplyCallback callback);
    void ClaimSpinItems(ReplyCallback callback);
    void GetNotificationData(ReplyCallback callback);
    void GetNotificationDetails(const std::string& id, ReplyCallback callback);
    void DeleteNotifications(const std::string& id, int type, ReplyCallback callback);
    void MarkAllReadNotifications(ReplyCallback callback);

    // ---- World Cup.

    /// The World Cup's progress in the data folder. It goes with the user who made it.
    static constexpr std::string_view kWorldCupProgressFile = "playerData.json";

    /// The reply is a LeaderboardInfo.
    void WorldCupLeaderboard(bool isCurrentLeaderboard, ReplyCallback callback);

    /// The reply is a TournamentUserStats.
    void WorldCupLeaderboardStats(bool isCurrentLeaderboard, const std::string& userId,
                                  ReplyCallback callback);

    /// Takes the ids of the chosen difficulty and, but for an entry, of the league being played.
    void WorldCupDeductFees(WorldCupDeductType worldCupDeductType, const std::string& difficultyId,
                            const std::string& leagueId, ReplyCallback callback);
    void WorldCupGetPlayerData(ReplyCallback callback);
    void WorldCupSetPlayerData(const std::string& worldCupTournamentId,
                               const std::string& matchData, std::optional<int> completedPosition,
                               ReplyCallback callback);

private:
    void Awake() override;
    Routine CloseSceneLoadingPanelAfter(float seconds);
    static Routine LoadAfresh(std::string sceneName);
    void OnSceneLoaded(const std::string& sceneName, scenes::Mode mode);
    static void ForgetUser();

    // Requests under the after-login key.
    void Get(std::string url, ReplyCallback callback, RequestFlags flags);
    void Post(std::string url, json::Object fields, ReplyCallback callback, RequestFlags flags);
    void Put(std::string url, json::Object fields, ReplyCallback callback, RequestFlags flags);

    void PostBeforeLogin(std::string_view path, json::Object fields, ReplyCallback callback);
    void UpdateDetails(json::Object fields, ReplyCallback callback);
    void OnScoreReply(const APIResponse& reply, const ScoreUpload& upload,
                      const UnsentResult& sealed, const RecordCallback<GameResult>& callback,
                      const std::function<void()>& unread);
    Routine SendUnsentResultsUntilSettled();
    static void OnUnsentResultReply(const UnsentResult& result, const APIResponse& reply);

    Ref<SceneLoadingPanel> _dataLoadingPanel;
    Ref<NoInternetPopup> _noInternetPopup;
    Ref<Toast> _toast;
    Ref<AccountBlockedPopup> _accountBlockedPopup;
    Ref<UpdatePopup> _updatePopup;
    Ref<Node> _PrizePoolPopup;
    Ref<Node> stumpLoadingPanel;
    Ref<Node> circleLoadingPanel;
    RoutineHandle unsentSender;
    /// When the busy indicator was last asked for, and when it came after it had been hidden.
    int64_t busyFrame = -1, busySinceFrame = -1;
    std::string test_PlayerId;
    std::function<void(const MyWinnings&)> mywinningsCallback;
    ReplyCallback mywinningsFailed;

    REFLECT(ServerManager, _dataLoadingPanel, _noInternetPopup, _toast, _accountBlockedPopup,
            _updatePopup, _PrizePoolPopup, stumpLoadingPanel, circleLoadingPanel, test_PlayerId,
            ShowPrizePoolPopup, HidePrizePoolPopup, Test_AddPlayer, Test_RemovePlayer);
};

}  // namespace game
