#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/multiplayer/records/opponent_team.h"
#include "game/session/records/customization_records.h"
#include "game/session/records/game_mode.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/records/orva_config_data.h"
#include "game/session/records/orva_user_data.h"
#include "game/session/records/player_data_container.h"
#include "game/tournaments/records/tournament.h"

namespace engine {
struct Sprite;
}

namespace game {

class IOneVsOneType;
class ITournamentType;
class PlayerAuth;
struct APIResponse;
struct AvailableShotsData;
struct Balance;
struct CashForCardData;
struct GameAuth;
struct GameResult;
struct LeaderboardInfo;
struct LoginSuccess;
struct MatchFacts;
struct MatchPlayer;
struct RandomNFT;
struct StoreDataCreator;
struct TournamentGroup;
struct TournamentUserStats;
struct UpdateScoreHelper;

enum class StatsKey { Sixer, Boundary, OneRun, TwoRuns, ThreeRuns, DotBalls, Wickets };

/// The session store: all that is known about the signed-in user, the game's configuration and the
/// match at hand. It lives from the sign-in scene to the end of the process, in memory only.
class DataBankManager : public Behaviour {
public:
    using RoomType = game::RoomType;
    using PlayerDataContainer = game::PlayerDataContainer;
    using Action = std::function<void()>;
    using Names = std::vector<std::string>;
    using CardsByGrade = std::map<int, std::vector<PlayerCard>>;
    enum class OneVsOneConnectionType { Create, Join };
    struct MyFieldingNFtProp {
        std::string id, position;
    };

    DataBankManager();
    ~DataBankManager() override;
    static Ref<DataBankManager> Instance() { return _instance; }

    // ---- The four records. A getter gives a copy, and a change lasts only once the copy is saved;
    // the last save wins. A user or configuration that is not there yet reads as an empty one.

    ORVA_UserData GetUserData() const { return User(); }
    void SaveUserData(const ORVA_UserData& userData);
    void SetUserData(const ORVA_UserData& userData) { SaveUserData(userData); }
    /// Takes a copy, lets `change` work on it, and saves it.
    void ChangeUser(const std::function<void(ORVA_UserData&)>& change);
    ORVA_ConfigData GetConfigData() const { return Config(); }
    void SetConfigData(const ORVA_ConfigData& configData);
    bool HasConfigData() const;

    void EncryptAllTournamentData(const TournamentGroup& group);
    std::optional<TournamentGroup> DecryptedAllTournamentData() const;
    void EncryptSessionTournamentData(const Tournament& tournament);
    /// Takes it from the stored list. An empty id clears it; an unknown one changes nothing.
    void EncryptSessionTournamentData(std::string_view tournamentId);
    std::optional<Tournament> DecryptedSessionTournamentData() const;
    std::optional<Tournament> SessionTournament() const { return DecryptedSessionTournamentData(); }
    static std::optional<Tournament> GetTournamentInfo() { return Instance()->SessionTournament(); }
    bool HasSessionTournament() const;
    void ResetSessionTournamentData();
    /// Whether prizes are in the marketplace's currency; also without a pot.
    bool IsQZTournament() const;

    /// For reading without a copy; an empty record when there is none. Not to be held over a save
    /// or a wait.
    const ORVA_UserData& User() const;
    const ORVA_ConfigData& Config() const;
    const Tournament& Pot() const;

    // ---- Sign-in and time.

    std::shared_ptr<PlayerAuth> _playerAuth;

    void SetLoginUser(const LoginSuccess& loginSuccess);
    /// Takes the server's answer, with or without quotes. If it is no time, the device's stands in.
    void SetServerTime(std::string_view serverTime);
    /// The clock of every countdown. It runs on while the game is paused.
    DateTime GetServerTime() const;
    DateTime GetServerTime_Local() const { return GetServerTime().ToLocal(); }

    // ---- The game mode, which is that of the session tournament (VRD without one).

