// Every operation of the client against the real server, each reply read into its record.
#include "engine/core/json_records.h"
#include "game/offline_modes/world_cup/rules/tournament_run.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/custom_www_form.h"
#include "game/session/net/socket_handler.h"
#include "game/tournaments/records/tournament_group.h"
#include "server/server.h"
#include "support/api_client.h"
#include "support/backend_test.h"

namespace game {
namespace {

using Op = ServerManager;
using Kind = CardFilter::CardType;
using std::optional;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs a server inside the test process with a data folder of its own, and points the client at
// it. Ok() and Got() call an operation and wait for its answer, the sign-in helpers fill the
// store, and Enter(), the ticket helpers and Win() play a match. They build on each other in that
// order: a ticket needs a pot, and a pot needs a signed-in user.
class RealServerTest : public BackendTest {
protected:
    static constexpr const char* kEmail = "asha@club.example";

    RealServerTest() {
        // Port 0 lets the system pick a free one, so the address is known only after the start and
        // the client has to be set up second.
        StartServer(0);
        StartBackend(server->Url());
    }

    void StartServer(uint16_t port) {
        // Emplacing ends a running server before the new one starts, which frees its port. The
        // folder stays the same, so accounts and pots outlive the restart, and the fixed seed
        // keeps the server's draws repeatable.
        server.emplace(server::ServerOptions{
            .port = port,
            .dataDir = serverFolder.path,
            .clock = [this] { return std::chrono::system_clock::now() + ahead.load(); },
            .seed = 1});
    }

    /// Steps the game until the condition holds, for at most 30 s of the wall clock: the socket's
    /// answers and delays go by that clock, which the stepped one outruns.
    bool AwaitWallClock(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Step();
        return condition();
    }

    /// The payload of an operation that must succeed.
    template <class Record = json::Value, class... Call>
    Record Ok(const Call&... call) {
        // A failure throws instead of merely being recorded, because a test cannot go on without
        // the payload. The log is attached, as it shows what the client saw.
        const APIResponse reply = Ask(call...);
        if (reply.Error) throw std::runtime_error(reply.Message() + "\n" + Logged());
        return json::Read<Record>(reply.ResponseData);
    }

    /// The record of an operation that reads its own reply.
    template <class Record, class... Call>
    Record Got(const Call&... call) {
        // For operations that hand over an optional record and no reply, so an empty one is the
        // sole sign of failure.
        const auto record = Ask<optional<Record>>(call...);
        if (!record) throw std::runtime_error("no record\n" + Logged());
        return *record;
    }

    // The login is stored first, then the user's record, then the configuration. Tests read all
    // three from the store later, for instance the user id and the league list.
    void SignIn(const LoginSuccess& login) {
        Store().SetLoginUser(login);
        Store().SetUserData(Ok<FindUser>(&Op::FindUserById, login).userdata);
        Store().SetConfigData(Ok<ORVA_ConfigData>(&Op::GetConfigData));
    }

    void SignInAsGuest() { SignIn(Ok<LoginSuccess>(&Op::LoginAsGuest)); }

    // Goes the whole way of an address: registering, having a code mailed, and signing in with the
    // code from the server's outbox.
    void SignInAsMember() {
        Ok(&Op::NormalRegister, kEmail);
        EXPECT_EQ(Ok<EmailOTPResponse>(&Op::SendEmailOTP, kEmail).is_blocked, 0);
        SignIn(Ok<LoginSuccess>(&Op::LoginUsingEmailAndOTP, kEmail, MailedCode()));
    }

    std::string MailedCode() const {
        // Takes the first file that the folder yields, whose order is unspecified, so this suits a
        // test with a single mail.
        const auto mail = std::filesystem::directory_iterator(serverFolder.path / "outbox");
        const std::string text = files::Read(mail->path()).value();
        // The code is the first word after the fixed phrase; at() throws when the phrase is
        // missing.
        return text::Words(text::Split(text, "Your code is ").at(1)).at(0);
    }

    // Wallet and rewards are booked on the server, so the stored user is brought up to date before
    // it is read.
    const ORVA_UserData& FreshUser() {
        EXPECT_TRUE(Ask<bool>(&Op::RefreshUserData));
        return Store().User();
    }

