/*
 * Runs a server on a folder, stops, kills or starves it, and checks through the REST API and the
 * database itself what is still there afterwards. The restart tests keep the server in a process
 * of its own on a temporary folder, so the next process on that folder knows only what reached the
 * disk. Their clients outlive the processes and must be handed the new URL after a restart. Scores
 * are uploaded only after the game has been backdated, since one that comes too soon for its match
 * isn't taken. The tests on game data alter a private copy of it before they start a server.
 */
#include <thread>

#include "engine/core/damaged_content.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "server/rules/rulebook.h"
#include "server/server_test.h"
#include "server/store/checkpointer.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/backdated_game.h"
#include "support/server_process.h"

namespace {

namespace fs = std::filesystem;
using Storage = ServerTest;

// The process is replaced twice per match, before the score and after it, so both the ticket and
// the result have to come back from disk.
TEST_F(Storage, AKilledServerHasLostNothingThatItAnswered) {
    const TemporaryFolder data;
    std::optional<ServerProcess> process(data.path);
    ApiClient guest = ApiClient::Guest(process->url, "phone");
    for (int match = 1; match <= 3; ++match) {
        const Json ticket = Authorise(guest, {{"pot_id", kStadium}, {"is_bot", "1"}}).Ok();
        process.reset();
        BackDateGame(data.path, ticket["game_id"].AsString(), kMatchTime);
        guest.serverUrl = process.emplace(data.path).url;
        const Json result = guest.Upload(kStadium, ticket, Innings(true)).Ok();
        // Calling emplace on an optional that holds a process destroys that one first, so two
        // servers never share the folder.
        guest.serverUrl = process.emplace(data.path).url;

        // The process that gave the first answer is gone, so an equal one must come from the
        // records. The balance then shows that the repeat wasn't paid: after the third match it is
        // 1000 plus three fees, not more.
        EXPECT_EQ(guest.Upload(kStadium, ticket, Innings(true)).Ok(), result);
        EXPECT_EQ(Coins(guest), 1000 + match * kStadiumFee);
    }
}

TEST_F(Storage, ADuelThatAStopCutShortIsVoidForBoth) {
    const TemporaryFolder data;
    std::optional<ServerProcess> process(data.path);
    ApiClient host = ApiClient::Guest(process->url, "host");
    ApiClient joiner = ApiClient::Guest(process->url, "joiner");
    const Json ticket = Authorise(host, {{"pot_id", kStadium}}).Ok();
    // Passing the host's game_id seats the joiner in the same game instead of opening another.
    // Ok() is called for its throw alone: the joiner's own ticket is dropped, and both players
    // upload with the host's below.
    Authorise(joiner, {{"pot_id", kStadium}, {"game_id", ticket["game_id"]}}).Ok();
    process.reset();
    BackDateGame(data.path, ticket["game_id"].AsString(), kMatchTime);
    host.serverUrl = joiner.serverUrl = process.emplace(data.path).url;

    // Both stakes went back at the start, so the winner has nothing to be paid from.
    EXPECT_EQ(host.Upload(kStadium, ticket, Innings(true))["userScoreData"]["win_status"], false);
    // Reply's operator[] throws on a refusal, so this also demands that the score of a void duel
    // is accepted and merely counts as no win.
    EXPECT_EQ(joiner.Upload(kStadium, ticket, Innings(false))["userScoreData"]["win_status"],
              false);
    EXPECT_EQ(Coins(host), 1000);
    EXPECT_EQ(Coins(joiner), 1000);
}

TEST_F(Storage, EveryGameThatAStopCutShortIsRefundedHoweverMany) {
    const TemporaryFolder data;
    std::optional<ServerProcess> process(data.path);
    ApiClient guest = ApiClient::Guest(process->url, "phone");
    const Json ticket = Authorise(guest, {{"pot_id", kStadium}, {"is_bot", "1"}}).Ok();
    process.reset();
    constexpr int kCopies = 4'300;  // More than there can be connections.
    {
        server::Database database(data.path / "server.sqlite");
        server::Store store(database);
        // Taken by value, so that the loop doesn't lean on an object inside the store while games
        // are being added to it.
        const server::Game played = *store.FindGame(ticket["game_id"].AsString());
        for (int copy = 0; copy < kCopies; ++copy) {
            server::Game game = played;
            // The same id with a number behind it stays unique: "abc" gives "abc0", "abc1" and so
            // on up to "abc4299".
            game.id += std::to_string(copy);
            store.AddGame(std::move(game));
        }
        // The copies are written here, and the block then closes the database before the next
        // server opens the file.
        store.Commit();
    }
    guest.serverUrl = process.emplace(data.path).url;
    // The guest paid for one game, and its refund brings the balance back to 1000. The 4'300
    // copies were never paid for, so each refund adds a whole fee on top. A single game missed at
    // the start would show as one fee too few.
    EXPECT_EQ(Coins(guest), 1000 + kCopies * kStadiumFee);
}

TEST_F(Storage, AKillAmidPurchasesAndSavesLeavesEachWholeOrUndone) {
    const TemporaryFolder data;
    ServerProcess process(data.path);
    // A fixed seed draws the same five delays in every run, though where a kill lands among the
    // requests still varies.
    engine::RandomGenerator chance(1);
    for (int round = 0; round < 5; ++round) {
        ApiClient guest = ApiClient::Guest(process.url, fmt::format("phone{}", round));
        const std::string enter = "v2/nonvrd/user/" +
                                  guest.Get("v2/nonvrd/user/leagues/list")["_id"].AsString() +
                                  "/cricketLeagues?type=ENTRY";
        const std::string save = "v2/nonvrd/user/" +
                                 guest.Get(enter)["leaguesDetails"]["_id"].AsString() +
                                 "/updateDetail";
        // Gives the saved value a known start that agrees with `saved` at 0, for a round whose
        // kill comes before the first save of the loop is answered.
        guest.Post(save, {{"leaguesData", "0"}}).Ok();
        const Json before = guest.Get("v1/user/find")["userdata"]["nonVrdWallet"];
        const Json pouch = guest.Get("v2/nonvrd/user/shop")["coins"].AsArray().at(0);

        int bought = 0, saved = 0;
        std::thread player([&] {
            try {
                // `saved` grows only once a save was answered, and the save sends the number it
                // will then have. If "4" was answered and the kill hits the sending of "5",
                // `saved` is 4 and the record may hold 4 or 5.
                for (;; ++saved) {
                    // A refused claim adds nothing and the loop goes on, while a lost connection
                    // throws and ends it.
                    bought += !guest.Get("v2/nonvrd/user/shop/coin-pouch/claim").error;
                    guest.Post(save, {{"leaguesData", std::to_string(saved + 1)}}).Ok();
                }
            } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
                // The server is gone, which is how the loop is meant to end.
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 20'000)));
        process.Kill();
        // Has to come after the kill, as only a failing request ends the loop, and before the
        // lines below: the thread writes `bought` and `saved` without a lock and reads the guest's
        // URL, which is about to change.
        player.join();
        process.Start();
        guest.serverUrl = process.url;

        // The one request that went unanswered may have been carried out.
        const Json after = guest.Get("v1/user/find")["userdata"]["nonVrdWallet"];
        // Counts purchases by the gems that are gone. At 10 gems a pouch, a drop of 30 means 3
        // paid, which fits 3 answered claims, or 2 and one whose reply was lost. The coins are
        // then held against this count, so gems taken without coins given, or the reverse, would
        // fail.
        const int paid =
            (before["gems"].AsInt() - after["gems"].AsInt()) / pouch["payableQuantity"].AsInt();
        EXPECT_THAT(paid, testing::AnyOf(bought, bought + 1));
        EXPECT_EQ(after["coins"].AsInt() - before["coins"].AsInt(),
                  paid * pouch["rewardQuantity"].AsInt());
        EXPECT_THAT(std::stoi(guest.Get("v2/nonvrd/user/leagues/list")["leaguesData"].AsString()),
                    testing::AnyOf(saved, saved + 1));
    }
}

TEST_F(Storage, TheLogIsCopiedIntoTheDatabaseFileWhileTheServerRuns) {
    // Until a checkpoint, the file holds only its first page and every write is in the log.
    const fs::path file = folder.path / "server.sqlite";
    Guest();
    // Within a few seconds, which the server's checkpoints take at most.
    Await([&] { return fs::file_size(file) > 4096; }, 10s);
}

TEST_F(Storage, ALongLogIsEmptiedOnceCopiedSoThatAStartHasNothingToRead) {
    const fs::path log = folder.path / "server.sqlite-wal";
    {
        // Closed at the end of the block while the server still has the database open. SQLite
        // copies and deletes the log when the last connection closes, which this one therefore
        // isn't.
        server::Database writer(folder.path / "server.sqlite");
        writer.RunScript("PRAGMA wal_autocheckpoint = 0");  // The server's thread copies it.
        // One page more than the limit, so this record alone makes the log a long one, whatever
        // else is in it.
        const std::string record((server::Checkpointer::kLongLogFrames + 1) * 4096, 'x');
        writer.Run("INSERT INTO records VALUES ('test', 'long', ?)", {record});
    }
    ASSERT_GT(fs::file_size(log), server::Checkpointer::kLongLogFrames * 4096u);
    // An ordinary checkpoint copies the log but leaves its file at full length, so a size of 0
    // shows that it was truncated too.
    Await([&] { return fs::file_size(log) == 0; }, 10s);
    EXPECT_GT(fs::file_size(folder.path / "server.sqlite"), 16u << 20);
}

TEST_F(Storage, CredentialsAreNotStoredAsTheyAre) {
    const ApiClient guest = ApiClient::Guest(server.Url(), "a-secret-device");
    std::string stored;
    // Takes in the log beside the database file, so a credential that no checkpoint has copied yet
    // would be found as well.
    for (const auto& file : fs::directory_iterator(folder.path)) {
        if (file.is_regular_file()) stored += engine::files::Read(file).value();
    }
    // Shows that the account is in what was read; without it the two searches below could come up
    // empty for want of data.
    EXPECT_NE(stored.find(guest.userId), stored.npos);
    EXPECT_EQ(stored.find(guest.Key()), stored.npos);
    EXPECT_EQ(stored.find("a-secret-device"), stored.npos);
}

TEST_F(Storage, ANewerSchemaIsLeftAlone) {
    const TemporaryFolder data;
    // The temporary closes the database at the end of this statement, before the server opens the
    // file. SQLite keeps user_version in the file itself, so it is there for the next connection.
    server::Database(data.path / "server.sqlite").RunScript("PRAGMA user_version = 99");
    EXPECT_THAT([&] { server::Server({.dataDir = data.path}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("version 99")));
}

// A byte turned inside a stored record leaves every page sound, and only reading the records as
// the server reads them finds it. A file that a start left before its tables holds nothing to read.
TEST_F(Storage, ARecordThatDoesNotReadAsWhatItIsIsDamageAndNamesItsRow) {
    const std::string account = "the record " + Guest().userId + " of accounts: ";
    server::Database database(folder.path / "server.sqlite");
    // A sound record that is found by its key, so that the check passes first and the last turn
    // below has a row to damage.
    database.Run("INSERT INTO records VALUES ('registration', 'a@example.com', '{}')");
    EXPECT_NO_THROW(server::CheckRecords(database));
    // The first turn makes {"a";1} of {"a":1}, by joining what stands before and after the first
    // colon with a semicolon. The third leaves valid JSON with text where a number belongs, so
    // only the row's name is expected of its message.
    const struct {
        const char* name;
        const char* turn;
        std::string says;
    } turns[] = {
        {"a key's colon",
         "UPDATE accounts SET record = substr(record, 1, instr(record, ':') - 1) || ';' || "
         "substr(record, instr(record, ':') + 1)",
         account + "not JSON"},
        {"the first character", "UPDATE accounts SET record = 'z' || substr(record, 2)",
         account + "not JSON"},
        {"a number turned to text", "UPDATE accounts SET record = json_set(record, '$.coins', 'x')",
         account},
        {"a record looked up by its key", "UPDATE records SET record = '{\"nickName\";1}'",
         "the record registration a@example.com of records: not JSON"},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        // Never committed, so the turn is rolled back when the pass ends and the next one starts
        // from sound records. The check after the loop would fail if a turn had stayed.
        const server::Database::Transaction undone(database);
        database.Run(turn.turn);
        EXPECT_THAT([&] { server::CheckRecords(database); },
                    testing::ThrowsMessage<server::DamagedDatabase>(HasSubstr(turn.says)));
    }
    EXPECT_NO_THROW(server::CheckRecords(database));

    const TemporaryFolder bare;
    server::Database tableless(bare.path / "server.sqlite");
    EXPECT_NO_THROW(server::CheckRecords(tableless));
}

TEST_F(Storage, EveryPictureThatTheApiNamesIsServed) {
    const ApiClient member = Member();
    std::string replies;
    for (const char* path :
         {"v1/user/find", "v1/user/getpots", "v1/user/home", "v1/user/check/myteam/quick-duel",
          "v2/nonvrd/user/shop", "v2/nonvrd/spinwheel/list", "v2/nonvrd/user/dailyObjectives"}) {
        replies += member.Get(path).Ok().Dump();
    }
    // The pattern can't cross a quote, so a match stays within one JSON string and ends at its
    // picture.
    const std::regex picture(R"(http:[^"]+\.png)");
    std::set<std::string> urls(std::sregex_token_iterator(replies.begin(), replies.end(), picture),
                               {});
    // Guards against a pattern that no longer matches, with which the loop below would have next
    // to nothing to fetch.
    EXPECT_GT(urls.size(), 20u);
    // Adds the picture of every card in the rulebook, whether or not a reply happened to name it.
    for (const auto& card : server::Rulebook::Load(engine::paths::Content() / "data").cards) {
        urls.insert(server.Url() + "/images/cards/" + card.unique_id + ".png");
    }
    for (const std::string& url : urls)
        EXPECT_EQ(platform::HttpClient::SendBlocking({.url = url}).status, 200) << url;
}

/// A content folder of its own, with a copy of the game data.
// A disk with no room left: what cannot be kept is refused in words of its own, the game that
// embeds the server is told, and what was kept before stays.
TEST(FullDisk, ARequestThatCannotBeKeptIsRefusedInWordsAndWhatWasKeptStays) {
    const TemporaryFolder data;
    const auto kept = [](const ApiClient& client) {
        const Json user = client.Get("v1/user/find")["userdata"];
        return user["_id"].Dump() + user["nickName"].Dump() + user["nonVrdWallet"].Dump();
    };
    // This server runs without the limit and ends with the lambda, so the second one opens the
    // folder alone and finds one account in it.
    const std::string before = [&] {
        const server::Server server({.dataDir = data.path});
        return kept(ApiClient::Guest(server.Url(), "device-kept"));
    }();
    // Declared before the server, whose callback refers to it, so that it is destroyed after it.
    // Atomic, since the callback may come from another thread.
    std::atomic<int> told = 0;
    const server::Server server(
        {.dataDir = data.path, .onFullDisk = [&] { ++told; }, .databaseCannotGrowForTests = true});
    ApiClient::Reply reply;
    // Some guests may still fit into the room the file already has, so the first refusal ends the
    // loop, whenever it comes. If none came, the last reply would be a success and fail the check
    // below.
    for (int guest = 0; guest < 400; ++guest) {
        reply = ApiClient{.serverUrl = server.Url()}.Post(
            "v1/guest/login", {{"device_id", fmt::format("device-{}", guest)}});
        if (reply.error) break;
    }
    EXPECT_THAT(reply, IsRefusedWith("its disk is full"));
    EXPECT_GE(told, 1);
    EXPECT_EQ(kept(ApiClient::Guest(server.Url(), "device-kept")), before);
}

class Content : public testing::Test {
protected:
    Content() { fs::copy(engine::paths::Content() / "data", content.path / "data"); }

    // `from` is a regular expression, so a dot meant as a dot needs escaping, and each match in
    // the file is replaced. Without a match the file keeps its content and nothing is reported.
    // Call it before the server is started.
    void Change(const char* file, const char* from, const char* to) const {
        const fs::path path = content.path / "data" / file;
        engine::files::Write(
            path, std::regex_replace(engine::files::Read(path).value(), std::regex(from), to));
    }

    server::ServerOptions Options() const {
        return {.dataDir = data.path, .contentDir = content.path};
    }

    TemporaryFolder content, data;
};

TEST_F(Content, OnlyFilesBelowServedAreServed) {
    engine::files::Write(content.path / "served/images/cards/a.png", "picture");
    const server::Server server(Options());
    const auto get = [&](const char* path) {
        return platform::HttpClient::SendBlocking({.url = server.Url() + path});
    };
    EXPECT_EQ(get("/images/cards/a.png").body, "picture");
    EXPECT_EQ(get("/images/cards/a.pngx256").Header("Content-Type"), "image/png");
    // In turn a folder, a missing file, a climb out, an absolute path and a name with a zero byte
    // behind it. With %2f read as a slash, the third goes from served/images up two levels and
    // into the content folder's data.
    for (const char* path : {"/images/cards", "/images/b.png", "/images/..%2f..%2fdata/pots.json",
                             "/%2fetc/passwd", "/images/cards/a.png%00"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(Content, AnOutdatedClientIsToldToUpdate) {
    Change("config.json", "1\\.0\\.0", "1.10.0");
    Change("config.json", R"("forceUpdate": false)", R"("forceUpdate": true)");
    const server::Server server(Options());
    const ApiClient client{.serverUrl = server.Url()};
    const auto ask = [&](const char* version) {
        return client.Send(
            {.url = server.Url() + "/api/v1/home/", .headers = {{"Version", version}}});
    };
    // The parts compare as numbers: 9 is below 10, though as text "1.9.5" would sort after
    // "1.10.0". The version with two parts, "1.10", is accepted as being 1.10.0.
    EXPECT_EQ(ask("1.9.5").status, 428);
    EXPECT_EQ(ask("1.9.5").payload["version"], "1.10.0");
    EXPECT_EQ(ask("1.10").status, 200);
}

TEST_F(Content, AMistakeInTheGameDataStopsTheStart) {
    Change("economy.json", "BW-RK-2", "BW-XX-2");
    // The braces make this an expression. In parentheses the statement would declare a function
    // called Options and start nothing.
    EXPECT_THAT([&] { server::Server{Options()}; },
                testing::ThrowsMessage<engine::DamagedContent>(HasSubstr("BW-XX-2")));
    // A file cut short is named, for the game to tell the player which of its files is damaged.
    const fs::path cards = content.path / "data/cards.json";
    // The altered economy.json is still in place, so the cut file has to be reported ahead of it.
    engine::files::Write(cards, engine::files::Read(cards).value().substr(0, 999));
    try {
        const server::Server started{Options()};
        ADD_FAILURE() << "a cut file was read";
    } catch (const engine::DamagedContent& damaged) {
        EXPECT_EQ(damaged.file, "data/cards.json");
    }
}

TEST(GameData, FitsWhatTheMatchExpects) {
    const auto rules = server::Rulebook::Load(engine::paths::Content() / "data");
    for (const char* table : {"strokeOutputData", "loftOutputData"}) {
        for (const Json& row : rules.outcomes[table].AsArray()) {
            double sum = 0;
            for (const Json& odds : row["probabilityMatrix"].AsArray())
                sum += odds["probability"].AsDouble();
            // Compared exactly, which whole numbers in a double allow; fractions would have to add
            // up without a rounding error.
            EXPECT_EQ(sum, 100) << table;
        }
    }
    std::set<std::string> ids;
    for (const server::MasterCard& card : rules.cards) {
        EXPECT_TRUE(ids.insert(card.id).second) << card.id;
        EXPECT_LE(card.id.size(), 3u);
        // The two sides must differ: a bowler has no batting skill above 0, and any other card has
        // some.
        EXPECT_NE(card.IsBowler(), card.record["battingskill"].AsInt() > 0) << card.name;
        // 15 is the last level: from 14 there is a next upgrade, from 15 there is none.
        EXPECT_TRUE(rules.NextUpgrade(card, 14) && !rules.NextUpgrade(card, 15)) << card.name;
    }
    EXPECT_THAT(ids, testing::IsSupersetOf({"11", "15"})) << "the practice opponents";
}

}  // namespace
