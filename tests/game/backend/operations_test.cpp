/*
 * Checks what the client's operations send and how they take their answers, against a server that
 * replies as scripted. Simple operations are compared as one text of method, target and opened
 * fields, or through the record that their callback receives. Score uploads need a pot and a game
 * ticket in the store first, then run through UpdateTournamentScore, which seals the fields under
 * the game's key. An upload that is not settled goes to UnsentResults, from where it is sent
 * again, and the later tests follow it there.
 */
#include "game/backend/fake_backend_test.h"
#include "game/session/facade/unsent_results.h"
#include "platform/storage/data_files.h"

namespace game {
namespace {

using Kind = CardFilter::CardType;
using testing::HasSubstr;

class OperationsTest : public FakeBackendTest {
protected:
    // Differs from kKey, so opening a field shows which of the two keys sealed it.
    static constexpr std::string_view kGameKey = "gamekeygamekeygamekeygamekeygame";
    /// The least that a result holds: the match, the account's experience and its wallet.
    static constexpr auto kResult =
        R"({"userScoreData":{"win_status":true,"score":39,"vrd_level":2,"current_vrd_xps":50},)"
        R"("nonVrdWallet":{"coins":1050,"gems":55},"userMmr":12})";

    /// "<method> <target> <fields>" of the one request that has been made.
    std::string Request() {
        const auto request = Sent();
        // A request without a "data" field opens to "", and the trim removes the space that this
        // would leave behind.
        return text::Trim(fmt::format("{} {} {}", request.method, request.target, Opened(request)));
    }

    /// The score upload among the requests since the last call: after an answer that could not
    /// be read, the wallet is asked for too.
    FakeHttpServer::Request Upload() {
        platform::Services::WaitUntilIdle();
        for (const FakeHttpServer::Request& request : server.TakeRequests()) {
            if (request.target.ends_with("/updatescore")) return request;
        }
        ADD_FAILURE() << "no upload";
        return {};
    }

    // Puts both things into the store that a score upload depends on: the session's pot, whose
    // group and category shape the upload, and the ticket with the game id and key.
    void EnterPot(const std::string& group, const std::string& category) {
        Tournament pot;
        pot._id = "p1";
        pot.tournamentGroupType = group;
        pot.tournament_category = category;
        Store().EncryptSessionTournamentData(pot);
        Store().SetGameAuth({"g1", std::string(kGameKey)});
    }

    /// What the operation gives for each of the payloads, and for an error.
    template <class Answer, class... Call>
    std::vector<Answer> AnswersTo(std::initializer_list<const char*> payloads,
                                  const Call&... call) {
        std::vector<Answer> answers;
        // The result holds one answer per payload, in order, and one more at the end for the error
        // reply.
        for (const char* payload : payloads) {
            server.Answer(Success(payload));
            answers.push_back(Ask<Answer>(call...));
        }
        // The error carries a readable page number on purpose: a reader that overlooked the error
        // flag would return 3 instead of an empty record.
        server.Answer({400, R"({"error":true,"response":{"page":3}})"});
        answers.push_back(Ask<Answer>(call...));
        return answers;
    }