    /// Starts a new match context. It sets no mode: change the session tournament for that.
    void SetGameMode(GameMode gameMode);
    GameMode GetCurrentGameMode() const { return Pot().GetGameMode(); }
    ITournamentType& GetInterfaceTournamentType() const;
    IOneVsOneType& GetInterfaceOneVsOneType() const;
    /// The mode as the winnings request names it.
    static std::string GetTournamentCategory(GameMode gameMode);

    // ---- The match at hand. Matchmaking, the match and the result screens share these freely;
    // each record is null until it is set.

    std::shared_ptr<GameAuth> _gameAuth;
    std::shared_ptr<UpdateScoreHelper> _updateScoreHelper;
    std::shared_ptr<GameResult> m_GameResult;
    std::shared_ptr<KitBagOpeningResult> _winResultKitBag;
    std::shared_ptr<LeaderboardInfo> _sessionTournamentUserLeaderboardInfo;
    std::shared_ptr<TournamentUserStats> _sessionTournamentUserStats;
    std::shared_ptr<game::Balance> Balance;
    std::map<StatsKey, int> currentGameStats;
    bool DoubleRunsEnabled = false;
    /// The half-scorer ball: the next runs are halved.
    bool ReduceDoubleBallEnabled = false;
    bool isGamePlayStarted = false;
    int CurentRoomIndex = 0;
    int _tournamentReattemptAllowed = 0;

    void ResetCurrentMatchStats();
    /// Counts one ball; below 0 is a wicket.
    void SetMatchStats(int runs);
    void SetCurrentMatchStats(StatsKey key, int value) { currentGameStats[key] += value; }
    int GetCurrentGameStatsValue(StatsKey key) const;
    void Enable2XRuns() { DoubleRunsEnabled = true; }
    void Disable2XRuns() { DoubleRunsEnabled = false; }
    bool GetDoubleRunsEnable() const { return DoubleRunsEnabled; }
    int Get_NVRD_2xPowerLeft() const { return User().nonVrd2xPowerup; }
    void UpdatePowerUpCount(int powerUps);
    /// Only logs: the server keeps the statistics.
    void MatchCompleted(bool isWin, int score, int playerXP);

    /// Uploads the match from the two players' score texts, "<runs>/<runs>/..._<total>/<wickets>".
    /// If they cannot be read, nothing is sent and the callback gets none at once. `unread` is
    /// as for ServerManager::UpdateScore.
    void UpdateTournamentScore(std::string_view playerScoreData, std::string_view opponentScoreData,
                               const MatchFacts& match,
                               std::function<void(const std::optional<GameResult>&)> callback = {},
                               std::function<void()> unread = {});

    /// An empty name becomes "USER_" and a number.
    void SetRandomBotName(std::string botName);
    const std::string& GetRandomBotName() const { return _randomBotName; }
    const Names& RandomUserNames() const { return _randomUserNames; }
    void SetRandomUserNameList(Names names) { _randomUserNames = std::move(names); }
    void SetGameAuth(const GameAuth& gameAuth);
    void SetUpdateScoreHelper(const UpdateScoreHelper& helper);
    std::shared_ptr<UpdateScoreHelper> GetUpdateScoreHelper() const { return _updateScoreHelper; }
    void Set_GameResult(const std::optional<GameResult>& result);
    std::shared_ptr<GameResult> Get_GameResult() const { return m_GameResult; }
    void SetWinKitBagResult(const std::optional<KitBagOpeningResult>& result);
    std::shared_ptr<KitBagOpeningResult> GetWinResultKitBag() const { return _winResultKitBag; }
    void SetCurrentRoomIndex(int index) { CurentRoomIndex = index; }
    int TournamentReattempted() const { return _tournamentReattempted; }
    void ReAttempToJoinTournament() { ++_tournamentReattempted; }

    // ---- Wallet and profile.

