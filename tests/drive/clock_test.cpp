#include "engine/core/clock.h"
#include "support/game_test.h"

namespace {

using engine::DateTime;
using engine::Time;

/// 70 s before the server's day turns, and an edition of the three-day tournament with it.
constexpr std::string_view kJustBeforeAnEditionEnds = "2026-12-29T23:58:50Z";

class ClockTest : public GameTest {
protected:
    ClockTest() { options.game.firstScene.clear(); }

    static DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }
};

TEST_F(ClockTest, GoesOnToTheNextTimeThatTheServerReadsThatHour) {
    const struct {
        std::string_view from;
        const char* command;
        std::string_view deviceAfter;
    } kCases[] = {
        {kJustBeforeAnEditionEnds, "clock 12", "2026-12-30T12:00:00Z"},
        {kJustBeforeAnEditionEnds, "clock 0", "2026-12-30T00:00:00Z"},
        {"2026-12-30T09:30:00Z", "clock 12", "2026-12-30T12:00:00Z"},
        {"2026-12-30T12:00:00Z", "clock 12", "2026-12-30T12:00:00Z"},
        // Last, for the device stays an hour ahead: the hour is the server's.
        {"2026-12-30T09:30:00Z", "misset 3600\nclock 12", "2026-12-30T13:00:00Z"},
    };
    Game();
    for (const auto& test : kCases) {
        Time::SetUtc(At(test.from));
        Drive(test.command);
        EXPECT_EQ(Time::Utc().ToString(), At(test.deviceAfter).ToString())
            << test.command << " from " << test.from;
    }
}

TEST_F(ClockTest, TakesOnlyAWholeHourOfTheDay) {
    for (const char* command : {"clock 24", "clock -1", "clock 7.5", "clock"}) {
        EXPECT_THROW(Drive(command), drive::Failure) << command;
    }
}

/// Each of these flows meets the server's midnight in the minutes of game time that it plays, and
/// would lose the tournament's edition or the day's reward with it.
class FlowsBeforeMidnightTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(FlowsBeforeMidnightTest, PlayAsAtAnyOtherTime) {
    Game();
    Time::SetUtc(DateTime::Parse(kJustBeforeAnEditionEnds).value());
    DriveFile(std::string(GetParam()) + ".drive");
}

INSTANTIATE_TEST_SUITE_P(Flows, FlowsBeforeMidnightTest, testing::Values("tournament", "rewards"));

}  // namespace
