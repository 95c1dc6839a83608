// The server or the game is killed outright. What is expected holds whatever the moment.
// ORVANTA_KILLS sets the number of kills in each test, for a longer run by hand.

#include "drive/driver/bot_match.h"
#include "search_test.h"
#include "server/store/store.h"
#include "support/client.h"
#include "support/kill_moments.h"

namespace game {
namespace {

/// Kills in each test, unless ORVANTA_KILLS sets another number.
const int kKills = Kills(2);

/// Coins and gems, and the one purchase that the tests make of them: a pouch of coins.
struct Wallet {
    int coins = 0, gems = 0;

    Wallet Bought() const { return {coins + 300, gems - 15}; }
    bool operator==(const Wallet&) const = default;
    friend void PrintTo(const Wallet& wallet, std::ostream* out) {
        *out << wallet.coins << " coins and " << wallet.gems << " gems";
    }
};

/// The pouch's button shows its price.
constexpr auto kOpenPouch = "tap \"Shop\"\ntap CoinsTab\nwait control \"15\"\n";
constexpr auto kBuyPouch = "tap \"15\"";
/// Real time from the tap past the server's answer. The game's clock stands still while a request
/// is in flight, so the kill comes from the wall clock.
constexpr std::chrono::milliseconds kPurchaseTime{120};

void SleepFor(float share, std::chrono::milliseconds span) {
    std::this_thread::sleep_for(std::chrono::duration<float, std::milli>(share * span.count()));
}

class KilledServerTest : public SearchTest {
protected:
    void StartServerAgain() {
        server.Start();
        line.LeadTo(user.api.serverUrl = server.url);
    }

    static bool CanPress(const std::string& name, bool byText = true) {
        return drive::sight::ControlName{name, byText}.Find().has_value();
    }

    /// Agrees to whatever the game offers until the player is at home.
    void FindWayHome() {
        for (int second = 0; second < 600; ++second) {
            if (CanPress("Sides/Free", false)) return;
            for (const char* way :
                 {"\"RETRY\"", "\"OKAY\"", "\"OK\"", "\"HOME\"", "Buttons/Home", "TopBar/Back"})
                Drive(fmt::format("tap if {}", way));
            // Attempts to get back into the room are timed by the wall clock.
            Drive("speed 20\nwait 1\nspeed 0");
        }
        FAIL() << "no way home: " << drive::sight::Summary();
    }

    Wallet Held() const {
        const Json wallet = user.User()["nonVrdWallet"];
        return {wallet["coins"].AsInt(), wallet["gems"].AsInt()};
    }
};

TEST_F(KilledServerTest, InAMatchTheGameSaysSoAndTheStakeComesBack) {
    // An over in which every ball is left takes longer.
    constexpr float kMatchSeconds = 75;
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        const int coins = user.Coins();
        drive::EnterBotMatch(Game(), "Marina Maidan", 1);
        RunFor(moment * kMatchSeconds);
        server.Kill();
        const bool told = RunUntil([] { return Shows("connection"); }, 300);
        EXPECT_TRUE(told) << drive::sight::Summary();

        StartServerAgain();
        ASSERT_NO_FATAL_FAILURE(FindWayHome());
        EXPECT_EQ(user.Coins(), coins);
    }
}

TEST_F(KilledServerTest, WithTheStoreOpenTheGameSaysSoAndChargesAtMostOnce) {
    // Enough gems for a pouch at every moment, and never 15 on the counter, which would pass for
    // the pouch's button. The server reads them when it starts.
    Quit();
    server.Kill();
    {
        server::Database database(scratch.path / "server" / "server.sqlite");
        server::Store store(database);
        store.FindAccount(user.api.userId)->gems = 1000 + 15 * kKills;
        store.Commit();
    }
    StartServerAgain();
    Drive("wait scene MainScene_NFTMode 60");
    DriveFile("steps/settle_home.drive");
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        const Wallet before = Held();
        Drive(kOpenPouch);
        std::jthread killer([&] {
            SleepFor(moment, kPurchaseTime);
            server.Kill();
        });
        Drive(kBuyPouch);
        killer.join();
        // A purchase that was answered in time is put away; the next meets the dead server.
        Drive("wait 3\ntap if Reward/Done\nwait 1\ntap if Reward/Done\nwait 1\ntap if \"15\"");
        const bool told = RunUntil([] { return Shows("connection"); }, 300);
        EXPECT_TRUE(told) << drive::sight::Summary();
        // No answer is no refusal: it says nothing of gems.
        EXPECT_FALSE(Shows("GET MORE"));

        StartServerAgain();
        ASSERT_NO_FATAL_FAILURE(FindWayHome());
        const Wallet after = Held();
        EXPECT_TRUE(after == before || after == before.Bought()) << testing::PrintToString(after);
    }
}

