/*
 * Checks the tables that batting loads: stroke consequences by difficulty, the replacement of the
 * built-in ones by a file in the data folder, and the shot timings a trainer measures. The
 * consequence table takes its difficulty from the stored preferences and its rows when Initialize
 * runs, so a test stores the preference or writes the file first and asks for results afterwards.
 * Stored match settings outside their range are checked as well.
 */
#include "game/batting/batsman/batsman_shot_animations_xml.h"
#include "game/batting/strike/batting_conseqence_parcer.h"
#include "game/batting/workshop/batsman_trainer.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {
namespace {

using enum StrikeResult;

class BattingTablesTest : public ServicesTest {
protected:
    // The table member is constructed before this body runs, so it exists before the services
    // start; the tests fill it later.
    BattingTablesTest() { StartServices(); }

    // Bowler and length are fixed to match the single entry that Table writes, leaving angle,
    // timing and loft to vary.
    StrikeResult FullBall(float angle, ActionTime timing, bool isLoft = false) const {
        return table.GetStrikeResult(BowlingType::LeftArmFast, angle, isLoft, BallLength::Full,
                                     timing);
    }
    // Builds a table with one ground stroke from the given angle to 90 and an empty loft. The
    // start is text, so that a test can pass something that is not a number.
    static std::string Table(std::string_view timings, std::string_view from = "10") {
        return fmt::format(
            R"(<conseq><modes type="MEDIUM"><group><bowling_types><t>left_arm_fast</t></bowling_types>
            <shot><swipe_from_angle>{}</swipe_from_angle><swipe_to_angle>90</swipe_to_angle>
            <stroke><ball_full>{}</ball_full></stroke><loft/></shot></group></modes></conseq>)",
            from, timings);
    }

    BattingConseqenceParcer table;
};

TEST_F(BattingTablesTest, TheBuiltInConsequencesAnswerEveryStrokeAtEachDifficulty) {
    // The best loft differs between the three difficulties, so it shows which table was read.
    for (const auto [difficulty, bestLoft] :
         {std::pair{1, bp6_longest}, {2, bp6_parabola}, {3, bp6_tower}}) {
        platform::Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, difficulty);
        // The same object is filled again on each pass, so the rows of the previous difficulty
        // must give way.
        table.Initialize();
        EXPECT_EQ(FullBall(180, ActionTime::Perfect, true), bestLoft);
        for (const BowlingType type : enums::Values<BowlingType>()) {
            // Steps of 15 make the angle even and odd by turns, so lofted and ground strokes
            // alternate; both 0 and 360 are asked for.
            for (int angle = 0; angle <= 360; angle += 15)
                EXPECT_NE(table.GetStrikeResult(type, static_cast<float>(angle), angle % 2 == 0,
                                                BallLength::VeryShort, ActionTime::Late),
                          bp_none);
        }
    }
}

// A settings file from elsewhere, or damaged, may hold any number, or none: the table is that of
// the one default difficulty, MEDIUM, as the match takes it.
TEST_F(BattingTablesTest, AStoredDifficultyOutsideTheTablesReadsAsTheDefault) {
    table.Initialize();
    EXPECT_EQ(FullBall(180, ActionTime::Perfect, true), bp6_parabola) << "none stored";
    for (const int stored : {0, -1, 4, 1 << 30}) {
        platform::Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, stored);
        EXPECT_NO_THROW(table.Initialize()) << stored;
        EXPECT_EQ(FullBall(180, ActionTime::Perfect, true), bp6_parabola) << stored;
        EXPECT_EQ(GameData::StoredDifficulty(), GameData::kDefaultDifficulty) << stored;
    }
    // Overs from 1 to 90 are kept as stored; 0, 91 and -5 read as 2.
    for (const auto [stored, read] :
         {std::pair{1, 1}, {3, 3}, {90, 90}, {0, 2}, {91, 2}, {-5, 2}}) {
        platform::Prefs::SetInt(GameData::PREFS_MATCH_OVERS, stored);
        EXPECT_EQ(GameData::StoredOvers(), read) << stored;
    }
}

TEST_F(BattingTablesTest, AFileInTheDataFolderReplacesThem) {
    platform::DataFiles::Write(
        BattingConseqenceParcer::XML_FILE,
        Table("<early>bp_bowled</early><good>bp4_onebounce</good><perfect>bp4_oneboune</perfect>"));
    table.Initialize();
    EXPECT_EQ(FullBall(10, ActionTime::Perfect), bp4_oneboune);
    // A bp_bowled in the file is answered as bp_unconnected.
    EXPECT_EQ(FullBall(10, ActionTime::Early), bp_unconnected);
    // The file spells this result bp4_onebounce, which is no known name, so the entry gives
    // bp_none just like the absent Okay below.
    EXPECT_EQ(FullBall(10, ActionTime::Good), bp_none);
    EXPECT_EQ(FullBall(10, ActionTime::Okay), bp_none);
    // The swipe range includes its start, 10, but not its end, 90.
    EXPECT_EQ(FullBall(90, ActionTime::Perfect), bp_none);
}

// A repeated timing and an angle that is not a number both throw, instead of being skipped like an
// unknown result name.
TEST_F(BattingTablesTest, ADamagedTableIsRefused) {
    EXPECT_THROW(table.ReadXml(xml::Parse(Table("<late/><late/>")), "MEDIUM"), xml::Error);
    EXPECT_THROW(table.ReadXml(xml::Parse(Table("", "ten")), "MEDIUM"), xml::Error);
}

TEST_F(BattingTablesTest, TheTrainerMeasuresWhatTheBuiltInTimingsSay) {
    Build(R"(<Node prefab="figures/Batsman"><BatsmanTrainer action="Predict" animator="@.">
        <animationsGrabPointsList><Shot animation="#17_UpperCut"/><Shot animation="Stroke_CoverDrive"/></animationsGrabPointsList>
        </BatsmanTrainer></Node>)");
    // The trainer writes its file while the world runs, so the test must wait for it; going on
    // without it would read a file that is not there.
    ASSERT_TRUE(RunUntil([] { return platform::DataFiles::Exists("batting_animations.xml"); }, 3));
    const ShotTimings builtIn = BatsmanShotAnimationsXML::LoadShotDetails();
    const xml::Element saved = xml::Parse(*platform::DataFiles::Read("batting_animations.xml"));
    // Without this count an empty list would pass the loop below unchecked.
    ASSERT_EQ(saved.Child("shots")->children.size(), 2u);
    for (const xml::Element& shot : saved.Child("shots")->children)
        EXPECT_NEAR(std::stof(shot.Child("shot_frame_time")->text),
                    builtIn.at(shot.Child("animation_name")->text), 2 * kFrame);
}

}  // namespace
}  // namespace game