    static inline Event<> OnNonVrdWalletUpdated;

    /// These take the new balance, not a difference.
    void UpdateGems(int amount);
    void UpdateVekCoins(int amount);
    /// Saved at once and posted without waiting for the answer.
    void UpdateUserFlag(const std::string& flagId);
    void UpdateUserAvatar(int id);
    /// Saved only once the server has accepted it.
    void UpdateUserName(const std::string& name, Action errorCallback = {},
                        Action successCallback = {});
    void SetJerseyId(std::string_view flagId);
    int Coins() const { return User().nonvrd_coins; }
    int Cash() const { return User().nonvrd_cash; }
    std::string GetMyNickName() const { return User().nickName; }
    std::string GetMyUserId() const { return User()._id; }
    std::string GetMyFlagId() const { return User().flagId; }
    int GetProfilePicId() const { return User().selectedAvatarProfilePic; }
    std::string GetMyHelmatId() const { return User().startingHelmet; }
    std::string GetMyBatId() const { return User().startingBat; }
    std::string GetMyJerseyId() const { return GetJerseyIdBasedOnFlag(User().flagId); }
    static std::string GetJerseyIdBasedOnFlag(std::string_view flagId);
    bool Is_This_RegisterUser() const { return User().usertype == "email"; }
    /// The team code of the user's flag, which is also the code of its jersey.
    std::string Get_ContryName_From_FlagID() const { return GetMyJerseyId(); }
    int GetTotalMatches() const { return User().totalMatches; }
    MatchTimingFactor GetMatchTimingFactor() const { return Config().matchTimingFactor; }
    std::vector<MatchMakingControllerV1> GetMatchMakingController() const {
        return Config().matchMakingController_v1;
    }
    std::optional<VersionControl> GetPlatformVersion() const;

    // ---- Teams, master cards and bats.

    CardsByGrade allVrdCardGradeWise, allNonVrdCardGradeWise;
    std::vector<SaveCardData> m_PracticeTeam;
    BatCardData m_PracticeBat;
    std::vector<OppoFinalTeam_FYRLive> m_PracticeAITeam;

    /// The practice team in practice mode.
    std::vector<SaveCardData> GetMyVRDTeam() const;
    std::vector<SaveCardData> GetMyNonVRDTeam() const { return User().nonVrdTeam; }
    void save_PracticeTeam(std::vector<SaveCardData> team, BatCardData bat,
                           std::vector<OppoFinalTeam_FYRLive> aiTeam);
    std::vector<SaveCardData>& Get_MyPractice_Team() { return m_PracticeTeam; }
    BatCardData& Get_MyPractice_Bat() { return m_PracticeBat; }
    void Save_VRDTeam(const std::vector<SaveCardData>& playerList,
                      const std::optional<BatCardData>& teamBat,
                      std::function<void(const APIResponse&)> taskToPerform = {});
    /// The bat of the current mode, with the pot's values if it is normalised.
    BatCardData Get_TeamBat();
    std::optional<BatConfig> GetBatProperties(std::string_view category,
                                              std::string_view type) const;
    static void fillNormalizeBatValue(const BatConfig& bat, BatCardData& myBat);
    bool isLeftHandBatsMan() const;
    static BatType Get_batType(std::string_view name);
    static BatRarity Get_BatRarity(std::string_view name);
    static bool Check_IsThisCryptobat(std::string_view category, std::string_view name);

    float Get_Teamstrength_Multiplier(CardLevel cardGrade) const;
    TeamStrengthMultiplayer Get_TeamStregthMultiplayer() const;
    float Get_VrdTeamStreght_In_Float() const;
    int GetMyVRD_TeamStrength() const;