    template <class Record, class... Call>
    void ExpectNoneUnlessReadable(const Call&... call) {
        // An array, an empty text and a number are all valid JSON but of the wrong shape for a
        // record, so this reaches the reading step and not just the parser.
        for (const auto& answer :
             AnswersTo<std::optional<Record>>({"[[1]]", "\"\"", "7"}, call...)) {
            EXPECT_FALSE(answer) << TypeName<Record>();
        }
    }
};

TEST_F(OperationsTest, OptionalPartsOfAddressesAndFormsComeOnlyWhenGiven) {
    ServerManager& backend = Backend();
    // Page 0 counts as not given and is left out, while the limit of 25 stays.
    backend.GetTournamentLeaderboard("t", 0, 25, {});
    EXPECT_EQ(Request(), "GET /api/v2/pots/t/leaderboard?limit=25");
    // Without a pot id the path holds 0 and the name id moves into the query. Here it is the limit
    // of 0 that is left out.
    backend.GetAllLeaderboard("n", true, 2, 0, {});
    EXPECT_EQ(Request(), "GET /api/v2/pots/0/leaderboard?potNameId=n&previous=true&page=2");
    backend.GetTournamentUserStats("", "n", true, {});
    EXPECT_EQ(Request(), "GET /api/v2/users/me/pots/0/stats?potNameId=n&previous=true");
    // With a pot id the query is empty: the previous flag is dropped although it is true.
    backend.GetTournamentUserStats("p", "", true, {});
    EXPECT_EQ(Request(), "GET /api/v2/users/me/pots/p/stats");
    // The page is fixed at 1, and the limit appears only when it is above 0, as the next call
    // shows with 10.
    backend.GetMyWinnings(GameMode::PlayStore, 0, {});
    EXPECT_EQ(Request(), "GET /api/v1/user/potwinnings?type=vrd&page=1");
    backend.GetMyWinnings(GameMode::OneVsOne, 10, {});
    EXPECT_EQ(Request(), "GET /api/v1/user/potwinnings?type=battle&page=1&limit=10");
    backend.FilterNFT(GameMode::NonVrd, {.type = Kind::Bat, .batType = "Power"}, {});
    EXPECT_EQ(Request(), "GET /api/v2/nonvrd/user/filterNfts?type=2&bat_type=Power");
    // The bot flag travels as the text "1", the empty second argument is left out, and the amount
    // is cut to a whole number, so 2.9 becomes 2.
    backend.GameAuth("p", "", true, 5, 2.9f, {});
    EXPECT_EQ(Request(), R"(POST /api/v2/onevsone/user/gameauth {"pot_id":"p","is_bot":"1",)"
                         R"("overs":5,"paidAmount":2})");
    // The second argument shows up neither in the path nor in the fields, which are an empty
    // object.
    backend.IsAbandoned("p", "them", {});
    EXPECT_EQ(Request(), "PUT /api/v2/game/p/IsAbandoned {}");
    // No place is given, so the save goes up as not completed.
    backend.WorldCupSetPlayerData("w", "x", {}, {});
    EXPECT_THAT(Request(), testing::EndsWith(R"({"leaguesData":"x","isCompleted":false})"));
}

TEST_F(OperationsTest, AValueCannotChangeThePathOrAddAParameter) {
    // Slashes, the question mark and the equals sign are escaped, so the value stays one path
    // segment and cannot open a query.
    Backend().GetRoomCode("../../logout?x=", {});
    EXPECT_EQ(Request(), "GET /api/v2/onevsone/user/..%2F..%2Flogout%3Fx%3D/details");
    // Two dots hold no reserved character, yet a URL reader would take them as a step up to the
    // parent, so they are escaped as well.
    Backend().NVRD_TeamUpdate_Swap("..", "{}", {});
    EXPECT_EQ(Request(), "GET /api/v2/nonvrd/user/myteam/swapPlayer/%2E%2E/%7B%7D");
    // The ampersand and the equals sign inside the name are escaped, so the type stays 1 and no
    // second type appears.
    Backend().FilterNFT(GameMode::VRD, {.names = "a b&type=2", .length = 20}, {});
    EXPECT_EQ(Request(), "GET /api/v1/user/filterNfts?type=1&name=a%20b%26type%3D2&length=20");
}

TEST_F(OperationsTest, MissingArgumentsSendNothingAndOnlySomeCallBack) {
    ServerManager& backend = Backend();
    // The calls of this first group return quietly: neither a callback nor a request may follow.
    const auto never = [](const auto&) { ADD_FAILURE(); };
    backend.NormalRegister("", never);
    backend.LoginUsingEmailAndOTP("a@b.example", "", never);
    backend.UpdateProfileData("Asha", "", 0, never);
    // The second coordinate is not a number, which is enough to hold back the whole position.
    backend.UpdateLocation("12.5", "abc");
    // A pot id together with a name id is refused, and so is neither of them in the next call.
    // Exactly one has to be given.
    backend.GetTournamentUserStats("p", "n", false, never);
    backend.GetTournamentUserStats("", "", false, never);
    backend.GameAuthPlayStore("", "", {}, never);
    // A value outside the known card kinds is cast on purpose, and the player callback must stay
    // silent.
    backend.FilterNFT(GameMode::VRD, {.type = static_cast<Kind>(5)}, {.player = never});

    // The second group reports the refusal through its callback, as an error reply or an empty
    // record, so that the caller does not wait for ever.
    int refused = 0;
    const auto error = [&](const APIResponse& reply) { refused += reply.Error; };
    const auto none = [&](const auto& record) { refused += !record; };
    backend.GameAuth("p", "", false, "", error);
    backend.GetRoomCode("ABCDEFG", error);
    backend.CheckMyTeam("", none);
    backend.GetWinResultKitBag("p", "", none);
    backend.UpdateScore({}, none);
    // Checked before time moves on, so the five refusals must have come within the calls
    // themselves.
    EXPECT_EQ(refused, 5);
    // Gives a request that was merely queued the time to arrive before the list is found empty.
    RunOnlineFor(2);
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(OperationsTest, AnUnreadableReplyStillAnswersTheScreen) {
    ExpectNoneUnlessReadable<HomeScreenData>(&ServerManager::GetHomeScreenData);
    ExpectNoneUnlessReadable<LeaderboardInfo>(
        [](ServerManager& backend, auto callback) { backend.GetLeaderboardDataForNvrd(callback); });
    ExpectNoneUnlessReadable<NvrdLeaderBoardUserData>(&ServerManager::GetNvrdUserData);
    ExpectNoneUnlessReadable<LiveLeaderBoardData>(&ServerManager::GetLiveLeaderboard, "p");
    ExpectNoneUnlessReadable<KitBagOpeningResult>(&ServerManager::GetKidBag, "k");
    ExpectNoneUnlessReadable<FilterBatNFT>([](ServerManager& backend, auto callback) {
        backend.FilterNFT(GameMode::VRD, {.type = Kind::Player}, {.bat = callback});
    });

    // This operation hands over a plain record instead of an optional one, so failure shows as the
    // default page 0. Both the payload of the wrong type and the error, which carries page 3, must
    // end there.
    const auto winnings = [](ServerManager& backend, auto callback) {
        backend.GetMyWinnings(GameMode::VRD, 0, callback);
    };
    for (const MyWinnings& page : AnswersTo<MyWinnings>({R"({"page":[]})"}, winnings)) {
        EXPECT_EQ(page.page, 0);
    }
    // When the server gives no usable name, the client makes one up itself, from USER_1 to
    // USER_99.
    EXPECT_THAT(AnswersTo<std::string>({"\"\""}, &ServerManager::GetRandomBotName),
                testing::Each(testing::MatchesRegex("USER_[1-9][0-9]?")));
    EXPECT_THAT(AnswersTo<bool>({"[1]"}, &ServerManager::RefreshUserData), testing::Each(false));
    // The failed refreshes left the stored user as it was, instead of overwriting it with an empty
    // record.
    EXPECT_EQ(Store().GetMyUserId(), "me");
}

// The pot is fetched in two steps: the home data gives an id, and a second request exchanges the
// id for the whole pot. If the first step gives no id, the second must not be made.
TEST_F(OperationsTest, ThePracticePotIsTheOneThatTheHomeDataNamesOrNone) {
    const Reply failed{400, R"({"error":true,"response":{}})"};
    const Reply home = Success(R"({"nonVrdPotDetail":{"_id":"p7"}})");
    const struct {
        const char* name;
        Reply home, pot;
        /// The id of the pot that comes ("" for none), and the requests that fetch it.
        const char* found;
        std::vector<std::string> requests;
    } cases[] = {
        {"both found",
         home,
         Success(R"({"_id":"p7","stadium":"Sydney"})"),
         "p7",
         {"GET /api/v1/user/home", R"(POST /api/v1/user/pot {"pot_id":"p7"})"}},
        {"no pot at home",
         Success(R"({"nonVrdPotDetail":{"_id":""}})"),
         {},
         "",
         {"GET /api/v1/user/home"}},
        {"home failed", failed, {}, "", {"GET /api/v1/user/home"}},
        {"pot without an id", home, Success("{}"), "", {"GET /api/v1/user/home", "POST"}},
        {"pot failed", home, failed, "", {"GET /api/v1/user/home", "POST"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One scripted function serves both requests by looking at the target, so a case does not
        // depend on how many requests come or when.
        server.Answer([&c](const FakeHttpServer::Request& request) {
            return text::Contains(request.target, "/home") ? c.home : c.pot;
        });
        const auto pot = Ask<std::optional<Tournament>>(&ServerManager::GetPracticePot);
        ASSERT_EQ(pot.has_value(), *c.found != '\0');
        if (pot) EXPECT_EQ(pot->_id, c.found);
        if (pot) EXPECT_EQ(pot->stadium, "Sydney");
        std::vector<std::string> requests;
        for (const auto& request : server.TakeRequests()) {
            requests.push_back(text::Trim(
                fmt::format("{} {} {}", request.method, request.target, Opened(request))));
        }
        // Stops here when the counts differ, because the loop below indexes both lists. The
        // expected texts are prefixes, so a bare "POST" is enough where the fields do not matter.
        ASSERT_EQ(requests.size(), c.requests.size());
        for (size_t index = 0; index < requests.size(); ++index)
            EXPECT_THAT(requests[index], testing::StartsWith(c.requests[index]));
    }
}

TEST_F(OperationsTest, OverlappingRefreshesEachAnswerTheirOwnCaller) {
    server.Answer(Success(R"({"userdata":{"_id":"fresh","nickName":"F","nonVrdWallet":)"
                          R"({"coins":1,"gems":0},"nonVrdStats":{"totalMatches":0}}})"));
    std::array<int, 2> answers{};
    // Both calls are made before either is answered. If the second took over the first one's
    // callback, the counts would be 0 and 2 instead of 1 and 1.
    for (int& count : answers) Backend().RefreshUserData([&count](bool ok) { count += ok; });
    RunOnlineFor(2);
    EXPECT_THAT(answers, testing::ElementsAre(1, 1));
    EXPECT_EQ(Store().GetMyUserId(), "fresh");
}

TEST_F(OperationsTest, TheScoreGoesUpInOversUnderTheGameKey) {
    EnterPot("nonvrd", "BATTLE");
    // The counts of sixes and threes come from these calls and not from the score text: one 6 and
    // no 3 among the four values.
    for (const int runs : {4, 6, 1, 2}) Store().SetMatchStats(runs);
    // A score text lists the balls between slashes, then an underscore, the total, a slash and the
    // wickets. The batting has seven balls for 13 runs and one wicket, the bowling thirteen balls
    // for 21 runs and none.
    Store().UpdateTournamentScore(
        "4/0/6/1/0/2/0_13/1", "1/1/1/1/1/1/2/2/2/2/2/2/3_21/0",
        {.isBot = true, .botName = "Bo", .playerWon = true, .sixDistanceList = {88}});
    const auto request = Sent();
    EXPECT_EQ(request.target, "/api/v2/nonvrd/pots/p1/updatescore");
    // The game id is sealed under the sign-in key, the other fields under the game's own key. The
    // server thus learns from the id which game key to use.
    EXPECT_EQ(Opened(request, kKey, "game_id"), "g1");
    const json::Value fields = json::Parse(Opened(request, kGameKey));
    // The seventh batting ball opens a second over, which is filled up with null to six places.
    // The thirteenth bowling ball lies beyond the two overs listed. All three zeros count as dots
    // here, although one wicket fell, because the wicket is charged separately with -5.
    for (const auto& [name, value] : json::Object{
             {"game",
              fmt::format(R"({{"gameAuthId":"{}","isBot":true,"botName":"Bo"}})", kGameKey)},
             {"overwise_batting_history",
              R"([["4","0","6","1","0","2"],["0",null,null,null,null,null]])"},
             {"overwise_bowling_history",
              R"([["1","1","1","1","1","1"],["2","2","2","2","2","2"]])"},
             {"six_distance_list", "[88]"},
             {"six", 1},
             {"three", 0},
             {"dot", 3},
             {"wicket_score", -5},
             {"win_status", 1},
             {"isAbandoned", 0}}) {
        // The dumped texts are compared, so a number sent as text or as a boolean would be
        // noticed.
        EXPECT_EQ(fields[name].Dump(), value.Dump()) << name;
    }
}

TEST_F(OperationsTest, ADismissalThatCostsNothingIsNoDotBall) {
    EnterPot("vrd", "PRACTICE");
    // A practice match is played with the bat from the store, so one has to be there before the
    // upload.
    Store().m_PracticeBat = {.orva_id = "bat", .cardProperties = BatCardProperties()};
    // The slash before the underscore leaves an empty fifth ball, which stays in the list of runs
    // as an empty text.
    Store().UpdateTournamentScore("0/0/0/4/_4/2", "", {.isAbandoned = 1});
    const json::Value fields = json::Parse(Opened(Sent(), kGameKey));
    // Three balls brought nothing and two wickets fell. Where a wicket has no price of its own,
    // the wickets are taken off the dots, and 3 less 2 leaves 1.
    EXPECT_EQ(fields["dot"], 1);
    EXPECT_EQ(fields["runs"], R"(["0","0","0","4",""])");
    // The abandoned mark was given, yet practice leaves the field out, whereas the battle upload
    // above carries it even as 0.
    EXPECT_FALSE(fields.Contains("isAbandoned"));
}

TEST_F(OperationsTest, AScoreThatCannotBeReadIsNotUploaded) {
    int refused = 0;
    const auto none = [&](const auto& result) { refused += !result; };
    // Both texts are readable here; the refusal comes from the pot and the ticket that have not
    // been entered yet.
    Store().UpdateTournamentScore("4_4/0", "1_1/0", {}, none);
    EnterPot("vrd", "");
    // The batting text lacks the underscore and total, and in the next call the bowling text lacks
    // the wickets. Either one is enough to refuse the whole upload.
    Store().UpdateTournamentScore("4/1", "1_1/0", {}, none);
    Store().UpdateTournamentScore("4_4/0", "1_1", {}, none);
    EXPECT_EQ(refused, 3);
    // An idle service layer shows that no upload was started behind the three refusals.
    EXPECT_FALSE(platform::Services::Busy());
}

TEST_F(OperationsTest, AFailedUploadLeavesTheRoomAndCanBeRetriedOnceATap) {
    EnterPot("vrd", "");
    int left = 0, wentHome = 0;
    ServerManager::OnScoreUploadAnswered.Add(&Backend(), [&] { ++left; });
    ServerManager::OnHomeRequested.Add(&Backend(), [&] { ++wentHome; });
    std::optional<GameResult> result;

    // The connection breaks off without an answer, so the client cannot tell whether the result
    // was counted.
    server.Answer({.manner = Reply::Manner::Reset});
    Store().UpdateTournamentScore("4_4/0", "1_1/0", {}, [&](auto& answer) { result = answer; });
    const std::string first = Opened(Sent(), kGameKey);
    // The first retry gets an unreadable answer and brings the notice back, the second gets a
    // whole one. The new reply must be set before the button is pressed, or the retry would meet
    // the old one.
    for (const Reply& next : {Success("[1]"), Success(kResult)}) {
        ASSERT_TRUE(RunOnlineUntil([] { return Popup() == "NOTICE"; }));
        server.Answer(next);
        // This press comes on top of the one by AnswerPopup, as with a nervous double tap, and the
        // two together may start just one upload.
        GenericPopup::instance->YesButtonClicked();
        AnswerPopup();
        // A retry carries the very fields of the first attempt, so the server can recognise the
        // same result.
        EXPECT_EQ(Opened(Upload(), kGameKey), first);
    }
    RunOnlineFor(1);
    EXPECT_EQ(result.value().userMmr, 12);
    // The broken connection, the unreadable answer and the whole one count once each. A second
    // upload from the double tap would raise the number.
    EXPECT_EQ(left, 3);

    server.Answer({500});
    Store().UpdateTournamentScore("4_4/0", "1_1/0", {}, [](auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(RunOnlineUntil([] { return Popup() == "NOTICE"; }));
    // Declining the retry asks for the home screen, and the result callback stays silent.
    AnswerPopup(false);
    EXPECT_EQ(wentHome, 1);
    EXPECT_THAT(Logged(), testing::Not(HasSubstr(kGameKey)));
}

// A result whose answer came hollow may have been counted: it is never read as a defeat of no runs
// and an account of no experience. The caller shows the match as played, the upload goes again
// until the server answers, and the user's record is fetched again meanwhile.
TEST_F(OperationsTest, AHollowAnswerToAResultIsUnreadAndTheUploadIsKept) {
    EnterPot("nonvrd", "BATTLE");
    // The first three have a readable payload that lacks something, the third just the level, the
    // experience and the wallet. The last two have an empty text for a payload, or none at all.
    const Reply hollows[] = {
        Success("{}"),
        Success(R"({"userScoreData":{}})"),
        Success(R"({"userScoreData":{"win_status":true,"score":39},"userMmr":12})"),
        {200, R"({"error":false,"message":"","response":""})"},
        {200, R"({"error":false})"},
    };
    for (const Reply& hollow : hollows) {
        SCOPED_TRACE(hollow.body);
        server.Answer(hollow);
        int unread = 0;
        // With a callback for the unread case the caller takes over, so the notice of the test
        // before is not shown, as the empty popup below confirms.
        Store().UpdateTournamentScore(
            "4_4/0", "1_1/0", {}, [](auto&) { ADD_FAILURE() << "taken for a result"; },
            [&] { ++unread; });
        ASSERT_TRUE(RunOnlineUntil([&] { return unread > 0; }));
        EXPECT_EQ(unread, 1);
        EXPECT_EQ(UnsentResults::Of("me").size(), 1u);
        RunOnlineFor(1);
        std::vector<std::string> targets;
        for (const auto& request : server.TakeRequests()) targets.push_back(request.target);
        // Looks for the user request anywhere in the list, since the upload itself is listed too.
        EXPECT_THAT(targets, testing::Contains("/api/v1/user/find"));
        EXPECT_EQ(Popup(), "");
        // The rounds share the game id g1, so the kept upload has to go before the next hollow
        // answer is tried.
        UnsentResults::Forget("g1");
    }
    // A whole one is the result.
    server.Answer(Success(kResult));
    std::optional<GameResult> result;
    Store().UpdateTournamentScore(
        "4_4/0", "1_1/0", {}, [&](auto& answer) { result = answer; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(RunOnlineUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->userScoreData.win_status);
    EXPECT_EQ(result->userScoreData.score, 39);
}

// A win left by HOME while the server failed is not thrown away: the very upload goes again until
// the server settles it, after a restart too, and the wallet is fetched once it is settled.
TEST_F(OperationsTest, AResultLeftByHomeIsSentAgainUntilTheServerSettlesIt) {
    EnterPot("vrd", "");
    server.Answer({500});
    Store().UpdateTournamentScore("4_4/0", "1_1/0", {}, [](auto&) { ADD_FAILURE(); });
    // Keeps the raw body and not the opened fields: a repeat must match it byte for byte, which
    // rules out sealing the result anew.
    const std::string first = Sent().body;
    ASSERT_TRUE(RunOnlineUntil([] { return Popup() == "NOTICE"; }));
    EXPECT_THAT(TextOf("Popup/Content"), HasSubstr("your result is kept"));
    AnswerPopup(false);
    ASSERT_EQ(UnsentResults::Of("me").size(), 1);
    // The kept upload lies on disk, so the game's key must not be readable in the file.
    EXPECT_THAT(*platform::DataFiles::Read(UnsentResults::kFileName),
                testing::Not(HasSubstr(kGameKey)));

    // Ten and a half seconds are long enough for one repeat and too short for two, since Sent()
    // accepts exactly one request. The server still answers 500, so the upload stays kept.
    RunOnlineFor(10.5f);
    EXPECT_EQ(Sent().body, first);
    EXPECT_EQ(UnsentResults::Of("me").size(), 1);

    server.Answer(Success(kResult));
    RunOnlineFor(10.5f);
    const auto requests = server.TakeRequests();
    // The settled upload comes first and the user's record after it, so the wallet that is fetched
    // already includes the win.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].body, first);
    EXPECT_EQ(requests[1].target, "/api/v1/user/find");
    EXPECT_TRUE(UnsentResults::Of("me").empty());
    // Another waiting time of the same length shows that the repeats have stopped.
    RunOnlineFor(10.5f);
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(OperationsTest, AKeptResultWaitsForItsOwnPlayersNextSession) {
    UnsentResults::Keep({"me", "g1", server.Url() + "api/v2/pots/p1/updatescore", "data=x"});
    UnsentResults::Keep({"someone else", "g2", server.Url() + "elsewhere", "data=y"});
    // The same player and game as the first entry, so this replaces it instead of adding a second:
    // "data=z" is what goes up.
    UnsentResults::Keep({"me", "g1", server.Url() + "api/v2/pots/p1/updatescore", "data=z"});
    // A refusal that the server states in a proper answer settles the game as well. Repeating the
    // upload could not change it, so it is forgotten.
    server.Answer({200, R"({"error":true,"message":"This game was settled long ago."})"});
    Backend().SendUnsentResults();
    // The second call while the first is pending must not double the upload, which Sent() checks
    // below.
    Backend().SendUnsentResults();
    RunOnlineFor(10.5f);
    EXPECT_EQ(Sent().body, "data=z");
    EXPECT_TRUE(UnsentResults::Of("me").empty());
    // The other player's result is neither sent nor dropped during this session.
    EXPECT_EQ(UnsentResults::Of("someone else").size(), 1);

    // A file cut off in the middle reads as no results, and it is put aside under another name so
    // that its content is not lost.
    platform::DataFiles::Write(UnsentResults::kFileName, "[{\"userId\":");
    EXPECT_TRUE(UnsentResults::Of("me").empty());
    EXPECT_TRUE(platform::DataFiles::Exists(std::string(UnsentResults::kFileName) + ".damaged"));
}

// A log-out and a new sign-in of the same player give another after-login key. His kept score
// is his: its game's id goes up under the new key, and its fields as they were sealed.
TEST_F(OperationsTest, AKeptResultGoesUpUnderTheKeyOfTheSamePlayersNewSignIn) {
    // Plain text stands in for the sealed fields, as they have to pass through untouched and are
    // not opened here.
    const std::string fields = "sealed under the game's own key";
    const std::string body =
        protocol::EncodeForm({{"game_id", protocol::SealEnvelope("g1", kKey)}, {"data", fields}});
    // The last value is the game id in the clear. With it the id can be sealed again, while the
    // body holds it only under the old key.
    UnsentResults::Keep({"me", "g1", server.Url() + "api/v2/pots/p1/updatescore", body, "g1"});
    constexpr std::string_view kNewKey = "fedcba9876543210fedcba9876543210";
    server.Answer(Success("{}"));
    // Signs in a second time with a token that contains the new key, then stores the same user id,
    // since a kept result is looked up by its player.
    Ask(&ServerManager::FindUserById,
        LoginSuccess{
            .auth_token =
                std::string(protocol::Settings::Current().tokenKeyOffset, 'u').append(kNewKey)});
    Store().SetUserData({._id = "me"});
    server.TakeRequests();

    // Holds no score data, yet it is enough to settle a kept result, as nobody is waiting to be
    // shown this match.
    server.Answer(Success(R"({"userMmr":12})"));
    Backend().SendUnsentResults();
    RunOnlineFor(10.5f);
    const FakeHttpServer::Request sent = server.TakeRequests().at(0);
    EXPECT_EQ(Opened(sent, kNewKey, "game_id"), "g1");
    // The fields were not sealed under the sign-in key, so opening them fails; the check after it
    // shows that they went out unchanged.
    EXPECT_EQ(Opened(sent, kNewKey, "data"), "wrong key");
    EXPECT_THAT(sent.body, HasSubstr(protocol::EncodeForm({{"data", fields}})));
    EXPECT_TRUE(UnsentResults::Of("me").empty());
}

}  // namespace
}  // namespace game