    /// Makes the running pot of that name the session's, and gives its id.
    std::string Enter(std::string_view name) {
        // Searches the running pots alone, then fetches the chosen one by its id, so the session
        // holds the full record and not the list's entry.
        for (const Tournament& pot : Ok<TournamentGroup>(&Op::GetTournaments).ongoing) {
            if (pot.name != name) continue;
            Store().EncryptSessionTournamentData(Got<Tournament>(&Op::GetTournament, pot._id));
            return pot._id;
        }
        throw std::runtime_error("no such pot");
    }

    GameAuth TicketAgainstBot(const std::string& pot) {
        return Ok<GameAuth>([&](Op& op, auto done) { op.GameAuth(pot, "", true, "Bo", done); });
    }

    // Without a bot value the ticket is for a room that another player can join by its code; overs
    // and stake go along when given.
    GameAuth DuelTicket(const std::string& pot, optional<bool> bot, optional<int> overs = {},
                        optional<float> stake = {}) {
        return Ok<GameAuth>(
            [&](Op& op, auto done) { op.GameAuth(pot, "", bot, overs, stake, done); });
    }

    GameResult Win(const GameAuth& ticket) {
        Store().SetGameAuth(ticket);
        // Loads and stores separately because an atomic duration has no += operator.
        ahead = ahead.load() + std::chrono::minutes(3);  // As long as the match takes.
        const auto result = Got<GameResult>([](Op&, auto done) {
            // The balls add up to the stated 11 runs without a wicket, against 4 for the other
            // side, so the win agrees with the score.
            Store().UpdateTournamentScore("4/6/0/1_11/0", "1/1/1/1_4/0",
                                          {.isBot = true, .botName = "Bo", .playerWon = true},
                                          done);
        });
        EXPECT_TRUE(result.userScoreData.win_status);
        EXPECT_EQ(result.userScoreData.score, 11);
        return result;
    }

    // Enters the pot anew and takes a fresh ticket for each win, so it can be called in a loop.
    GameResult WinInStadium() {
        return Win(Ok<GameAuth>(&Op::GameAuthPlayStore, Enter("Marina Maidan"), "", true));
    }

    MyTeam Team(GameMode mode) {
        return Ask<MyTeam>([mode](Op& op, auto done) {
            // The operation passes the cards and the bat separately, and they are joined into one
            // record so that Ask can wait for a single value.
            op.GetMyTeam([done](auto& cards, auto& bat) { done({cards, bat}); }, mode);
        });
    }

    // The member pointer picks the callback that belongs to the kind of card. The others stay
    // empty, so a page of another kind would leave the record missing.
    template <class Page>
    Page Filter(GameMode mode, const CardFilter& filter,
                RecordCallback<Page> CardFilter::Callbacks::* kind) {
        return Got<Page>([&](Op& op, auto done) {
            CardFilter::Callbacks callbacks;
            callbacks.*kind = done;
            op.FilterNFT(mode, filter, callbacks);
        });
    }