    bool CanUseVRDPlayerCards() const;
    const std::vector<PlayerCard>& MasterCards(bool isVRD) const;
    std::vector<PlayerCard> Get_AllPlayerCard(bool isVRD) const { return MasterCards(isVRD); }
    std::vector<PlayerCard> GetAllPlayerCards_Gamescene() const {
        return MasterCards(CanUseVRDPlayerCards());
    }
    /// By `unique_id`.
    std::optional<PlayerCard> PlayerCardWithId(std::string_view id, bool isThisVRD) const;
    /// By `id`, among the cards of the current mode. A tradeable card's id may be followed by the
    /// number of its copy, and the card then carries the whole id.
    std::optional<PlayerCard> PlayerCardWithFormattedId(std::string_view id) const;
    void LoadCardsBasedOnGrades();
    /// How many cards of each grade but Basic the team has.
    std::array<int, 4> GetMyVRDTeam_CardGrades() const;
    std::array<int, 4> GetMyNonVRDTeam_CardGrades() const;

    /// Gives a card without a level its grade's first one, and works out its skills. The pot may
    /// raise the first level.
    void Set_CurrentCardLevel(UserPlayerCard& card) const;
    /// The same, whatever the pot.
    static void UpdateCardLevel(UserPlayerCard& card);
    /// The team of the current mode, ready to play; empty if any of its cards is unknown.
    std::vector<UserPlayerCard> Get_MyTeam_UPCList() const;
    /// The twelve auctioned cards have skill ranges of their own.
    static void Check_AuctionPlayer(PlayerCard& card, std::string_view id);

    // ---- Card upgrades.

    Event<const std::shared_ptr<UserPlayerCard>&> OnCardUpgrade_Successfull;
    Event<const std::string&> OnCardUpgrade_Failed;
    Event<const game::Balance&> OnBalanceUpdate;

    /// The price of the step up from that level; 0 outside the table.
    int Get_UpgradeRequired_UT(CardLevel grade, int requiredLevel) const;
    int Get_UpgradeRequired_Coins(CardLevel grade, int requiredLevel) const;
    void Set_UpgradableCardsList(std::vector<VrdUpgradableCards> list) {
        vrdUpgradableCardsList = std::move(list);
    }
    const std::vector<VrdUpgradableCards>& Get_AllUpgradableCard() const {
        return vrdUpgradableCardsList;
    }
    int Get_UpgradableCardsCount(std::string_view cardId) const;
    bool Check_UpgradecardInCollection(std::string_view cardId) const;
    int Get_TotalVRDCards() const { return User().card_count; }
    int Get_TotalVRDBats() const { return User().bat_count; }
    /// Succeeds with a new card.
    void UpgradeplayerCard_VRD(const UserPlayerCard& card);
    /// Succeeds with the same card, raised to its new level.
    void UpgradeplayerCard_NVRD(std::shared_ptr<UserPlayerCard> card);
    void OnVRDCardUpgradeCallback(const APIResponse& answer);
    void OnCardUpgrade_NVRD(const APIResponse& answer, const std::shared_ptr<UserPlayerCard>& card);

    // ---- The opponent.

    PlayerDataContainer opponentPlayerData;
    int selectedMyBowlerIndex = 0, selectedOpponentBowlerIndex = 0;
    std::vector<OppoFinalTeam_FYRLive> AiTeam;

    void Set_OpponentPlayerData(const PlayerDataContainer& dataContainer);
    BatCardData Get_OpponentBat() const { return opponentPlayerData.Get_Bat(); }
    /// Empty unless it has at least a batsman and a bowler.
    std::vector<UserPlayerCard> Get_OpponentTeam() const;
    int Get_OpponentProfileIndex() const { return opponentPlayerData.profileIndex; }
    int Get_OpponentXpLevelIndex() const { return opponentPlayerData.xpLevel; }
    int Get_OpponentMMR() const { return opponentPlayerData.mmr; }
    void Set_MyBowler_Index(int index) { selectedMyBowlerIndex = index; }
    int Get_MyBowler_Index() const { return selectedMyBowlerIndex; }
    void Set_OpponentBowler_Index(int index) { selectedOpponentBowlerIndex = index; }
    int Get_OppoenntBowler_Index() const { return selectedOpponentBowlerIndex; }