/// The World Cup has both a purchase and a save: the entry fee, and the progress file.
class KilledInWorldCupTest : public OnlineTest {
protected:
    static constexpr auto kEnter = "tap \"Enter\"\nwait control NextMatch/Play\n";

    /// Starts a new tournament unless the saved one can be continued; tells which.
    bool OpenWorldCup(const Client& game) {
        const std::string settle = TestsFolder() / "flows/steps/settle_home.drive";
        game.Start(
            fmt::format("wait scene MainScene_NFTMode 60\ninclude \"{}\"\n"
                        "tap \"World Cup\"\nwait scene WorldCup\nwait 3",
                        settle));
        const std::vector<std::string> texts = game.Finish();
        const bool saved =
            std::ranges::any_of(texts, [](auto& text) { return text.starts_with("CONTINUE"); });
        game.Start(saved ? "" : "tap \"New tournament\"\ntap \"Australia\"\nwait 1");
        game.Finish();
        return saved;
    }

    /// Has a new player enter and calls `cutShort`; after the next start the run must be paid once.
    void EnterAcrossAKill(const std::function<void(const Client&)>& cutShort) {
        const Account player = NewAccount(fmt::format("player{}", ++players));
        const int coins = player.Coins();
        const int fee = player.api.Get("v2/nonvrd/user/leagues/list")["entryFee"].AsInt();
        {
            const Client game(player.folder, server.url, players);
            ASSERT_FALSE(OpenWorldCup(game));
            cutShort(game);
        }
        const Client game(player.folder, server.url, players);
        game.Start(OpenWorldCup(game) ? "tap \"Continue\"\nwait control NextMatch/Play" : kEnter);
        game.Finish();
        EXPECT_EQ(player.Coins(), coins - fee);
    }

    int players = 0;
};

TEST_F(KilledInWorldCupTest, AKilledGameComesBackToARunThatIsPaidOnce) {
    // The answer to the payment is read a second later; then the run is saved, and sent.
    constexpr float kEntrySeconds = 2.5f;
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        EnterAcrossAKill([&](const Client& game) {
            game.Start(fmt::format("tap \"Enter\"\nwait {}", moment * kEntrySeconds));
            game.Finish();
            // So that the kill finds it at work, and not between two frames.
            game.Start("wait 5");
            game.Kill();
        });
    }
}

/// The game on its embedded server: both die at once, and start again on the same folder.
class KilledWithItsServerTest : public testing::Test {
protected:
    void SetUp() override {
        Play(Include("log_in.drive") + "account matches 2\naccount gems 1000\nrestart\n");
    }

    static std::string Include(std::string_view step) {
        return fmt::format("include \"{}\"\n", (TestsFolder() / "flows/steps" / step).string());
    }

    /// Starts the game, plays the script to its end, and quits.
    void Play(const std::string& script) {
        const Client game(folder.path, "", ++starts);
        game.Start(script);
        game.Finish();
    }

    /// Starts the game at home, plays the script, then kills it after that share of `span` of what
    /// follows.
    void KillIn(const std::string& script, const std::string& then, float share,
                std::chrono::milliseconds span) {
        const Client game(folder.path, "", ++starts);
        game.Start(Include("return_home.drive") + script);
        game.Finish();
        // With more to do, so that the kill finds it at work, and not between two frames.
        game.Start(then + "\nwait 5");
        SleepFor(share, span);
        game.Kill();
    }

    /// Starts it again, sees that its wallet is the server's, and tells what the server holds.
    Wallet Restarted() {
        Play(Include("return_home.drive") + "wallet");
        server::Database database(folder.path / "server" / "server.sqlite");
        server::Store store(database);
        const server::Account* account = store.NewestAccount();
        return {account->coins, account->gems};
    }

    TemporaryFolder folder;
    int starts = 0;
};

// Quitting a match is a loss, and the embedded server can't tell a kill from a quit: the stake is
// paid once, as it would be for a quit.
TEST_F(KilledWithItsServerTest, InAMatchTheStakeIsPaidOnce) {
    constexpr int kStake = 50;
    // An over in which every ball is left takes longer.
    constexpr float kMatchSeconds = 75;
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        const Wallet before = Restarted();
        KillIn(
            fmt::format("match \"Marina Maidan\"\nwait control \"Ready\"\ntap \"Ready\"\nwait {}",
                        moment * kMatchSeconds),
            "", 0, {});
        EXPECT_EQ(Restarted(), (Wallet{before.coins - kStake, before.gems}));
    }
}

TEST_F(KilledWithItsServerTest, InAPurchaseThePlayerPaysOnceOrNotAtAll) {
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        const Wallet before = Restarted();
        KillIn(kOpenPouch, kBuyPouch, moment, kPurchaseTime);
        const Wallet after = Restarted();
        EXPECT_TRUE(after == before || after == before.Bought()) << testing::PrintToString(after);
    }
}

}  // namespace
}  // namespace game