    TemporaryFolder serverFolder;
    /// How far the server's clock is ahead of the system's.
    std::atomic<std::chrono::milliseconds> ahead{};
    // Declared last so that it is destroyed first: the running server uses the folder and reads
    // the clock offset until it has stopped.
    optional<server::Server> server;
};

TEST_F(RealServerTest, AGuestSignsInAgainFromTheSavedSignInUntilLoggingOut) {
    SignInAsGuest();
    const PlayerAuth saved = AuthPlayerPrefbs::GetPlayerAuth().value();
    // Built from the saved token and user id alone, as after a restart of the game.
    const LoginSuccess again{saved.BearerToken(), saved.UserId()};
    EXPECT_EQ(Ok<FindUser>(&Op::FindUserById, again).userdata._id, saved.UserId());
    Store().SetServerTime(Ask(&Op::GetServerTime).ResponseData);
    // An hour of tolerance keeps the check to whether a plausible time was read and stored.
    EXPECT_GT(Store().GetServerTime(), DateTime::SystemNow().AddHours(-1));
    Ok([](Op& op, auto done) { op.GetHomeScreenDynamicImage(done, done); });

    Backend().Logout();
    ASSERT_TRUE(RunOnlineUntil([] { return scenes::Current() == "AuthenticationScene"; }));
    EXPECT_FALSE(AuthPlayerPrefbs::GetPlayerAuth());
    // The token was ended by the log-out, so using it again brings up the notice instead of a
    // session.
    Backend().FindUserById(again, {});
    EXPECT_TRUE(RunOnlineUntil([] { return Popup() == "Logged out"; }));
    EXPECT_NE(Ok<LoginSuccess>(&Op::LoginAsRandomGuest).user_id, saved.UserId());

    // These have all been in use by now, so a log that wrote out tokens, passwords or the device
    // field would show one of them.
    for (const std::string& secret :
         {saved.BearerToken(), AfterAuthWWWForm().Password(), CustomWWWForm::BeforeAuthPassword(),
          std::string("device_id")}) {
        EXPECT_THAT(Logged(), Not(HasSubstr(secret)));
    }
}

TEST_F(RealServerTest, AGuestLinksAnAddressWithTheMailedCode) {
    SignInAsGuest();
    // Before the registration the server does not know the address, and this message says so.
    EXPECT_THAT(Ask(&Op::CanUserLinkEmail, kEmail).Message(), HasSubstr("not found"));
    Ok(&Op::SpecialRegister, kEmail);
    Ok(&Op::SendGuestEmailOTP, kEmail);
    // A wrong code is refused without using up the mailed one, which still works in the next call.
    EXPECT_TRUE(Ask(&Op::GuestUserOtpValidation, kEmail, "not it").Error);
    Ok(&Op::GuestUserOtpValidation, kEmail, MailedCode());
    EXPECT_EQ(FreshUser().usertype, "email");
}

TEST_F(RealServerTest, UserDetailsComeBackAsTheyWereSent) {
    SignInAsGuest();
    Backend().UpdateLocation("13.06", "80.28");
    Ok(&Op::UpdateProfileData, "Asha Rao", Store().GetMyFlagId(), 2);
    Ok(&Op::UpdateUserKitBagData, UserKitBagData());
    Ok(&Op::OpenKitBagSlotWithCash, 0, UserKitBagData());
    Ok(&Op::UpdateVRDWelcomKitOpen);
    Ok(&Op::GetOneVsOneIsInterested);
    // Three different values, so a mix-up of the three indexes would show in the fields read
    // below.
    EXPECT_TRUE(Ask<bool>(&Op::UpdateStoreWatchVideoIndex, 1, 2, 3));
    EXPECT_TRUE(Ask<bool>(&Op::UpdateStoreCashCardIndex, 4, 5, 6));
    Got<SearchName>(&Op::GetUserNameList);

    // Read back from the server and not from what the calls left in the store, so the checks cover
    // storing as well as sending.
    const ORVA_UserData& user = FreshUser();
    EXPECT_EQ(user.nickName, "Asha Rao");
    EXPECT_EQ(user.selectedAvatarProfilePic, 2);
    EXPECT_TRUE(user.is_VRD_WelcomeKit_Opened);
    EXPECT_EQ(user.current_WatchedVideo_For_StoreCard_2, 2);
    EXPECT_EQ(user.curernt_Store_CashCard_Index_3, 6);
    EXPECT_TRUE(Got<HomeScreenData>(&Op::GetHomeScreenData).isInterested);
}

TEST_F(RealServerTest, AStadiumWinPaysDropsABagAndReachesTheLeaderboard) {
    SignInAsGuest();
    const int coins = Store().Coins();
    // A name that starts with USER_ is the client's own fallback, so another one proves that the
    // server's answer was read.
    EXPECT_THAT(Ask<std::string>(&Op::GetRandomBotName), Not(testing::StartsWith("USER_")));
    EXPECT_TRUE(WinInStadium().kitBagData.status);
    EXPECT_GT(FreshUser().nonvrd_coins, coins);

    // The win above dropped this bag into the first slot, and its id is what the claim asks for.
    const std::string bag =
        Ok(&Op::GetAvailableKitbags)["slotDetails"].AsArray().at(0)["_id"].ToText();
    EXPECT_THAT(Ok([&](Op& op, auto done) { op.ClaimKitBag(done, "coin", bag); })["availableCards"]
                    .AsArray(),
                Not(IsEmpty()));

    EXPECT_EQ(Got<LeaderboardInfo>([](Op& op, auto done) { op.GetLeaderboardDataForNvrd(done); })
                  .top_10.at(0)
                  .user_id._id,
              Store().GetMyUserId());
    // This is the board of the previous period, in which nobody has played on a new server.
    EXPECT_THAT(Got<LeaderboardInfo>([](Op& op, auto done) {
                    op.GetLeaderboardDataForNvrdPrevious(done);
                }).top_10,
                IsEmpty());
    EXPECT_EQ(Got<NvrdLeaderBoardUserData>(&Op::GetNvrdUserData).userPosition, 1);
    const auto winnings = [](Op& op, auto done) { op.GetMyWinnings(GameMode::NonVrd, 5, done); };
    EXPECT_EQ(Ask<MyWinnings>(winnings).myPotWinings.at(0).botName, "Bo");

    // How many wins a level takes is up to the server's rules, so the loop plays until the bag
    // appears and gives up after 19 more wins rather than run for ever.
    for (int wins = 1; !FreshUser().level_up_kitbag; ++wins) {
        ASSERT_LT(wins, 20);
        WinInStadium();
    }
    Got<KitBagOpeningResult>(&Op::GetLevelUpKitbag);
}

TEST_F(RealServerTest, ATournamentMatchReachesItsLeaderboards) {
    SignInAsMember();
    const std::string pot = Enter("Daily Dash");
    const APIResponse team = Got<APIResponse>(&Op::CheckMyTeam, pot);
    EXPECT_THAT(json::Read<AvailableShotsData>(team.ResponseData).myTeamData, Not(IsEmpty()));
    const GameAuth ticket = TicketAgainstBot(pot);
    const int points = Win(ticket).userPotScoreData.points;
    // The bag belongs to this one match, so it takes the game id of the ticket that was just won.
    Got<KitBagOpeningResult>(&Op::GetWinResultKitBag, pot, ticket.game_id);

    // The match result gives points as a number and the leaderboards as text, so both are compared
    // in text form.
    const std::string shown = std::to_string(points);
    EXPECT_EQ(Got<LeaderboardInfo>(&Op::GetTournamentLeaderboard, pot, 1, 25).top_10.at(0).points,
              shown);
    EXPECT_EQ(Got<LiveLeaderBoardData>(&Op::GetLiveLeaderboard, pot)
                  .liveLeaderBoardPlayersList.at(0)
                  .points,
              shown);
    const auto stats = Got<TournamentUserStats>(&Op::GetTournamentUserStats, pot, "", false);
    EXPECT_EQ(stats.userPoints.LeaderBoardPlayerInfo().points, shown);

    const auto name = Got<std::vector<PotNamesForLeaderboard>>([](Op& op, auto done) {
                          op.GetPotsNameForLeaderboard(done);
                      }).at(0);
    // Uses the id of the pot's name instead of the pot's own, which the statistics below do as
    // well by leaving the pot id empty.
    EXPECT_EQ(Got<LeaderboardInfo>([&](Op& op, auto done) {
                  op.GetAllLeaderboard(name._id, false, 1, 25, done);
              }).top_10.size(),
              1);
    EXPECT_EQ(
        Got<TournamentUserStats>(&Op::GetTournamentUserStats, "", name._id, false).userPosition, 1);
    const json::Value history = Ok([&](Op& op, auto done) { op.GetMatchHistory(done, pot); });
    EXPECT_EQ(history["tournamentDetails"].AsArray().at(0)["points"], points);

    // The report goes through on the second attempt as on the first. The server returns it, which
    // the numbered error text confirms, and the popup takes its words from that reply.
    for (const int attempt : {1, 2}) {
        const FailOverData report{.gameId = ticket.game_id, .error = fmt::format("E{}", attempt)};
        const APIResponse reply = Ask(&Op::FailOver, "", report, attempt);
        EXPECT_EQ(json::Read<FailOverData>(reply.ResponseData).error, report.error);
        Backend().FailApiResponse(reply);
        EXPECT_EQ(TextOf("Popup/Content"), "Points Updated Successfully");
    }
}

TEST_F(RealServerTest, PracticeAndDuelsHaveTicketsOfTheirOwn) {
    SignInAsMember();
    // The practice pot comes with the home data and is not looked up by name among the
    // tournaments.
    const Tournament practice = Got<HomeScreenData>(&Op::GetHomeScreenData).nonVrdPotDetail;
    Store().EncryptSessionTournamentData(practice);
    ASSERT_EQ(Store().GetCurrentGameMode(), GameMode::PracticeMode);
    EXPECT_THAT(Ask<std::string>(&Op::GetRandomBotName), Not(testing::StartsWith("USER_")));
    Win(TicketAgainstBot(practice._id));

    const std::string duel = Enter("Quick Duel");
    EXPECT_GT(Win(DuelTicket(duel, true)).userPriceData.winning_amount, 0);
    // Takes a second ticket so that there is an open game to abandon, as the first one ended with
    // the win.
    DuelTicket(duel, true);
    Ok(&Op::IsAbandoned, duel, "");

    const std::string friends = Enter("Friends Duel");
    // No bot is named, so the ticket opens a room of 3 overs with a stake of 2. The room's details
    // give the overs back as text.
    const GameAuth room = DuelTicket(friends, {}, 3, 2.0f);
    EXPECT_EQ(Ok<OneVsOneRoomDetails>(&Op::GetRoomCode, room.roomCode).overs, "3");
    Ok(&Op::PostGameCancelStatus, friends, room.game_id);
    // Once the game is cancelled its code no longer leads to a room.
    EXPECT_TRUE(Ask(&Op::GetRoomCode, room.roomCode).Error);
}

TEST_F(RealServerTest, PassesAndEntryCodesLetAMemberIn) {
    SignInAsMember();
    const std::string paid = Enter("Premier Pass");
    const std::string balance = Ask<Balance>(&Op::GetUTCoins).vorlin_point_balance;
    // Asked before paying as well, so that the true below is known to come from the payment.
    EXPECT_FALSE(Ask<bool>(&Op::GetActivatedCouponCode, paid));
    Ok(&Op::PaidTournamentEntryFee, paid);
    EXPECT_TRUE(Ask<bool>(&Op::GetActivatedCouponCode, paid));
    EXPECT_NE(Ask<Balance>(&Op::GetUTCoins).vorlin_point_balance, balance);
    EXPECT_THAT(Ok(&Op::GetRechargeUrl)["url"].ToText(), testing::StartsWith("http"));

    const std::string club = Enter("Club Invitational");
    // A wrong code is turned down first; the right one is then fetched from the server and
    // accepted for the same pot.
    EXPECT_FALSE(Ask<bool>(&Op::GetCouponCode, club, "guess"));
    EXPECT_TRUE(
        Ask<bool>(&Op::GetCouponCode, club, Got<std::string>(&Op::GetActivationCode, club)));
}

TEST_F(RealServerTest, TheSocketFollowsAPotAndComesBackAfterARestart) {
    SignInAsMember();
    const std::string pot = Enter("Premier Pass");
    int connects = 0, reconnects = 0;
    std::vector<std::string> news;
    SocketHandler::OnServerConnectCallback.Add(&Backend(), [&] { ++connects; });
    SocketHandler::OnServerReconnectCallback.Add(&Backend(), [&] { ++reconnects; });

    SocketHandler::ConnectSocket();
    // The second call while connecting must not open another channel; the count of one connect
    // below checks this.
    SocketHandler::ConnectSocket();
    SocketHandler::On("message", [&](const std::string& text) { news.push_back(text); });
    SocketHandler::Emit("potRoom", json::Value(json::Object{{"potId", pot}}).Dump());
    SocketHandler::Emit("tPaid", std::vector{Store().GetMyUserId(), pot});
    ASSERT_TRUE(AwaitWallClock([&] { return news.size() == 2; }));
    // The answers arrive in the order of the two messages: the pot's free places, then the
    // registration.
    EXPECT_THAT(news, testing::ElementsAre(HasSubstr("availableSlot"), HasSubstr("isRegistered")));
    EXPECT_EQ(connects, 1);

    // Keeps the port, because the socket tries the address it knows. The argument is read before
    // the old server is destroyed.
    StartServer(server->Port());
    // Coming back raises the connect callback a second time and the reconnect callback once.
    EXPECT_TRUE(AwaitWallClock([&] { return connects == 2 && reconnects == 1; }));
}

// A log out by another client with the same token ends the channel at once, and the game says
// that it has been logged out, as it does when a request is refused so.
TEST_F(RealServerTest, TheSocketEndsWithItsSignInAndTheGameSaysLoggedOut) {
    SignInAsMember();
    bool connected = false;
    SocketHandler::OnServerConnectCallback.Add(&Backend(), [&] { connected = true; });
    SocketHandler::ConnectSocket();
    // The channel has to be open before the log-out, or its end could not be noticed.
    ASSERT_TRUE(AwaitWallClock([&] { return connected; }));

    const ApiClient stolen{.serverUrl = server->Url(),
                           .token = AuthPlayerPrefbs::GetPlayerAuth().value().BearerToken()};
    stolen.Get("v1/user/logout").Ok();
    EXPECT_TRUE(AwaitWallClock([] { return Popup() == "Logged out"; }));
}

TEST_F(RealServerTest, TheFreeTeamIsChangedCardByCard) {
    SignInAsGuest();
    const std::vector<SaveCardData> team = Team(GameMode::PlayStore).vrd_myTeamData;
    const std::string first = team.at(1).orva_id, second = team.at(2).orva_id;
    Ok(&Op::NVRD_TeamUpdate_Remove, first);
    // Puts the card that was just removed in place of the second one, so the team stays one short
    // until the second card is added back.
    Ok(&Op::NVRD_TeamUpdate_Swap, second, first);
    EXPECT_EQ(Ok<MyTeam_NVRD>(&Op::GetMyNonvrdTeam).teamData.size(), team.size() - 1);
    EXPECT_EQ(Ok<MyTeam_NVRD>(&Op::NVRD_TeamUpdate_Add, second).teamData.size(), team.size());
    // The upgrade may be refused for other reasons, such as its price. What matters is that the
    // card counts as the player's.
    EXPECT_THAT(Ask(&Op::UpgradeCard_NVRD, first).Message(), Not(HasSubstr("own")));

    Backend().Test_AddPlayer();  // The overlay names no card.
    EXPECT_TRUE(RunOnlineUntil([] { return Popup() == "NVRD Team Update"; }));

    // Pages of two cards make sure that there is a next page, whose address is then followed as
    // the server gave it.
    const auto page = Filter(GameMode::NonVrd, {.length = 2}, &CardFilter::Callbacks::player);
    const auto next = Got<FilterPlayerNFT>([&](Op& op, auto done) {
        op.FilterNFT(Kind::Player, page.next_page_url, {.player = done});
    });
    EXPECT_EQ(next.current_page, 2);
    EXPECT_NE(next.data.at(0).orva_id, page.data.at(0).orva_id);
}

TEST_F(RealServerTest, AMemberHasTradeableCardsOfEveryKind) {
    SignInAsMember();
    using Callbacks = CardFilter::Callbacks;
    constexpr GameMode kMode = GameMode::VRD;
    EXPECT_NE(Filter(kMode, {Kind::Shot}, &Callbacks::shot).data.at(0).cardProperties.shot, "");
    EXPECT_NE(Filter(kMode, {Kind::Fielding}, &Callbacks::fielding).data.at(0).name, "");
    const BatCardData bat = Filter(kMode, {Kind::Bat}, &Callbacks::bat).data.back();

    std::vector<SaveCardData> cards = Team(kMode).vrd_myTeamData;
    // One card fewer makes the saved team differ in size from the one before, so the check cannot
    // pass on unchanged data.
    cards.pop_back();
    Ok(&Op::UpdateMyTeamData, cards, bat);
    EXPECT_EQ(Team(kMode).vrd_myTeamData.size(), cards.size());
    EXPECT_EQ(Team(kMode).vrd_myTeamBatData.orva_id, bat.orva_id);

    Got<KitBagOpeningResult>(&Op::GetKidBag, "vrd-welcome");
    EXPECT_THAT(
        Ask<std::vector<VrdUpgradableCards>>([](Op& op, auto done) { op.GetUpgradeList(done); }),
        Not(IsEmpty()));
    EXPECT_THAT(Ask(&Op::UpgradeCard_VRD, cards.at(0).orva_id).Message(), Not(HasSubstr("own")));
}

TEST_F(RealServerTest, RewardsAreListedAndClaimedOnce) {
    SignInAsGuest();
    const auto pending = [&] {
        return json::FromValue<IndicatorStatus>(Ok(&Op::UpdateIndicatorStatus),
                                                json::Reading::Lenient);
    };
    EXPECT_TRUE(pending().isPendingSpin);
    Ok(&Op::GetDailyLoginRewards);
    Ok(&Op::GetSpinWheelData);
    // For each of the three rewards the first claim succeeds and a second right after it is
    // refused.
    for (const auto claim :
         {&Op::ClaimDailyLoginRewards, &Op::ClaimSpinItems, &Op::ClaimFreeKitPack}) {
        Ok(claim);
        EXPECT_TRUE(Ask(claim).Error);
    }
    EXPECT_FALSE(pending().isPendingSpin);
    // The shop names its offers by id, so the first one listed is taken instead of a fixed id.
    Ok(&Op::ClaimShopItems, Ok(&Op::GetShopData)["offers"].AsArray().at(0)["_id"].ToText());

    std::string achieved;
    // Which mission is met first depends on the server's list, so matches are won until one is
    // reported as achieved, 20 at most.
    for (int wins = 0; achieved.empty(); ++wins) {
        ASSERT_LT(wins, 20);
        WinInStadium();
        const json::Value missions = Ok(&Op::GetDailyObjectives);
        for (const json::Value& mission : missions["responseData"].AsArray()) {
            if (mission["isAchieved"] == true) achieved = mission["objectiveId"].ToText();
        }
    }
    Ok(&Op::ClaimDailyObjective, achieved);
}

TEST_F(RealServerTest, TheInboxIsReadAndEmptied) {
    SignInAsGuest();
    // Asks the server anew on each call, so the last check sees the inbox after the deletion.
    const auto inbox = [&] { return Ok(&Op::GetNotificationData)["myNotifications"].AsArray(); };
    const std::string id = inbox().at(0)["_id"].ToText();
    EXPECT_EQ(Ok(&Op::GetNotificationDetails, id)["_id"], id);
    Ok(&Op::MarkAllReadNotifications);
    Ok(&Op::DeleteNotifications, id, 1);
    EXPECT_THAT(inbox(), IsEmpty());
}

TEST_F(RealServerTest, AWorldCupIsPaidForMirroredAndRanked) {
    SignInAsGuest();
    using enum WorldCupDeductType;
    const std::string difficulty = Store().Config().cricketLeagues.at(0)._id;
    // Paying the entry creates the league, and its id is needed by the later payments and saves.
    const std::string league =
        Ok(&Op::WorldCupDeductFees, Entry, difficulty, "")["leaguesDetails"]["_id"].ToText();
    // A simulation is of the player's next match, as the last save has it.
    TournamentRun run;
    run.tournamentId = league;
    run.userTeamName = "INDIA";
    // Begin() comes after the id and the team are set, and gives the run the current match that is
    // checked below.
    run.Begin();
    // The run has to be saved before the simulation is paid for, since the server picks the match
    // from this save.
    Ok(&Op::WorldCupSetPlayerData, league, json::Write<TournamentSaver>(run), std::nullopt);
    // The winner is drawn by the server, so it is just required to be one of the two teams of that
    // match.
    EXPECT_TRUE(run.currentMatch->Involves(
        Ok(&Op::WorldCupDeductFees, Simulate, difficulty, league)["matchResult"]["winningTeamName"]
            .ToText()));
    Ok(&Op::WorldCupDeductFees, Rematch, difficulty, league);
    Ok(&Op::WorldCupSetPlayerData, league, R"({"round":2})", std::nullopt);
    // The save comes back as the very text that was sent, not as a parsed object.
    EXPECT_EQ(Ok(&Op::WorldCupGetPlayerData)["leaguesData"], R"({"round":2})");

    // Fourth place, where a run that is given up ends, takes no matches.
    Ok(&Op::WorldCupSetPlayerData, league, "{}", 4);
    // The flag chooses between two boards, and the finished run shows on the first one alone.
    EXPECT_EQ(Ok<LeaderboardInfo>(&Op::WorldCupLeaderboard, true).top_10.size(), 1);
    EXPECT_THAT(Ok<LeaderboardInfo>(&Op::WorldCupLeaderboard, false).top_10, IsEmpty());
    EXPECT_EQ(Ok<TournamentUserStats>(&Op::WorldCupLeaderboardStats, true, Store().GetMyUserId())
                  .userPosition,
              1);
}

}  // namespace
}  // namespace game
