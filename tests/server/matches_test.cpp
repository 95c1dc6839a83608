/*
 * Plays matches against a running test server as its clients do, and checks that money, ratings
 * and rankings come out right. A test signs in players, has Authorise take the stake and give a
 * ticket, moves the server's clock on with Advance, uploads a report on that ticket, and then
 * reads the balances again. The ticket's game_id is what ties a second player, a repeat or a
 * cancellation to the same game. Balances are mostly compared with those read before the match, so
 * the order of reading, playing and reading again matters.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace {

class Matches : public ServerTest {
protected:
    /// Newcomers start at a rating that the losses their coins pay for take past zero.
    Matches()
        : ServerTest(true, [](const std::filesystem::path& data) {
              // The pattern takes any run of digits, so the edit does not depend on the rating
              // that the file holds. At 100, a guest's coins pay for enough losses to reach zero,
              // which LossesStopAtZeroAndLockedStadiumsStayShut relies on.
              Replace(data / "config.json", R"("mmr_default": \d+)", R"("mmr_default": 100)");
          }) {}

    // Returns the reply unchecked, since some tests expect the cancellation to succeed and others
    // expect a refusal. Only the ticket's game_id is sent, so the same call serves for a paid
    // search and a practice ticket.
    static ApiClient::Reply Cancel(const ApiClient& client, const Json& ticket) {
        return client.Put("v2/onevsone/user/gamestatus",
                          {{"game_id", ticket["game_id"]}, {"game_cancel", true}});
    }

    // The whole score goes in as a single entry of the runs list, which is itself JSON sent as
    // text: Scoring(30, true) sends ["30"] and a win_status of 1. No sixes or fours are counted,
    // so a tournament gives the runs alone, and 50 more for a win.
    static Form Scoring(int runs, bool won) {
        return {{"runs", fmt::format(R"(["{}"])", runs)}, {"win_status", int{won}}};
    }
};

TEST_F(Matches, AWonBotMatchIsChargedOnceAndPaidOnce) {
    const ApiClient guest = Guest();
    const int coins = Coins(guest);
    const Json ticket = Authorise(guest, {{"pot_id", kStadium}}).Ok();
    EXPECT_EQ(ticket["game_key"].AsString().size(), 32u);
    // Asking again with the game's own id turns the search into a bot match under the same ticket.
    // It must not cost a second fee, which the balance below would show.
    EXPECT_EQ(
        Authorise(guest, {{"pot_id", kStadium}, {"game_id", ticket["game_id"]}, {"is_bot", "1"}})
            .Ok(),
        ticket);
    EXPECT_EQ(Coins(guest), coins - kStadiumFee);

    Advance(kMatchTime);
    Form innings = Innings(true);
    // Two power-ups are spent with the report, so that carrying out a repeated upload twice would
    // show in their number as well as in the coins.
    innings["used2x"] = 2;
    const int powerUps = User(guest)["nonVrd2xPowerup"].AsInt();
    // The same report arrives several times at once. Repeats are answered rather than refused, and
    // the checks below show that only one of them was carried out.
    EXPECT_EQ(Race(guest, guest.UploadRequest(kStadium, ticket, innings)), 8);

    // This report claims a loss, unlike the first. Its answer must still be the first one's, so a
    // client that lost the reply can ask again but can't change the result.
    const Json result = guest.Upload(kStadium, ticket, Innings(false)).Ok();
    EXPECT_EQ(result["userScoreData"]["win_status"], true) << "the first answer is repeated";
    EXPECT_EQ(result["userScoreData"]["score"], 5);
    EXPECT_EQ(result["userPriceData"]["paidAmount"], 2 * kStadiumFee);
    EXPECT_EQ(result["user2xPowerUp"], powerUps - 2);
    EXPECT_EQ(result["kitBagData"], Json(Form{{"status", true}, {"kitbagType", 1}}));

    const Json user = User(guest);
    // The fee went out once and twice the fee came back once, which leaves the guest one fee
    // ahead.
    EXPECT_EQ(Coins(guest), coins + kStadiumFee);
    EXPECT_EQ(user["nonVrdWallet"], result["nonVrdWallet"]);
    EXPECT_EQ(user["nonVrdMmr"], result["userMmr"]);
    EXPECT_EQ(user["current_vrd_xps"], result["userScoreData"]["current_vrd_xps"]);
    EXPECT_EQ(user["nonVrdStats"]["totalMatches"], 1);
    // One bag for one match, however many uploads of it came in.
    EXPECT_EQ(guest.Get("v2/nonvrd/user/kitbag/availableKitbags")["slotDetails"].AsArray().size(),
              1u);
}

TEST_F(Matches, TwoPlayersShareATicketAndOnlyOneCanWin) {
    const ApiClient host = Guest(), joiner = Guest();
    const int coins = Coins(host);
    const Json ticket = Authorise(host, {{"pot_id", kStadium}}).Ok();
    const Form join{{"pot_id", kStadium}, {"game_id", ticket["game_id"]}, {"is_bot", "0"}};
    // The joiner's request is repeated at once, as by a client on a bad connection. The joiner's
    // balance at the end is down by one fee, so the repeats took no further stake.
    EXPECT_EQ(Race(joiner, joiner.Request("POST", "v2/nonvrd/user/gameauth", joiner.Body(join))),
              8);
    EXPECT_EQ(Authorise(joiner, join).Ok(), ticket);
    // The host and the joiner fill the game, so a third player with the same id is turned away,
    // while the joiner can still fetch the ticket again.
    EXPECT_THAT(Authorise(Guest(), join), IsRefusedWith("no longer open"));

    Advance(kMatchTime);
    host.Upload(kStadium, ticket, Innings(true)).Ok();
    // Both players claim the win. The first report in decides the match, and the second is
    // accepted but answered as a loss, so the prize is paid once.
    EXPECT_EQ(joiner.Upload(kStadium, ticket, Innings(true))["userScoreData"]["win_status"], false);
    EXPECT_EQ(Coins(host), coins + kStadiumFee);
    EXPECT_EQ(Coins(joiner), coins - kStadiumFee);
}

TEST_F(Matches, ASearchThatEndsWithoutAMatchIsRefundedOnce) {
    const ApiClient guest = Guest();
    const int coins = Coins(guest);
    const Json cancelled = Authorise(guest, {{"pot_id", kStadium}}).Ok();
    Cancel(guest, cancelled).Ok();
    // A repeated cancellation succeeds as well, but the balance must stop at where it began and
    // not go one fee above it.
    Cancel(guest, cancelled).Ok();
    EXPECT_EQ(Coins(guest), coins);
    // The stake has gone back, so the ticket can no longer win anything.
    EXPECT_THAT(guest.Upload(kStadium, cancelled, Innings(true)), IsRefusedWith("not played"));

    Authorise(guest, {{"pot_id", kStadium}}).Ok();
    // The second search gives back the fee of the first and takes its own, so one fee is out and
    // not two.
    Authorise(guest, {{"pot_id", kStadium}}).Ok();
    EXPECT_EQ(Coins(guest), coins - kStadiumFee) << "a new search replaces the old";
    // Nothing calls this search off: time alone ends it, and the balance read next must already
    // hold the refund.
    Advance(1h);
    EXPECT_EQ(Coins(guest), coins) << "a forgotten search lapses";
}

// Thousands of searches may lapse together: the request that comes next refunds its own caller's,
// and the rest are refunded a few at a time between requests, each once.
TEST_F(Matches, ABacklogOfForgottenSearchesIsRefundedAFewAtATime) {
    std::vector<ApiClient> searchers;
    int coins = 0;
    for (int searcher = 0; searcher < 400; ++searcher) {
        searchers.push_back(Guest());
        // The guests all start with the same coins, so the first one's balance, read before any
        // fee is taken, serves for the whole crowd.
        if (searcher == 0) coins = Coins(searchers.back());
        Authorise(searchers.back(), {{"pot_id", kStadium}}).Ok();
    }
    // Opens the server's own database file anew at each call and counts the searches still open,
    // without sending a request that could itself set off a refund.
    const auto waiting = [&] {
        return server::Database(folder.path / "server.sqlite")
            .Number("SELECT COUNT(*) FROM games WHERE waiting_since IS NOT NULL");
    };
    Advance(31min);
    EXPECT_EQ(Coins(searchers.back()), coins);
    // Of 400 lapsed searches more than half must still be open, so the one request above may have
    // settled some others but not the whole backlog.
    EXPECT_GT(waiting(), 200) << "one request does not refund everyone's";
    // This wait has to come before the balances are read: each of those requests would refund its
    // own caller, and the work done between requests would go untested.
    Await([&] { return waiting() == 0; });
    for (const ApiClient& searcher : searchers) EXPECT_EQ(Coins(searcher), coins);
}

TEST_F(Matches, AMatchUnderWayCannotBeCalledOffButAnAbandonedOneIsVoidForBoth) {
    const ApiClient host = Guest(), joiner = Guest();
    const int coins = Coins(host);
    const Json ticket = Authorise(host, {{"pot_id", kStadium}}).Ok();
    Authorise(joiner, {{"pot_id", kStadium}, {"game_id", ticket["game_id"]}}).Ok();
    Advance(1min);
    // Once the second player has joined, neither side can take the stake back by cancelling, as a
    // player could with a search.
    EXPECT_THAT(Cancel(joiner, ticket), IsRefusedWith("already begun"));

    // The report claims a win along with the abandonment, and its runs are the JSON null, as no
    // innings came of it. Abandonment outweighs the claim: the stake returns and no match is
    // counted.
    const Form abandoned{{"isAbandoned", 1}, {"win_status", 1}, {"runs", "null"}};
    host.Upload(kStadium, ticket, abandoned).Ok();
    EXPECT_EQ(Coins(host), coins);
    EXPECT_EQ(User(host)["nonVrdStats"]["totalMatches"], 0);
    // The host's report has voided the game for both, so the joiner's later claim wins nothing,
    // and the joiner's own stake is back too.
    EXPECT_EQ(joiner.Upload(kStadium, ticket, Innings(true))["userScoreData"]["win_status"], false)
        << "a stake that went back cannot be won as well";
    EXPECT_EQ(Coins(joiner), coins) << "nor can the other be lost";

    // The same flag against a bot voids nothing, and the fee stays spent. Otherwise a losing
    // player could get the stake back by leaving.
    PlayBot(host, kStadium, {{"isAbandoned", 1}});
    EXPECT_EQ(Coins(host), coins - kStadiumFee) << "a bot never walks out";
}

TEST_F(Matches, LossesStopAtZeroAndLockedStadiumsStayShut) {
    const ApiClient guest = Guest();
    EXPECT_THAT(Authorise(guest, {{"pot_id", "gateway-arena"}}), IsRefusedWith("Reach level"));
    EXPECT_THAT(Authorise(guest, {{"pot_id", "quick-duel"}}), IsRefusedWith("e-mail"));
    // The list begins with the rating before any match, so that the first loss can be seen to
    // lower it.
    std::vector<int> ratings{User(guest)["nonVrdMmr"].AsInt()};
    // The count of matches comes from the starting balance, one fee a loss, and not from asking
    // the server each time. The check for zero coins below confirms that the two agree.
    for (int left = Coins(guest); left > 0; left -= kStadiumFee) {
        PlayBot(guest, kStadium, Innings(false));
        ratings.push_back(User(guest)["nonVrdMmr"].AsInt());
    }
    EXPECT_THAT(Authorise(guest, {{"pot_id", kStadium}}), IsRefusedWith("enough"));
    const Json user = User(guest);
    EXPECT_EQ(user["nonVrdWallet"]["coins"], 0);
    // Every loss took some of the rating until none was left, and the later ones took no more.
    ASSERT_GE(ratings.size(), 3u);
    EXPECT_GT(ratings[0], ratings[1]);
    // With std::greater, equal neighbours still count as sorted, so the run of zeros at the end
    // passes but a rating that rises after a loss does not.
    EXPECT_TRUE(std::ranges::is_sorted(ratings, std::greater{})) << testing::PrintToString(ratings);
    // The last but one rating is zero already, so at least one loss was played from zero and did
    // not push the rating below it.
    EXPECT_EQ(ratings.end()[-2], 0) << testing::PrintToString(ratings);
    EXPECT_EQ(ratings.back(), 0);

    // 200 experience is 60 + 100 for two levels, and 40 over.
    EXPECT_EQ(user["vrd_level"], 3);
    EXPECT_EQ(user["current_vrd_xps"], 40);
    // Two levels were gained, so two level-up bags can be taken, however many requests for them
    // arrive together.
    EXPECT_EQ(Race(guest, guest.Request("POST", "v1/user/kitbag/levelup", guest.Body({}))), 2);
}

TEST_F(Matches, AnImpossibleReportIsRefusedAndCanBeSentAgain) {
    const ApiClient guest = Guest();
    const Json ticket = Authorise(guest, {{"pot_id", kStadium}, {"is_bot", "1"}}).Ok();
    // Two overs hold at most 24 deliveries, wides and no-balls included.
    const auto balls = [](int count, const char* runs) {
        // Builds a list of count equal entries, so that the number of balls and the runs off each
        // can be put out of range separately.
        engine::json::Array list(count, runs);
        return Json(std::move(list)).Dump();
    };
    // Each report breaks one rule: a negative count, a number past 32 bits, runs that are no list
    // or hold no plausible number, or too many balls. Six, four and one are each within 24 in the
    // mixed case, but 12 + 12 + 1 makes 25. The lists of 24 have an allowed length, and fail on
    // the runs of each ball.
    const Form reports[] = {{{"six", -1}},
                            {{"four", 4'000'000'000}},
                            {{"used2x", -5}},
                            {{"runs", "{}"}},
                            {{"runs", R"(["999"])"}},
                            {{"runs", R"(["x"])"}},
                            {{"six", 25}},
                            {{"wicket_taken", 25}},
                            {{"six", 12}, {"four", 12}, {"one", 1}},
                            {{"runs", balls(25, "1")}},
                            {{"runs", balls(24, "50")}},
                            {{"runs", balls(24, "-50")}}};
    // No time has passed since the ticket was given, yet the refusal is for the contents and not
    // for coming too soon: a report is checked for sense before it is checked against the clock.
    for (const Form& report : reports) {
        EXPECT_THAT(guest.Upload(kStadium, ticket, report), IsRefusedWith("not valid"));
    }
    // A ticket holds only for the stadium it was paid at.
    EXPECT_THAT(guest.Upload("southern-lights", ticket, Innings(true)), IsRefusedWith("another"));
    Advance(kMatchTime);
    // None of the refusals used the ticket up, so a proper report on it still wins.
    EXPECT_EQ(guest.Upload(kStadium, ticket, Innings(true))["userScoreData"]["win_status"], true);
}

// However often a player asks for free games and calls them off, the server keeps the newest
// few: practice tickets, and searches that were given back.
TEST_F(Matches, APlayerKeepsOnlyHisNewestFreeGames) {
    const ApiClient guest = Guest();
    PlayBot(guest, kStadium, Innings(true));  // Paid for, and kept.
    const int coins = Coins(guest);
    for (int game = 0; game < 30; ++game) {
        // Thirty rounds go well past the twenty that are kept of each kind, so old ones must have
        // been dropped by the end.
        Cancel(guest, Authorise(guest, {{"pot_id", "practice"}, {"is_bot", "1"}}).Ok()).Ok();
        Cancel(guest, Authorise(guest, {{"pot_id", kStadium}}).Ok()).Ok();
    }
    EXPECT_EQ(Coins(guest), coins) << "every search was given back";
    // Counts this guest's seats in one pot straight from the database, with the user and the pot
    // bound as parameters.
    const auto kept = [&](std::string_view pot) {
        return server::Database(folder.path / "server.sqlite")
            .Number("SELECT COUNT(*) FROM seats WHERE user_id = ? AND pot_id = ?",
                    {guest.userId, pot});
    };
    EXPECT_EQ(kept("practice"), 20);
    EXPECT_EQ(kept(kStadium), 21) << "the newest twenty searches, and the match played";
    // The newest is still there to be called off, or scored.
    const Json last = Authorise(guest, {{"pot_id", "practice"}, {"is_bot", "1"}}).Ok();
    // The clock is not moved first: a practice score is taken at once, unlike that of a paid
    // match.
    EXPECT_EQ(guest.Upload("practice", last, Scoring(4, true))["userScoreData"]["score"], 4);
}

TEST_F(Matches, APracticeMatchIsReadAgainstTheOversItsPlayerChose) {
    // Takes the form by value, so the pot and the bot flag go into a copy and each caller gives
    // only what differs, such as the overs.
    const auto practise = [](const ApiClient& client, Form form) {
        form["pot_id"] = "practice";
        form["is_bot"] = "true";
        return client.Post("v2/nonvrd/practise/user/gameauth", form);
    };
    // The count of singles matches the length of the list, so a refusal can only come from the
    // number of balls.
    const auto balls = [](int count) {
        engine::json::Array list(count, "1");
        return Form{{"runs", Json(std::move(list)).Dump()}, {"one", count}};
    };
    // The pot's own two overs hold 24 deliveries; thirty overs hold 360.
    const ApiClient pots = Guest(), chosen = Guest();
    // At twelve balls an over, wides and no-balls included, two overs hold 24, so the 25th is one
    // too many.
    EXPECT_THAT(pots.Upload("practice", practise(pots, {}).Ok(), balls(25)),
                IsRefusedWith("not valid"));
    const Json thirty = practise(chosen, {{"overs", 30}}).Ok();
    EXPECT_THAT(chosen.Upload("practice", thirty, balls(361)), IsRefusedWith("not valid"));
    EXPECT_EQ(chosen.Upload("practice", thirty, balls(180))["userScoreData"]["score"], 180);
    // One value below the allowed overs and one above. Each is asked by a new guest, so no earlier
    // ticket plays a part.
    for (const int overs : {0, 91}) {
        EXPECT_THAT(practise(Guest(), {{"overs", overs}}), IsRefusedWith("overs"));
    }
}

TEST_F(Matches, AScoreComesNoSoonerThanItsMatchCanBePlayed) {
    const ApiClient guest = Guest();
    const int coins = Coins(guest);
    const Json ticket = Authorise(guest, {{"pot_id", kStadium}, {"is_bot", "1"}}).Ok();
    Advance(39s);  // Two overs take well over a minute.
    // A loss sent early is refused like a win, so the wait does not depend on what is claimed.
    for (const bool won : {true, false}) {
        EXPECT_THAT(guest.Upload(kStadium, ticket, Innings(won)), IsRefusedWith("sooner"));
    }
    // This makes 40 seconds since the ticket, the least that is accepted for two overs; the 39
    // before were not enough.
    Advance(1s);
    EXPECT_EQ(guest.Upload(kStadium, ticket, Innings(true))["userScoreData"]["win_status"], true);
    EXPECT_EQ(Coins(guest), coins + kStadiumFee);

    // Walking out is no gain, and a win by default needs only a ball bowled.
    const ApiClient host = Guest(), joiner = Guest();
    const Json duel = Authorise(host, {{"pot_id", kStadium}}).Ok();
    Authorise(joiner, {{"pot_id", kStadium}, {"game_id", duel["game_id"]}}).Ok();
    Form byDefault = Innings(true);
    // Marks the win as one by default. It is refused at once but accepted after 5 seconds, far
    // short of the 40 that a match played out needs.
    byDefault["dl_method"] = 1;
    EXPECT_THAT(host.Upload(kStadium, duel, byDefault), IsRefusedWith("sooner"));
    Advance(5s);
    EXPECT_EQ(host.Upload(kStadium, duel, byDefault)["userScoreData"]["win_status"], true);
    // The host's win already stands, so the joiner's abandonment can't void the match and bring
    // the stake back.
    EXPECT_EQ(joiner.Upload(kStadium, duel, {{"isAbandoned", 1}})["userScoreData"]["win_status"],
              false);
}

TEST_F(Matches, AWalkOutOnABotIsALossAndWaitsForItsMatchLikeAnyOther) {
    // A bot never leaves, so a report that it did can only come from a player who walked out.
    const ApiClient member = Member();
    // Claims a win and real runs along with the abandonment, so that the test can tell what is
    // kept, the runs in a tournament, from what is dropped, the victory.
    const Form walkedOut{
        {"isAbandoned", 1}, {"win_status", 1}, {"runs", R"(["6","6"])"}, {"six", 2}};
    const std::string tournament = OngoingPot(member, "Daily Dash");
    // One pot of each kind: a stadium, a battle and a tournament. Their stakes and prizes differ,
    // so the balances are only required not to rise.
    for (const std::string& pot : {std::string(kStadium), std::string("quick-duel"), tournament}) {
        SCOPED_TRACE(pot);
        const int coins = Coins(member), points = Points(member);
        const Json ticket = Authorise(member, {{"pot_id", pot}, {"is_bot", "1"}}).Ok();
        EXPECT_THAT(member.Upload(pot, ticket, walkedOut), IsRefusedWith("sooner"));
        Advance(kMatchTime);
        const Json result = member.Upload(pot, ticket, walkedOut).Ok();
        EXPECT_EQ(result["userScoreData"]["win_status"], false);
        EXPECT_LE(Coins(member), coins);
        EXPECT_LE(Points(member), points);
        // In the tournament: twelve runs and two sixes, and nothing for a victory.
        EXPECT_EQ(result["userScoreData"]["points"], pot == tournament ? 12 + 2 * 4 : 0);
    }
}

TEST_F(Matches, APrivateBattleTakesItsStakeFromTheHost) {
    const ApiClient host = Member(), joiner = Member();
    const int points = Points(host);
    const std::string pot = "friends-duel";
    // Stakes of zero or less and of 21 are refused. A negative one must not get through, since
    // taking it would add to the host's points.
    for (const int stake : {-5, 0, 21}) {
        EXPECT_THAT(Authorise(host, {{"pot_id", pot}, {"paidAmount", stake}}),
                    IsRefusedWith("paidAmount"));
    }
    // Each unit of the stake is 10,000 points, so 10 costs each player 100,000.
    const Json ticket = Authorise(host, {{"pot_id", pot}, {"paidAmount", 10}, {"overs", 3}}).Ok();
    const std::string details = "v2/onevsone/user/" + ticket["roomCode"].AsString() + "/details";
    EXPECT_EQ(joiner.Get(details)["paidAmount"], "10");
    EXPECT_EQ(joiner.Get(details)["overs"], "3");
    EXPECT_THAT(Authorise(host, {{"pot_id", pot}, {"is_bot", "1"}}),
                IsRefusedWith("real opponent"));

    // The joiner names a stake of 1, but the host's 10 holds. The joiner ends 90,000 up, which is
    // 190,000 won less 100,000 staked.
    Authorise(joiner, {{"pot_id", pot}, {"game_id", ticket["game_id"]}, {"paidAmount", 1}}).Ok();
    EXPECT_THAT(joiner.Get(details), IsRefusedWith("closed"));
    Advance(kMatchTime);
    // The two stakes make 20, of which the winner gets 19.
    EXPECT_EQ(
        joiner.Upload(pot, ticket, Innings(true))["userPriceData"]["winning_amount"].AsDouble(),
        19);
    EXPECT_EQ(Points(host), points - 100'000);
    EXPECT_EQ(Points(joiner), points + 90'000);
    const Json won =
        joiner.Get("v1/user/potwinnings?type=battle&page=1")["myPotWinings"].AsArray().at(0);
    EXPECT_EQ(won["opponentName"], User(host)["nickName"]);
}

TEST_F(Matches, ABattlesBotRequestFindsTheSearchThatWasPaidFor) {
    const ApiClient member = Member();
    const int points = Points(member);
    const Json ticket = Authorise(member, {{"pot_id", "quick-duel"}}).Ok();
    for (int i = 0; i < 2; ++i) {
        // Both requests for a bot return the ticket of the search already paid for, so the 10,000
        // points below are taken once.
        EXPECT_EQ(Authorise(member, {{"pot_id", "quick-duel"}, {"is_bot", "1"}}).Ok(), ticket);
    }
    EXPECT_EQ(Points(member), points - 10'000);
}

TEST_F(Matches, APassOrACodeOpensATournament) {
    const ApiClient member = Member();
    const int points = Points(member);
    const std::string paid = OngoingPot(member, "Premier Pass");
    EXPECT_THAT(member.Get("v1/user/check/myteam/" + paid), IsRefusedWith("pass"));
    // The entry fee is sent several times at once, and the balance must show a single payment of
    // 20,000.
    Race(member, member.Request("POST", "v2/pots/" + paid + "/pay/entryfee", member.Body({})));
    EXPECT_EQ(Points(member), points - 20'000);
    const Json pot = member.Post("v1/user/pot", {{"pot_id", paid}}).Ok();
    EXPECT_EQ(pot["buyCouponPass"], true);
    EXPECT_EQ(pot["attributes"]["availableSlot"], 63);
    // Uses up every match that the tournament allows. Losses count towards the limit as wins do,
    // so the next request is refused.
    for (int i = 0; i < pot["matchLimitCount"].AsInt(); ++i) PlayBot(member, paid, Innings(false));
    EXPECT_THAT(Authorise(member, {{"pot_id", paid}, {"is_bot", "true"}}),
                IsRefusedWith("all your matches"));

    const std::string club = OngoingPot(member, "Club Invitational");
    const auto apply = [&](const std::string& id, const char* code) {
        return member.Post("v1/user/couponcode", {{"pot_id", id}, {"couponcode", code}});
    };
    EXPECT_THAT(apply(club, "GUESS"), IsRefusedWith("not valid"));
    // A blank code must not open a tournament that is entered with a pass.
    EXPECT_THAT(apply(paid, " "), IsRefusedWith("not valid"));
    EXPECT_THAT(member.Get("v1/user/check/myteam/" + club), IsRefusedWith("entry code"));
    apply(club, "howzat").Ok();
    EXPECT_FALSE(member.Get("v1/user/check/myteam/" + club)["shotsData"].AsArray().empty());
}

TEST_F(Matches, AStandingAddsUpHowEachBallWasScored) {
    const ApiClient member = Member();
    const std::string pot = OngoingPot(member, "Daily Dash");
    const Json answer = PlayBot(member, pot,
                                {{"runs", R"(["6","4","1","0"])"},
                                 {"six", 1},
                                 {"four", 1},
                                 {"one", 1},
                                 {"dot", 1},
                                 {"win_status", 1}});
    EXPECT_EQ(answer["userScoreData"]["four"], 1);
    EXPECT_EQ(answer["userScoreData"]["dot"], 1);
    PlayBot(
        member, pot,
        {{"runs", R"(["6","3","2"])"}, {"six", 1}, {"three", 1}, {"two", 1}, {"win_status", 0}});

    const Json own = member.Get("v2/users/" + member.userId + "/pots/" + pot + "/stats").Ok();
    // The totals over both matches: a six in each makes 2, and every other kind of ball occurs in
    // only one of them.
    const std::pair<const char*, int> counts[] = {{"six", 2}, {"four", 1}, {"three", 1},
                                                  {"two", 1}, {"one", 1},  {"dot", 1}};
    for (const auto& [name, count] : counts) EXPECT_EQ(own["userPoints"][name], count) << name;
}

TEST_F(Matches, ATournamentCountsTheBestMatchesAndPaysOnceAtItsEnd) {
    const ApiClient first = Member(), second = Member();
    const int points = Points(first);
    const std::string pot = OngoingPot(first, "Daily Dash");
    // Six matches worth 1 to 6 points, one more than the standing counts, so the poorest has to
    // drop out.
    for (const int runs : {1, 2, 3, 4, 5, 6}) PlayBot(second, pot, Scoring(runs, false));

    // The second player names the first as the opponent, and the first then uploads on this ticket
    // without asking for one.
    const Json ticket = Authorise(second, {{"pot_id", pot}, {"opponent_id", first.userId}}).Ok();
    Advance(kMatchTime);
    // 30 runs and 50 for the win.
    EXPECT_EQ(first.Upload(pot, ticket, Scoring(30, true))["userScoreData"]["points"], 80);
    const Form bag{{"pot_id", pot}, {"game_id", ticket["game_id"]}};
    // Asking twice for the bag of one game gives the same bag, not a second one.
    EXPECT_EQ(first.Post("v1/user/kitbag", bag).Ok(), first.Post("v1/user/kitbag", bag).Ok());
    EXPECT_THAT(second.Post("v1/user/kitbag", bag), IsRefusedWith("no kit bag"));

    const Json own = second.Get("v2/users/" + second.userId + "/pots/" + pot + "/stats").Ok();
    EXPECT_EQ(own["userPosition"], 2);
    // The best five count, 20 points in all, and the match worth 1 is left out.
    EXPECT_EQ(own["userPoints"]["points"], 2 + 3 + 4 + 5 + 6);

    Advance(24h);
    EXPECT_THAT(Authorise(first, {{"pot_id", pot}, {"is_bot", "true"}}), IsRefusedWith("over"));
    second.Upload(pot, ticket, Scoring(50, false)).Ok();  // Too late to count, or to pay again.
    EXPECT_EQ(Points(first), points + 30'000);
    // Compared with the first player's opening balance, as members start with equal points.
    EXPECT_EQ(Points(second), points + 15'000);
    const std::string board = "v2/pots/0/leaderboard?potNameId=daily-dash";
    // The new day's edition has no scores yet, and the finished one is found only by asking for
    // the previous.
    EXPECT_EQ(first.Get(board)["top_10"].AsArray().size(), 0u);
    EXPECT_EQ(first.Get(board + "&previous=true")["top_10"].AsArray().at(0)["user_id"]["_id"],
              first.userId);
    EXPECT_EQ(first.Get("v1/user/potwinnings?type=vrd")["myPotWiningsCount"], 1);
}

TEST_F(Matches, AMatchBegunBeforeATournamentEndsCountsWhenItIsReportedAfter) {
    const ApiClient late = Member(), early = Member();
    const int points = Points(late);
    const std::string pot = OngoingPot(late, "Daily Dash");
    PlayBot(early, pot, Scoring(4, false));
    Advance(14h + 54min);  // 23:57, three minutes before the day's edition ends.

    // The ticket is given before midnight and the score comes in after it. What decides whether
    // the match counts is when it began.
    const Json ticket = Authorise(late, {{"pot_id", pot}, {"is_bot", "1"}}).Ok();
    Advance(kMatchTime);
    EXPECT_EQ(late.Upload(pot, ticket, Scoring(30, true))["userScoreData"]["points"], 80);
    const Json own = late.Get("v2/users/" + late.userId + "/pots/" + pot + "/stats").Ok();
    EXPECT_EQ(own["userPosition"], 1);
    EXPECT_EQ(own["userPoints"]["points"], 80);

    // Paid once the longest match begun before the end is in, and only then.
    EXPECT_EQ(Points(late), points);
    // By now no match begun before the end can still be under way, so the standing is final and
    // the prizes go out.
    Advance(30min);
    EXPECT_EQ(Points(late), points + 30'000);
    EXPECT_EQ(Points(early), points + 15'000);
}

TEST_F(Matches, OfEqualPointsTheEarlierRanksHigher) {
    const ApiClient players[] = {Guest(), Guest(), Guest()};
    for (const ApiClient& player : players) {
        PlayBot(player, kStadium, Innings(true));
        // Sets the players' results clearly apart in time, since time is all that decides between
        // them.
        Advance(1s);
    }
    const Json rows = players[0].Get("v2/nonvrd/user/leaderboard/all?limit=100&page=1")["top_10"];
    // The text :userId is sent as it stands. All three players use the same path and each gets
    // their own place, so the server goes by who is signed in.
    const std::string place = "v2/nonvrd/user/:userId/leaderboard/stats";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.AsArray().at(i)["user_id"]["_id"], players[i].userId);
        EXPECT_EQ(players[i].Get(place)["userPosition"], i + 1);
    }
    // A guest who has played nothing has no place, which is reported as 0 and not as the last
    // rank.
    EXPECT_EQ(Guest().Get(place)["userPosition"], 0);
}

}  // namespace