    /// Draws cards to match the user's team and offers them to the mode's strategy.
    void SetAITeam(int gameMode);
    void SetAITeam(const Names& playerName, const Names& playerLevel);
    /// The bot's cards; they are drawn first if there are fewer than two.
    std::vector<OppoFinalTeam_FYRLive> GetAiTeam();
    /// `playerType` 1 is a batsman, 3 anyone, and any other a bowler. The bot's side fields no
    /// man of the user's own team, so his cards are left out unless `evenTheUsers`: the last
    /// resort of a catalogue that has no other card of the kind.
    std::optional<PlayerCard> GetRandomPlayerCardByGrade(int grade, int playerType,
                                                         bool evenTheUsers = false) const;
    /// Runs booked when the bot is out.
    int GetAiOutValue() const;
    static void TestCardSplitUpFunction();

    // ---- Special shots and fielding cards.

    /// The answer of the last team check; absent in a stadium match.
    std::shared_ptr<AvailableShotsData> availableShotsData;
    Names BattingAnimationsNFT_IDS, FusorFieldingNft_Ids;
    Names currOppoFielderNft, currMyFielderNft, currMyBoundaryNft;
    std::map<int, int> currOverBallNft;  ///< Ball cards by the ball's number in the over.
    std::vector<MyFieldingNFtProp> MyTeamFieldingNft;

    Names& GetBattingAnimationNFT_IDS() { return BattingAnimationsNFT_IDS; }
    Names& GetFusorAnimation_NftId() { return FusorFieldingNft_Ids; }
    bool HasSpecialShotsAnimations() const { return !BattingAnimationsNFT_IDS.empty(); }
    /// These unlock shots in the scene's `SpecialShotSet`: those of the user's cards, all of the
    /// batsman's set, or the trial set.
    void AddSpecialAnimations();
    void AddAllShots();
    void AddTestShots();
    /// "#32" for "RES"; empty for an unknown code.
    static std::string GetSpecialShotId(std::string_view code);
    bool isBatmanPremiumPlayer() const;
    Names GetFieldingNftForCurrentBowler(const MatchPlayer& player) const;
    static std::vector<int> GetBallNftForOver();
    std::vector<MyFieldingNFtProp> GetMyTeamFieldingNft();
    /// Keeps the advertised card and fetches its picture.
    void SetRandomNFT(std::shared_ptr<RandomNFT> card);
    std::shared_ptr<RandomNFT> GetRandomNFT() const { return _randomNFT; }

    // ---- Kit bags.

    Names allKitBagIds;
    std::string selected_KitSlot_KitbagId;
    bool isKitBagFilled = false;
    Event<> OnKitbagDataUpdate;
    /// The server has confirmed that a slot was emptied: the bag with this id is to be opened.
    Event<const std::string&> OnKitbagReleased;

    std::vector<ORVA_KitBag> GetAllKitBag(GameMode mode) const;
    /// The id of the bag that drops after a match; empty for none.
    std::string GetAppropriateKitBag(bool isPlayerWon);
    std::string GetHighestKitBagRank(const Names& ids) const;
    /// The first bag stands in for an unknown one.
    std::optional<ORVA_KitBag> Get_Kitbag(std::string_view serverId) const;
    std::string Get_KitBagPathId(std::string_view kitId) const;
    std::optional<std::string> GetVRDKitBagId(std::string_view serverId) const;
    static bool ValidateKitbag(std::string_view /*serverId*/) { return false; }
    DateTime FreeKitUnlockedNow() const;

