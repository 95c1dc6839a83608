// The classic game is killed outright in a purchase, a squad edit, a cup's unlock, a quick match's
// fee and a spin of the wheel. It starts again on the same folder, and holds what it held before,
// or all that the step changed: never a payment without what it paid for, nor a prize twice.
// ORVANTA_KILLS sets the number of kills in each test, for a longer run by hand.

#include <algorithm>
#include <thread>

#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/quick_match/quick_match_manager.h"
#include "game/legacy/spin_wheel/spin_odds.h"
#include "game/legacy/tournaments/tournament_unlocks.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/client.h"
#include "support/kill_moments.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

/// Kills in each test, unless ORVANTA_KILLS sets another number.
const int kKills = Kills(3);

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

/// From a fresh folder to the home of the classic game, as a new guest, past the wheel and the
/// greeting of a first visit unless they are wanted.
constexpr auto kFirstStart = R"(classic
wait scene AuthenticationScene
wait control Login/Guest
tap Login/Guest
wait control "ACCEPT"
tap "ACCEPT"
wait scene SceneTitleSplash 60
tap Play
wait scene SceneHome
wait control SpinPanel/Frame/Side/FreeSpin
)";
constexpr auto kPastTheGreeting = R"(tap SpinPanel/Frame/Side/Close
wait control PanelPopup/Frame/Buttons/Ok
tap PanelPopup/Frame/Buttons/Ok
wait control Tiles/QuickMatch
wait 1
)";
/// From a restart with the guest signed in.
constexpr auto kStartAgain = R"(classic
wait scene SceneTitleSplash 60
tap Play
wait scene SceneHome
wait 2
tap if SpinPanel/Frame/Side/Close
wait 0.5
tap if PanelPopup/Frame/Buttons/Ok
wait control Tiles/QuickMatch
)";
/// From a restart, while the wheel still has its spin: it opens by itself.
constexpr auto kStartAtTheWheel = R"(classic
wait scene SceneTitleSplash 60
tap Play
wait scene SceneHome
wait control SpinPanel/Frame/Side/FreeSpin
wait 1
)";
/// Through the quick match's set-up to its grounds, an international side needing no fee.
constexpr auto kToTheGrounds = R"(tap Tiles/QuickMatch
wait scene SceneTeamSel_QuickMatch
wait text "QUICK MATCH"
wait 1
tap NextButton
wait text "MATCH SETTINGS"
tap MatchSettingNextButton
wait scene SceneStadiumSelection
wait text "SELECT STADIUM"
wait 1
)";
constexpr auto kToTheSquad = R"(tap StadiumPanel/Next
wait scene SceneLoadingSquad
wait text "PLAYING XI"
wait 1
)";

/// Real time, at the game's own pace, from the tap that stores a step past the settings' next save,
/// which comes twice a second.
constexpr std::chrono::milliseconds kStepTime{700};

/// What the classic game keeps between runs.
struct Held {
    int coins = 0, tokens = 0, spins = 0;
    std::vector<std::string> stadiums, cups;
    /// The flags that go with the cups' list.
    bool metroFlag = false;
    /// A quick match's fee, paid for the next match.
    bool feePaid = false;
};

class KilledClassicTest : public testing::Test {
protected:
    /// Starts the game on the folder, plays the script to its end, and kills it there. The texts
    /// on the screen at the end, in capitals.
    std::vector<std::string> Play(const std::string& script) {
        const Client game(folder->path, "", ++starts);
        game.Start(script);
        return game.Finish();
    }

    /// Starts the game, plays the script, then kills it after that share of `span` of what follows,
    /// at the game's own pace, from `from` on. The game has run a second first: one that stood
    /// still saves its settings at the first frame after, with the step.
    void KillIn(const std::string& script, const std::string& then, float share,
                std::chrono::milliseconds span, std::chrono::milliseconds from = {}) {
        const Client game(folder->path, "", ++starts);
        game.Start(script);
        game.Finish();
        game.Start("speed 1\nwait 1\n" + then + "\nwait 5");
        std::this_thread::sleep_for(std::chrono::seconds(1) + from +
                                    std::chrono::duration<float, std::milli>(share * span.count()));
        game.Kill();
    }

