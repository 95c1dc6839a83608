/*
 * Plays cup matches in the real match scene and checks results, super overs, the chase strip and
 * the looks of the batsmen. The fixture enters a new cup with a given side and drives into its
 * first match, where the user chases the computer's total. Tests steer the outcome by setting that
 * total and then batting or leaving balls, and read the result from the card in MatchVault or from
 * labels. The derived fixtures differ only in the side they pick.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/cards/appearance/outfit.h"
#include "game/match/director/match_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/session/store/data_bank_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class WorldCupMatchTest : public GameTest {
protected:
    // The country is tapped as the menu writes it, while the cards name the side in capitals.
    explicit WorldCupMatchTest(std::string_view country = "England") {
        SignIn();
        Drive(fmt::format(
            "scene WorldCup\nwait 2\ntap \"New tournament\"\ntap \"{}\"\ntap \"Enter\"", country));
        DriveFile("steps/into_world_cup_match.drive");
    }

    static MatchScoreCard& Card() { return *MatchVault::Current().scoreCard; }
    static std::string TextAt(std::string_view path) {
        // Hidden labels are read too, so a test can compare a text that the strip does not show at
        // the moment.
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    }
    static int Gems() { return DataBankManager::Instance()->User().nonVrdWallet.gems; }
    static void SetComputerTotal(int runs) {
        Card().firstInnings.TotalScore = runs;
        // The innings is closed after its total is written, so that closing it already sees the
        // new figure.
        Card().FirstInningsCompleted();
    }
    /// Leaves every ball, and picks whoever is offered, until the condition holds.
    void LeaveUntil(const std::function<bool()>& condition) {
        // Gives up after 600 rounds of at least a second each. The assertion below leaves only
        // this helper when it fails, so the calling test goes on.
        for (int second = 0; second < 600 && !condition(); ++second)
            Drive("tap if CupPicker/Confirm\nwait 1");
        ASSERT_TRUE(condition());
    }
};

TEST_F(WorldCupMatchTest, ALostMatchCanBeRestartedForGemsAndThenWon) {
    LeaveUntil([] { return Shows("Lost The Match"); });
    const MatchInningsScoreCard& chase = Card().secondInnings;
    // A chase that falls short ends in one of two ways: three wickets down or 18 balls bowled.
    EXPECT_TRUE(chase.totalWickets == 3 || chase.GetCurrentBalls() == 18) << chase.GetTotalOvers();

    const int gems = Gems();
    Drive(
        "tap CupResult/Frame/Buttons/Restart\nwait scene SceneLoadingMatch\nwait control "
        "CupVenue/Play 60");
    EXPECT_EQ(Gems(), gems - TournamentController::Instance->worldCupDifficultyDetails->restartFee);
    // Read through the reference taken before the restart, so this counts on the card being
    // cleared in place and not replaced.
    EXPECT_EQ(chase.GetCurrentBalls(), 0);

    // A total of three is low enough for the batting below to pass it.
    SetComputerTotal(3);
    Drive(
        "wait 1\ntap CupVenue/Play\nwait 2\ntap \"Start match\"\nbat all\nwait text \"Won The "
        "Match\"");
    // A restart is offered for a lost match and not for a won one.
    EXPECT_FALSE(Shows("RESTART"));
    Drive("tap CupResult/Frame/Buttons/Continue\nwait control NextMatch/Play\nwait 2");
    EXPECT_EQ(Card().GetWinningTeamName(), "ENGLAND");

    // An online match afterwards leaves the cup alone.
    const std::string saved = TournamentController::Instance->GetSaveDataText();
    Drive(
        "tap Lobby/Header/Back\ntap Menu/Header/Back\nwait scene MainScene_NFTMode\nwait 3\nmatch "
        "\"Marina Maidan\"\nbat all random");
    EXPECT_EQ(TournamentController::Instance->GetSaveDataText(), saved);
}

// Each batsman who walks in has a face of his own, and the same one whenever he is seen.
TEST_F(WorldCupMatchTest, EachBatsmanOfASideHasHisOwnLook) {
    // A look is the name of the head's mesh together with the skin's texture, so two men may share
    // one of these and still differ.
    const auto look = [] {
        const Batsman& striker = *MatchManager::Instance->battingController->striker;
        const Ref<Node> head = striker.goBatsman->FindDescendant("HeadHolder")->Child(0);
        return head->Get<MeshRenderer>()->mesh.Name() + " " +
               Outfit(striker.goBatsman).Parts("Skin").at(0)->SharedMaterial()->texture.Name();
    };
    std::map<std::string, std::string> looks;
    const auto current = [] { return MatchVault::Current().GetCurrentBatsmanData().name; };
    Drive("tap CupPicker/Confirm\nwait 2");
    // Both endings, Won The Match and Lost The Match, contain this text, so one search covers
    // them.
    while (looks.size() < 3 && !Shows(" The Match")) {
        // An entry that exists is not overwritten, so a man seen again is compared with how he
        // first looked.
        looks.emplace(current(), look());
        EXPECT_EQ(looks.at(current()), look()) << current();
        const std::string batting = current();
        LeaveUntil([&] { return current() != batting || Shows(" The Match"); });
        // The card names the new batsman at once, and the figure gets time to be dressed before it
        // is read.
        Drive("wait 2");
    }
    ASSERT_EQ(looks.size(), 3u);
    std::set<std::string> distinct;
    std::string seenAll;
    for (const auto& [name, seen] : looks) {
        distinct.insert(seen);
        seenAll += name + ": " + seen + "; ";
    }
    // The set drops duplicates, so it is as large as the map only if no two men look alike.
    EXPECT_EQ(distinct.size(), looks.size()) << seenAll;
}

// The man at the other end is a player of the side too, in his own looks: those that he wears
// when he walks in to bat, and not the striker's, nor whatever the figure was first dressed in.
TEST_F(WorldCupMatchTest, TheNonStrikerWearsTheLooksOfHisOwnPlayer) {
    const auto lookOf = [](const Batsman& batsman) {
        const Ref<Node> head = batsman.goBatsman->FindDescendant("HeadHolder")->Child(0);
        return head->Get<MeshRenderer>()->mesh.Name() + " " +
               Outfit(batsman.goBatsman).Parts("Skin").at(0)->SharedMaterial()->texture.Name();
    };
    const auto batting = [] { return MatchManager::Instance->battingController; };
    const auto current = [] { return MatchVault::Current().GetCurrentBatsmanData().name; };
    Drive("tap CupPicker/Confirm\nwait 2");
    std::map<std::string, std::string> waited;  // a partner's name, and his looks at the other end
    int walkedIn = 0;
    while (waited.size() < 2 && !Shows(" The Match")) {
        const std::string partner = MatchVault::Current().GetPartnerBatsmanData().name;
        ASSERT_NE(partner, current());
        const std::string striker = lookOf(*batting()->striker),
                          other = lookOf(*batting()->nonStriker);
        // Compared while both are on the field, so a partner dressed as a copy of the striker is
        // caught at once.
        EXPECT_NE(other, striker) << partner << " and " << current();
        waited.emplace(partner, other);
        const std::string was = current();
        LeaveUntil([&] { return current() != was || Shows(" The Match"); });
        Drive("wait 2");
        // The next to walk in is the one who waited, as he was seen there.
        if (const auto seen = waited.find(current()); seen != waited.end()) {
            EXPECT_EQ(lookOf(*batting()->striker), seen->second) << current();
            ++walkedIn;
        }
    }
    // The comparison above runs only if a man who waited comes in to bat, so this makes sure that
    // it ran at least once.
    EXPECT_GE(walkedIn, 1);
}

TEST_F(WorldCupMatchTest, ATieGoesToASuperOverThatIsPlayedOut) {
    // Leaving every ball scores nothing, so a total of zero is matched exactly and the match is
    // tied.
    SetComputerTotal(0);
    LeaveUntil([] { return Card().isSuperOver; });
    EXPECT_EQ(Card().GetListOfBatsmanReadyToPlay().size(), 4u);
    Drive("bat all\nwait text \" The Match\"");
    EXPECT_EQ(Card().matchStatus, MatchStatus::Complete);
    // The second innings counts afresh in the super over, so it holds six balls at most and not
    // the 18 of the match before.
    EXPECT_LE(Card().secondInnings.GetCurrentBalls(), 6);
}

TEST_F(WorldCupMatchTest, TheSuperOverStripShowsItsHeaderInPlaceOfTheRate) {
    SetComputerTotal(0);
    LeaveUntil([] { return Card().isSuperOver; });
    // Taken before the ball is batted: the rate must keep its old text while the header stands in
    // its place.
    const std::string rate = TextAt("Chase/Rate");
    Drive("bat 1");
    EXPECT_EQ(TextAt("Chase/SuperOver"), "SUPER OVER");
    EXPECT_EQ(TextAt("Chase/Rate"), rate);
}

class SouthAfricaMatchTest : public WorldCupMatchTest {
protected:
    SouthAfricaMatchTest() : WorldCupMatchTest("South Africa") {}
};

TEST_F(SouthAfricaMatchTest, TheChaseNamesTheSideInCapitalsWithoutSpaces) {
    // Only the start is compared, since the runs and balls that follow depend on the match.
    EXPECT_THAT(TextAt("Chase/Needs"), testing::StartsWith("SOUTHAFRICA Needs "));
}

class IndiaMatchTest : public WorldCupMatchTest {
protected:
    IndiaMatchTest() : WorldCupMatchTest("India") {}
};

// India bat in blue, helmets and pads too, at both ends and with every batsman who walks in.
TEST_F(IndiaMatchTest, EachBatsmanWearsHisSidesKitWhole) {
    // The shirt is told by its material's name, the helmet and pads by the path of their texture,
    // so a part left in another side's colour shows up in the text.
    const auto kitOf = [](const Batsman& batsman) {
        const Outfit outfit(batsman.goBatsman);
        const auto picture = [&](std::string_view part) {
            return outfit.Parts(part).at(0)->SharedMaterial()->texture.Path();
        };
        return fmt::format("{}, {}, {}", outfit.Parts("Costume").at(0)->SharedMaterial().Name(),
                           picture("Helmet"), picture("Pads"));
    };
    const auto batting = [] { return MatchManager::Instance->battingController; };
    const auto current = [] { return MatchVault::Current().GetCurrentBatsmanData().name; };
    Drive("tap CupPicker/Confirm\nwait 2");
    for (int walkedIn = 0; walkedIn < 2 && !Shows(" The Match"); ++walkedIn) {
        // Taking the address of what each Ref points to gives two plain pointers of one type,
        // which the braced list needs. The first round checks the opening pair, the second the
        // pair after a wicket.
        for (const Batsman* batsman : {&*batting()->striker, &*batting()->nonStriker})
            EXPECT_EQ(kitOf(*batsman), "IND, Props/Blue/helmet, Props/Blue/legpad")
                << batsman->node->name;
        const std::string was = current();
        LeaveUntil([&] { return current() != was || Shows(" The Match"); });
        Drive("wait 2");
    }
}

}  // namespace
}  // namespace game
