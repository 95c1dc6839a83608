// The server or the game is killed outright. What is expected holds whatever the moment.
// ORVANTA_KILLS sets the number of kills in each test, for a longer run by hand.

#include "client.h"
#include "drive/driver/bot_match.h"
#include "search_test.h"

namespace game {
namespace {

int Kills() {
    const char* wanted = std::getenv("ORVANTA_KILLS");
    return wanted ? std::stoi(wanted) : 2;
}

/// Shares of a span from 0 to 1, one at random in each of `Kills()` equal stretches.
std::vector<float> Moments() {
    RandomGenerator chance(Kills());
    std::vector<float> moments;
    for (int kill = 0; kill < Kills(); ++kill)
        moments.push_back((kill + chance.Range(0.0f, 1.0f)) / Kills());
    return moments;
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
};

TEST_F(KilledServerTest, InAMatchTheGameSaysSoAndTheStakeComesBack) {
    // An over in which every ball is left takes longer.
    constexpr float kMatchSeconds = 75;
    for (const float moment : Moments()) {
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
    for (const float moment : Moments()) {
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

}  // namespace
}  // namespace game