    /// What the folder holds, as the game reads it.
    Held Stored() const {
        platform::DataFiles::Open(folder->path);
        platform::Prefs::Load();
        Held held{.coins = MyXMLPrefs::GetPrefsCoins(),
                  .tokens = MyXMLPrefs::GetPrefsTokens(),
                  .spins = platform::Prefs::GetInt(SpinOdds::kSpinCountKey),
                  .stadiums = prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey),
                  .cups = TournamentUnlocks::Slots(),
                  .metroFlag = platform::Prefs::GetInt("S_PREFS_MPL_UNLOCKED") == 1,
                  .feePaid = platform::Prefs::GetInt(QuickMatchManager::kFeeKey) == 1};
        std::erase(held.stadiums, "");
        std::erase(held.cups, "");
        platform::DataFiles::Open({});
        return held;
    }

    /// Starts again at home, where the wallet must show what is stored; tells what that is.
    Held Restarted() {
        const std::vector<std::string> texts = Play(kStartAgain);
        const Held held = Stored();
        EXPECT_TRUE(Has(texts, std::to_string(held.coins))) << held.coins << " coins are not shown";
        return held;
    }

    /// A new folder, with the guest at home.
    void FirstStart(const std::string& then = kPastTheGreeting) {
        folder.emplace();
        Play(kFirstStart + then);
    }

    std::optional<TemporaryFolder> folder;
    int starts = 0;
};

TEST_F(KilledClassicTest, ASpinIsGivenOnceAndPaysOnce) {
    // The wheel turns for about four seconds, and the prize comes as it stops. Each moment kills
    // one spin as it turns, and another about its prize.
    constexpr std::chrono::milliseconds kSpinTime{4500}, kPrizeFrom{3900}, kPrizeTime{900};
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        for (const bool turning : {true, false}) {
            SCOPED_TRACE(turning ? "as it turns" : "about its prize");
            FirstStart("wait 1");
            KillIn(kStartAtTheWheel, "tap SpinPanel/Frame/Side/FreeSpin", moment,
                   turning ? kSpinTime : kPrizeTime,
                   turning ? std::chrono::milliseconds{} : kPrizeFrom);
            const Held after = Restarted();
            const int coinsWon = after.coins - GameData::FREE_COINS;
            const int tokensWon = after.tokens - GameData::FREE_TOKENS;
            if (after.spins == 0) {
                EXPECT_EQ(coinsWon, 0);
                EXPECT_EQ(tokensWon, 0);
            } else {
                EXPECT_EQ(after.spins, 1);
                // One prize, of coins or of tokens.
                EXPECT_TRUE((coinsWon > 0 && tokensWon == 0) || (coinsWon == 0 && tokensWon > 0))
                    << coinsWon << " coins and " << tokensWon << " tokens won";
            }
        }
    }
}

TEST_F(KilledClassicTest, ABoughtGroundIsKeptAndPaidOnce) {
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        FirstStart();
        const Held before = Stored();
        ASSERT_EQ(before.stadiums.size(), 1u);
        KillIn(
            std::string(kStartAgain) + kToTheGrounds +
                "tap \"DUBAI\"\nwait 1\ntap \"DUBAI\"\nwait control UnlockPopup/Frame/Buttons/Yes",
            "tap UnlockPopup/Frame/Buttons/Yes", moment, kStepTime);
        const Held after = Restarted();
        if (after.stadiums.size() == 1) {
            EXPECT_EQ(after.coins, before.coins);
        } else {
            EXPECT_EQ(after.stadiums.size(), 2u);
            EXPECT_EQ(after.coins, before.coins - GameData::STADIUM_COINS_COST);
        }
    }
}

TEST_F(KilledClassicTest, AnUnlockedCupIsKeptAndPaidOnce) {
    constexpr int kMetro = 3, kPrice = 350000;
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        FirstStart();
        // Enough for the Metro Premier League.
        platform::DataFiles::Open(folder->path);
        MyXMLPrefs::PrefsState rich = MyXMLPrefs::PrefsState::Load(MyXMLPrefs::XML_FILE).value();
        rich.prefs_coins = "1000000";
        rich.Save(MyXMLPrefs::XML_FILE);
        platform::DataFiles::Open({});

        KillIn(std::string(kStartAgain) +
                   "tap Tiles/Tournaments\nwait text \"Unlock a cup\"\ntap \"350000\"\n"
                   "wait control UnlockPopup/Frame/Buttons/Yes",
               "tap UnlockPopup/Frame/Buttons/Yes", moment, kStepTime);
        const Held after = Restarted();
        const bool unlocked = Has(after.cups, std::to_string(kMetro));
        EXPECT_EQ(after.metroFlag, unlocked);
        EXPECT_EQ(after.coins, unlocked ? 1000000 - kPrice : 1000000);
        EXPECT_EQ(after.cups.size(), unlocked ? 1u : 0u);
    }
}