    // Each change of a slot is saved and posted. A slot that does not exist reads as empty and
    // can't be changed.
    void AddNewKitBag(const std::string& kitId);
    void Start_Kitbag_Unlocking(int slot, const std::string& unlockingTime);
    void Set_Kitbag_Is_Ready(int slot);
    void ReduceKitBagTimer(int slot, TimeSpan span);
    void KitBagCleared(int slot);
    void Open_KitbagSlot_With_Cash(int cashRequired, int slot);
    bool isKitBagSlotAvailable() const;
    KitBagSlotStatus KitBagSlotStatusAtSlot(int slot) const;
    std::string Get_Kitbag_Id_From_KitbagSlots(int slot) const;
    int KitBag_Unlock_WatchVideoCount_AtSlot(int slot) const;
    DateTime KitBagUnlockTimeAtSlot(int slot) const;
    /// The same moment in seconds since 1970.
    int64_t Kitbag_UnlockedTtimeSecond_At_Slot(int slot) const;
    bool isNoKitBagSlotRunning() const;
    /// At least two are locked.
    bool isMoreThanTwoKitSlotWithoutTimerRunning() const;
    int totalKitSlotsEmpty() const;

    // ---- XP, the store's counters and the welcome kits.

    std::shared_ptr<StoreDataCreator> so_StoreCardData;
    std::shared_ptr<CashForCardData> cashCardData;

    int Get_CurrentXP_NVRD() const { return User().current_nvrd_xps; }
    int Get_LastXP_NVRD() const { return User().temp_nvrd_xps; }
    int Get_XPLevel_NVRD() const { return User().nvrd_level; }
    /// 0 when the configuration has no table.
    int Get_XPRequired_NVRD(int level) const;
    bool Check_LevelUp_NVRD() const;
    /// Goes up one level if it is due.
    void Get_Xp_Reward_NVRD();
    void Add_XP_NVRD(int amount);
    void Set_LastXP_NVRD();
    int Get_CurrentXP_VRD() const { return User().current_vrd_xps; }
    int Get_XPLevel_VRD() const { return User().vrd_level; }
    int Get_XPRequired_VRD(int level) const { return Get_XPRequired_NVRD(level); }
    bool Check_Is_LeveledUp() const { return User().level_up_kitbag; }
    void Set_LevelUpBool();
    void Reset_XPLevels();

    void Load_StoreData();
    /// `index` is 0 or 1 for the first two store cards; anything else is the third.
    int Get_CurrentwatchedVideo_StoreCard(int index) const;
    int Get_Store_CurrentCashIndex(int index) const;
    void Increase_StoreCard_WatchVideoCount(int index);
    void Reset_WatchedVideoCount(int index);
    void Increase_StoreCard_CashIndex(int index);
    void Reset_CashCount(int index);
    void Set_WelcomeKit_NVRD();
    void Set_WelcomeKit_VRD();
    void OnSuccess_WelcomeKitbag(const APIResponse& answer);

    // ---- Looks.

    std::vector<PremiumPlayersConfigData> allPremiumPlayers;

    bool isPremiumPlayer(std::string_view playerId) const;
    std::optional<PremiumPlayersConfigData> GetPremiumPlayerCustomizationData(
        std::string_view playerId) const;
    std::optional<CharacterCustomizationData> GetPlayerCustomizationData(
        std::string_view uniqueId) const;
    /// The jersey designs; those of countries are not among them.
    const Names& GetJerseyNames() const { return _jerseryNames; }
    std::string GetRandomJerseyName();
    static std::string GetCardLevelJerseyName(int grade);
    /// A free card wears its country's jersey.
    std::string GetRandomJerseyNameNonvrd(std::string_view uniqueId) const;
    Asset<Sprite> GetTournamentCoinSprite(bool isDigitalCoin) const {
        return isDigitalCoin ? _dogeCoinSprite : _qzCoinSprite;
    }
    /// Folders of inline pictures, for a label's `sprites`.
    const std::string& GetTournamentCoinTMPSpriteAsset(bool isDigitalCoin) const {
        return isDigitalCoin ? _dogeCoinTMPSpriteAsset : _qzCoinTMPSpriteAsset;
    }
    const std::string& GetSpriteAsset() const { return _spriteAsset; }

