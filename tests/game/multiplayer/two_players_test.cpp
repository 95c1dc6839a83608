// Two driver programs play each other through the server program.

#include <fcntl.h>

#include <fmt/format.h>

#include "bad_line.h"
#include "engine/core/text.h"
#include "online_test.h"
#include "support/client.h"

namespace game {
namespace {

/// What a result screen says.
struct Verdict {
    // Victory and defeat are read separately, so that a screen with both words, or neither, can be
    // told from a proper result.
    explicit Verdict(const std::vector<std::string>& texts)
        : won(std::ranges::count(texts, "VICTORY") == 1),
          lost(std::ranges::count(texts, "DEFEAT") == 1) {
        // Each side is a name and then a score.
        const size_t versus = std::ranges::find(texts, "VS") - texts.begin();
        // For the texts ANN, 36, VS, BOB, 31 the index is 2, so the own score is at 1 and the
        // other at 4. If VS is absent the index equals the size, and the constructor throws
        // instead of reading past the end.
        own = std::stoi(texts.at(versus - 1));
        other = std::stoi(texts.at(versus + 2));
    }

    bool won, lost;
    int own, other;
};

// These pieces of script are joined into longer ones. Those that end in a line break can be
// followed by another; kToStadiums and kPlay have none and must come last.
constexpr auto kToStadiums = "tap FreeSide/Play\nwait control Enter\nwait 2";
constexpr auto kToDuels = "scene OneVsOne\nwait control \"Create\"\nwait 2\n";
constexpr auto kEnterStadium = "speed 1\ntap marina-maidan/Enter\n";
// The speed goes up only once the match scene is there, so the search for an opponent runs at the
// slower pace set before it.
constexpr auto kStart = "wait scene GameScene 120\nspeed 12\n";
constexpr auto kPlay = "bat all\nwait control Stage/Buttons/Home 600\nwait 2";

class TwoPlayersTest : public OnlineTest {
protected:
    // A stadium's search waits for a person as long as a test can take: else the player who comes
    // first would meet a bot whenever the other is held up.
    TwoPlayersTest()
        : OnlineTest([](json::Value& pots) {
              // The altered defaults are put back with Set, so the change reaches the pots even if
              // the value read from them is a copy.
              json::Value defaults = pots["defaults"];
              defaults.Set("bot_timing", 24 * 60 * 60);
              pots.Set("defaults", defaults);
          }) {}

    void SetUp() override {
        const std::string settle = TestsFolder() / "flows/steps/settle_home.drive";
        Both(fmt::format("wait scene MainScene_NFTMode 60\ninclude \"{}\"", settle));
    }

    // Both programs are started before either is waited for. Finishing Ann's first would leave her
    // searching for an opponent who has not set out.
    void Both(const std::string& script) const {
        for (const Client* client : {&annsGame, &bobsGame}) client->Start(script);
        for (const Client* client : {&annsGame, &bobsGame}) client->Finish();
    }

    /// Waits for both result screens, and tells whether Ann won.
    bool AnnWinsAgreedMatch() const {
        // Both programs must already be running their scripts to the result screen.
        const Verdict anns(annsGame.Finish()), bobs(bobsGame.Finish());
        EXPECT_EQ(anns.own, bobs.other);
        EXPECT_EQ(anns.other, bobs.own);
        // Level scores would have to show as Ann's defeat and Bob's victory, as exactly one side
        // may win.
        EXPECT_EQ(anns.won, anns.own > anns.other);
        EXPECT_NE(anns.won, anns.lost);
        EXPECT_EQ(anns.won, bobs.lost);
        EXPECT_EQ(anns.lost, bobs.won);
        return anns.won;
    }

    void PlayStadiumMatch(int bobsDelayMs) {
        const int annsCoins = ann.Coins(), bobsCoins = bob.Coins();
        Both(kToStadiums);
        // The delay is set after the menus and before the search, so it acts on the meeting and
        // the match alone.
        bobsLine.delayMs = bobsDelayMs;
        for (const Client* client : {&annsGame, &bobsGame})
            client->Start(std::string(kEnterStadium) + kStart + kPlay);
        // The winner ends one fee up and the loser one fee down. A fee charged twice or a prize
        // paid twice would upset one of the two balances.
        const int annsGain = AnnWinsAgreedMatch() ? kStadiumFee : -kStadiumFee;
        EXPECT_EQ(ann.Coins(), annsCoins + annsGain);
        EXPECT_EQ(bob.Coins(), bobsCoins - annsGain);
    }