TEST_F(KilledClassicTest, AQuickMatchsFeeIsPaidOnceForItsMatch) {
    constexpr int kFee = 500;
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        FirstStart();
        const Held before = Stored();
        KillIn(std::string(kStartAgain) +
                   "tap Tiles/QuickMatch\nwait scene SceneTeamSel_QuickMatch\nwait text \"QUICK "
                   "MATCH\"\nwait 1\ntap PlayerSide/Type/Next\ntap PlayerSide/Type/Next\n"
                   "wait text \"Metro Premier League\"\nwait 1\ntap NextButton\n"
                   "wait text \"MATCH FEE\"",
               "tap \"PAY 500\"", moment, kStepTime);
        const Held after = Restarted();
        // Paid, the fee waits for its match, and is not asked again until then.
        EXPECT_EQ(after.coins, after.feePaid ? before.coins - kFee : before.coins);
    }
}

TEST_F(KilledClassicTest, AMatchKilledOnTheRoadLeavesTheNextLiveMatchItsOwn) {
    FirstStart();
    // As a game killed in a challenge's match leaves its folder.
    platform::DataFiles::Open(folder->path);
    platform::Prefs::Load();
    platform::Prefs::SetInt(LegacyMatchRoad::kRoadKey, 1);
    platform::Prefs::SetInt(LegacyMatchRoad::kRoadFormatKey, GameData::kFormatChallenges);
    platform::Prefs::Save();
    platform::DataFiles::Open({});

    Play(kStartAgain);
    platform::DataFiles::Open(folder->path);
    platform::Prefs::Load();
    EXPECT_FALSE(LegacyMatchRoad::IsOn()) << "the road ended with the game that was on it";
    platform::DataFiles::Open({});
}

TEST_F(KilledClassicTest, AnEditedPlayerIsKeptWholeOrNotAtAll) {
    constexpr auto kRename =
        "tap \"AARAV CALDALE\"\nwait control \"EDIT\"\ntap \"EDIT\"\n"
        "wait text \"EDIT PLAYER\"\ntap NameField\nkey press End\n";
    FirstStart();
    for (const float moment : Moments(kKills)) {
        SCOPED_TRACE(moment);
        std::string script = std::string(kStartAgain) + kToTheGrounds + kToTheSquad + kRename;
        for (int letter = 0; letter < 26; ++letter) script += "key press Backspace\n";
        script += "type \"Skellan Ashgrove\"";
        KillIn(script, "tap \"SAVE\"", moment, kStepTime);

        const std::vector<std::string> squad =
            Play(std::string(kStartAgain) + kToTheGrounds + kToTheSquad);
        const bool renamed = Has(squad, "SKELLAN ASHGROVE");
        EXPECT_NE(renamed, Has(squad, "AARAV CALDALE"));
        // The rest of the side is as it was.
        EXPECT_TRUE(Has(squad, "HARUN QUARSTONE"));
        EXPECT_TRUE(Has(squad, "NIKHIL KELLEY (C)"));
        // Each kill that came after the save renames him back.
        if (renamed) {
            std::string back = std::string(kStartAgain) + kToTheGrounds + kToTheSquad +
                               "tap \"SKELLAN ASHGROVE\"\nwait control \"EDIT\"\ntap \"EDIT\"\n"
                               "wait text \"EDIT PLAYER\"\ntap NameField\nkey press End\n";
            for (int letter = 0; letter < 26; ++letter) back += "key press Backspace\n";
            Play(back +
                 "type \"Aarav Caldale\"\ntap \"SAVE\"\nwait text \"AARAV CALDALE\"\nwait 1");
        }
    }
}

}  // namespace
}  // namespace game