    // ---- Web pages and mail.

    /// Hands the address to the browser; where none opens, tells the player where the page is.
    static bool OpenInBrowser(std::string_view url);
    void Open_InstaPage();
    void Open_TwitterPage();
    void Open_FaceBookPage();
    void Open_DiscordPage();
    void Open_Help() { Open_DiscordPage(); }
    void Open_News() { Open_DiscordPage(); }
    void Open_TC();
    void Open_PrivacyPolicy();
    /// Whether the settings name a marketplace; a build without one has none.
    static bool HasMarketplace();
    /// For a build without a marketplace: that there is none, and where this player's tradeable
    /// team comes from instead.
    static std::string NoMarketplaceText();
    /// Where the settings name no marketplace, these say so, and how to get a tradeable team.
    void Open_MarketPlace();
    /// A help page below the marketplace's address.
    void OpenMarketplaceHelp(std::string_view page);
    void Open_MarketPlace_RandomNft();
    void Open_RentalPlace();
    void SendMailTo_Harlowen_EmailId();
    void SendMailTo_CalimFile();

    // ---- Notes from one screen to the next, and switches for development.

    static inline OneVsOneConnectionType oneVsOneConnectionType = OneVsOneConnectionType::Create;
    /// Which panel the home screen reopens.
    static inline bool IsShopOpen = false, IsShopOpen_Gems = false, IsPlayerProfile = false,
                       IsPlayPanelsOpen = false;
    /// The visit of the home in which the daily rewards have opened by themselves (see
    /// `HomeScreenIndicatorController`): it outlasts the home scene, which each return loads anew.
    std::string dailyRewardsOfferedIn;
    bool canUseBotsOnly = false;
    bool canAllConnect = false;  ///< Matchmaking uses no filter.

    static void Set_canLoadWinning(bool isActive);
    bool NFTAlone() const { return _nftAlone; }
    /// `max` is excluded.
    static int GetRandomNumbers(int min, int max) { return Random().Range(min, max); }
    void Set_TongelBotsOnly() { canUseBotsOnly = !canUseBotsOnly; }
    bool Get_TongleBotsOnly() const { return canUseBotsOnly; }
    void SetMatchmakingToggle(bool enable) { canAllConnect = enable; }
    static bool IsSuperOverHackEnabled() { return false; }

private:
    struct Records;

    void Awake() override;
    void Start() override;
    void LoadJerseyNamesFromResource();
    void LoadPlayerCustomizationDatas();

    static inline Ref<DataBankManager> _instance;

    std::unique_ptr<Records> records;
    DateTime _serverTime;
    double _serverTimeSavedAt = 0;
    int _tournamentReattempted = 0;
    std::string _randomBotName;
    Names _randomUserNames;
    std::shared_ptr<RandomNFT> _randomNFT;
    std::vector<VrdUpgradableCards> vrdUpgradableCardsList;
    Names _jerseryNames;
    std::vector<CharacterCustomizationData> allPLayerCustomizations;

    std::string PlayerCustomzationFileName = "PlayerCustomization";
    Asset<Sprite> _qzCoinSprite, _dogeCoinSprite;
    std::string _qzCoinTMPSpriteAsset, _dogeCoinTMPSpriteAsset, _spriteAsset;
    bool _nftAlone = false;

    REFLECT(DataBankManager, allPremiumPlayers, so_StoreCardData, cashCardData,
            PlayerCustomzationFileName, _qzCoinSprite, _dogeCoinSprite, _qzCoinTMPSpriteAsset,
            _dogeCoinTMPSpriteAsset, _spriteAsset, _nftAlone, canUseBotsOnly, canAllConnect);
};

}  // namespace game