    /// Sets both lines to make the matches whole before any connection.
    BadLine& Line(BadLine& line) const {
        line.beforeUpload = PlayedInFull();
        return line;
    }

    // The order of these members matters: each line is built from the server's address, and each
    // game from its account's folder and its line's address, so accounts and lines must come
    // before the games.
    Account ann = NewAccount("ann"), bob = NewAccount("bob");
    BadLine annsLine{server.url}, bobsLine{server.url};
    Client annsGame{ann.folder, Line(annsLine).url, 1}, bobsGame{bob.folder, Line(bobsLine).url, 2};
};

TEST_F(TwoPlayersTest, InAStadiumBothSeeOneResultAndEachIsChargedAndPaidOnce) {
    PlayStadiumMatch(0);
}

TEST_F(TwoPlayersTest, TheSameHoldsOverASlowAndJitteryLine) {
    // 300 to 600 ms there and back.
    PlayStadiumMatch(150);
}

TEST_F(TwoPlayersTest, APrivateRoomIsJoinedByItsCodeAndPlayedForTheHostsStake) {
    // Ann's points serve as the starting balance for both players, which holds as long as new
    // accounts begin alike.
    const int points = ann.Points();
    Both(kToDuels);
    annsGame.Start(
        "tap \"Create\"\ntap Fixed/Stake2\ntap \"Create room\"\nwait node RoomCode\nwait 1");
    const std::vector<std::string> texts = annsGame.Finish();
    // The code is the text right after its caption. If the caption is not on the screen, at()
    // throws and the test ends here.
    const std::string code =
        texts.at(std::ranges::find(texts, "GIVE YOUR FRIEND THIS CODE") - texts.begin() + 1);

    annsGame.Start(std::string("speed 4\n") + kStart + kPlay);
    // Bob types the code in lower case, so it has to be accepted whatever its case, and he joins
    // only after seeing the host's stake.
    bobsGame.Start(fmt::format(
        "speed 4\ntap PrivateCard(Clone)/Join\ntap JoinRoom/Code\ntype \"{}\"\ntap \"Find room\"\n"
        "wait text \"2 OVERS MATCH FOR $2\"\nwait 1\ntap \"JOIN\"\n{}{}",
        text::Lower(code), kStart, kPlay));
    const bool annWon = AnnWinsAgreedMatch();
    // The prize is both stakes less five percent. With a stake of 100 it is 190, so the winner
    // gains 90 and the loser is down 100. Multiplying before dividing keeps the integer arithmetic
    // from dropping the fraction.
    constexpr int kStake = 2 * kPointsInDollar, kPrize = 2 * kStake * 95 / 100;
    EXPECT_EQ((annWon ? ann : bob).Points(), points - kStake + kPrize);
    EXPECT_EQ((annWon ? bob : ann).Points(), points - kStake);
}

TEST_F(TwoPlayersTest, AKilledOpponentGivesTheDefaultWin) {
    const int annsCoins = ann.Coins(), bobsCoins = bob.Coins();
    Both(kToStadiums);
    Both(std::string(kEnterStadium) + kStart + "bat 2");
    // Both have batted two balls by now, so Bob is lost from a match under way and not from the
    // search.
    bobsGame.Kill();
    annsGame.Start("wait text \"You win by default\" 900\nwait 2");
    const std::vector<std::string> popup = annsGame.Finish();
    // The notice about waiting must have gone when the default win is announced.
    EXPECT_EQ(std::ranges::count(popup, "WAITING FOR OPPONENT TO FINISH PLAYING..."), 0);
    annsGame.Start("tap \"OKAY\"\nwait control Stage/Buttons/Home 300\nwait 2");
    EXPECT_TRUE(Verdict(annsGame.Finish()).won);
    // A default win moves the same coins as one played out, and the player who dropped out does
    // not get his fee back.
    EXPECT_EQ(ann.Coins(), annsCoins + kStadiumFee);
    EXPECT_EQ(bob.Coins(), bobsCoins - kStadiumFee);
}

}  // namespace
}  // namespace game
