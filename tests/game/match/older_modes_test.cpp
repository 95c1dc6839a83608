/*
 * Pins down the rules of the older match modes by worked cases: the time of day as overs pass,
 * rain and revised targets, career stages and fixtures, and the saved match. The first three are
 * tested on plain values and strings. The saved match needs the services started, because it goes
 * through encrypted data files and stored preferences.
 */
#include "game/foundation/config/game_data.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/match/older_modes/career_rules.h"
#include "game/match/older_modes/match_time.h"
#include "game/match/older_modes/weather.h"
#include "game/match/saved/match_state_saver.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {
namespace {

using platform::DataFiles;
using platform::Prefs;

// The completed overs run on past one innings, as in 30 for a match of 20. The change can hang on
// a single over: a match of 10 starting at 1 is still at 1 after 10 overs and at 5 after 11.
TEST(MatchTime, MovesOnWithTheOvers) {
    const struct {
        int start, overs, completed, time;
    } cases[] = {{1, 2, 2, 1},   {1, 10, 10, 1}, {1, 10, 11, 5}, {1, 20, 14, 1},
                 {1, 20, 15, 5}, {1, 20, 30, 6}, {5, 50, 90, 2}, {7, 50, 95, 2},
                 {6, 20, 30, 2}, {3, 50, 90, 7}, {4, 50, 99, 4}};
    for (const auto& [start, overs, completed, time] : cases) {
        EXPECT_EQ(match_time::GetCalculatedMatchTime(start, overs, completed), time)
            << start << " " << overs << " " << completed;
    }
}

TEST(Weather, CloudsComeAnOverBeforeTheRain) {
    Weather weather{.rainOver = 3, .rainProbability = 60};
    weather.Advance(1);
    EXPECT_FALSE(weather.isCloudy);
    // Rain is set for over 3, so the clouds show at 2, while there is still no rain to report.
    weather.Advance(2);
    EXPECT_TRUE(weather.isCloudy);
    EXPECT_EQ(weather.RainAt(1), std::nullopt);
    weather.Advance(3);
    EXPECT_FLOAT_EQ(weather.RainAt(2).value(), 0.15f);
    EXPECT_EQ(weather.RainAt(5), 0.5f);
}

TEST(Weather, ARevisedTargetIsReachedTiedOrLost) {
    EXPECT_FALSE(Weather().IsTargetFailed(0, 60, true));
    const Weather revised{.dlsNewTarget = 50, .dlsNewTotOvers = 5};
    // Five overs are 30 balls, so the target of 50 counts at ball 30 and no longer at 31.
    EXPECT_TRUE(revised.IsTargetAchieved(50, 30));
    EXPECT_FALSE(revised.IsTargetAchieved(50, 31));
    EXPECT_TRUE(revised.IsTargetTied(49, 30));
    // With 6 balls left, sixes add at most 36: from 13 that makes 49, still a tie, but from 12
    // only 48, so the chase is lost.
    EXPECT_FALSE(revised.IsTargetFailed(13, 24, false));
    EXPECT_TRUE(revised.IsTargetFailed(12, 24, false));
}

TEST(Career, StagesAndFixtures) {
    const career::Names basic{"A", "B"}, repeating{"X", "Y"};
    std::string stages;
    // The basic names serve once, for stages 1 and 2; after them the repeating ones take turns, so
    // stage 5 is X again.
    for (int stage = 1; stage <= 6; ++stage) stages += career::GetStageId(stage, basic, repeating);
    EXPECT_EQ(stages, "ABXYXY");

    // The team is found whatever the case of its letters, and the other results stay as they were.
    EXPECT_EQ(career::GetUpdatedResultInStageFixture("AUS_1:ENG_0:NZ_0:", "eng", "1"),
              "AUS_1:ENG_1:NZ_0:");
    EXPECT_EQ(career::GetTournamentsWonList("CLUB_TC=1:MPL=0:", "MPL_TC"), "CLUB_TC=1:MPL=1:");

    const career::Names types{"L", "L", "T_SF", "T_F"};
    // A and B have results, so the third type is the one to play.
    EXPECT_EQ(career::GetTournamentMatchType("A_1:B_2:C_0:D_0:", types), "T_SF");
    // A 2 in both L matches ends the tournament, while a single one does not. A 2 in T_SF ends it
    // at once; otherwise it lasts until T_F has its result.
    const std::pair<const char*, bool> fixtures[] = {{"", false},
                                                     {"A_2:B_0:C_0:D_0:", false},
                                                     {"A_2:B_2:C_0:D_0:", true},
                                                     {"A_1:B_2:C_0:D_0:", false},
                                                     {"A_1:B_1:C_2:D_0:", true},
                                                     {"A_1:B_1:C_1:D_0:", false},
                                                     {"A_1:B_1:C_1:D_1:", true}};
    for (const auto& [fixture, complete] : fixtures)
        EXPECT_EQ(career::IsTournamentComplete("CLUB_TC", fixture, types), complete) << fixture;
}

TEST(Career, ASquadEndsWithOneCaptain) {
    std::vector<MatchPlayer> squad{
        {.id = 1, .battingOrder = 1}, {.id = 2, .battingOrder = 2}, {.id = 3, .battingOrder = 3}};
    EXPECT_EQ(career::SettleRole(squad, &MatchPlayer::isCaptain).id, 2);
    // A second mark is set by hand, so that the asked-for id 3 has to win and id 2 has to lose the
    // role.
    squad[2].isCaptain = true;
    EXPECT_EQ(career::SettleRole(squad, &MatchPlayer::isCaptain, 3).id, 3);
    EXPECT_FALSE(squad[1].isCaptain);
}

using SavedMatchTest = ServicesTest;

TEST_F(SavedMatchTest, RemovingOneFormatKeepsTheOthersWhole) {
    StartServices();
    // The byte order mark stands in a literal of its own because a raw string takes no escapes.
    // Loading has to decrypt the file and get past the mark.
    DataFiles::Write(MatchStateSaver::XML_FILE, file_cipher::Encrypt("\xEF\xBB\xBF"
                                                                     R"(<?xml version="1.0"?>
        <match_state><version>v1</version><match>
          <format id="23"/><format id="1023"/>
          <format id="2023"><player_team_playerids>1;2;</player_team_playerids><opponent_team_keeper_id>9</opponent_team_keeper_id>
            <battingTeam id="IND"><extras><wide>3</wide></extras></battingTeam></format>
        </match></match_state>)"));
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatCareer);
    Prefs::SetInt("S_CUR_USER_CAREERID", 2);

    MatchState state = MatchStateSaver::LoadMatchState().value();
    MatchStateSaver::RemoveCareerMatchData(state);
    MatchStateSaver::SaveMatchState(state);

    // Loading again makes the checks read what was written to the file and not the state in
    // memory.
    state = MatchStateSaver::LoadMatchState().value();
    EXPECT_EQ(state.version, "v1");
    ASSERT_EQ(state.formats.size(), 1);
    const MatchState::Format& current = *MatchStateSaver::GetFormat(state);
    EXPECT_EQ(current.PlayerSquad().playerIds, "1;2;");
    EXPECT_EQ(current.OpponentSquad().keeperId, "9");
    // This nested element has to come through the saving and loading with its text intact.
    EXPECT_EQ(current.element.Child("battingTeam")->Child("extras")->Child("wide")->text, "3");

    MatchStateSaver::RemoveCurrentMatchData(state);
    EXPECT_TRUE(state.formats.empty());
}

TEST_F(SavedMatchTest, AnUnreadableFileIsNoSavedMatch) {
    StartServices();
    // Nothing has been written here yet, so a missing file gives an empty result too.
    EXPECT_FALSE(MatchStateSaver::LoadMatchState());
    // Each one fails at a later stage: bytes never encrypted, XML cut short, and sound XML with
    // the wrong root.
    for (const std::string& bytes : {std::string("plain"), file_cipher::Encrypt("<match_state"),
                                     file_cipher::Encrypt("<other/>")}) {
        DataFiles::Write(MatchStateSaver::XML_FILE, bytes);
        EXPECT_FALSE(MatchStateSaver::LoadMatchState());
    }
}

}  // namespace
}  // namespace game
