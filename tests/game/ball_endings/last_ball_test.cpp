// The result page counts the boundaries that were booked, the last ball's too, in every mode.

#include "engine/ui/label.h"
#include "game/session/records/match_replies.h"
#include "game/tournaments/results/panels/result_panel.h"
#include "live_ball_test.h"

namespace game {
namespace {

class ResultBoundaries : public LiveBallTest {
protected:
    /// A stroke in front of the bat that no outfielder stands in the way of, so that a four stays
    /// one; the first from `from` on.
    static float OpenAngle(float from) {
        constexpr float kLeg = 100, kOff = 260, kStep = 5;
        for (float angle = from; angle < from + (kOff - kLeg); angle += kStep) {
            const float around = kLeg + std::fmod(angle - kLeg, kOff - kLeg);
            if (!Fielding().IsAnyFielderNearAngle(around, false)) return around;
        }
        return from;
    }

    static std::string Shown(const ResultPanel& page, const char* row) {
        return page.node->FindDescendant(row)
            ->FindDescendant("Text")
            ->Get<ui::Label>()
            ->PlainText();
    }
};

TEST_F(ResultBoundaries, IncludeTheLastBallsOnThePageOfEachMode) {
    // A stadium's page, and the practice's, which the classic game's matches play.
    for (const std::string_view pot : {kStadium, kPractice}) {
        // The innings ends on a four, or on a six.
        for (const bool endsOnSix : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, ending on a {}", pot, endsOnSix ? "six" : "four"));
            const BallpathType wanted = endsOnSix ? BallpathType::Sixer : BallpathType::Four;
            // A catch or a fielder's cut-off can spoil the last ball: then the match is played
            // again, the strokes turned another way.
            int fours = 0, sixes = 0;
            BallpathType last{};
            for (int attempt = 0; attempt < 4 && last != wanted; ++attempt) {
                if (attempt > 0) Quit();
                StartMatch({}, pot, 1);
                const int balls = DataBankManager::Instance()->Pot().overs * 6;
                fours = sixes = 0;
                for (int ball = 1; ball <= balls; ++ball) {
                    const bool six = (ball + balls + endsOnSix) % 2 == 1;
                    const float angle =
                        OpenAngle(static_cast<float>(150 + (ball % 4) * 20 + attempt * 35));
                    last = Face("OffSide/HalfVolley", Stroke{six ? 6 : 4, six, angle}).path;
                    fours += last == BallpathType::Four;
                    sixes += last == BallpathType::Sixer;
                }
            }
            ASSERT_EQ(last, wanted);
            ASSERT_TRUE(RunUntil(
                [] { return DataBankManager::Instance()->Get_GameResult() != nullptr; }, 120));

            const auto result = DataBankManager::Instance()->Get_GameResult();
            EXPECT_EQ(result->userScoreData.four, fours);
            EXPECT_EQ(result->userScoreData.six, sixes);
            Ref<ResultPanel> page;
            ASSERT_TRUE(RunUntil([&] {
                for (const Ref<ResultPanel>& panel : FindAllByType<ResultPanel>())
                    if (panel->node->ActiveInHierarchy()) page = panel;
                return page != nullptr;
            }));
            EXPECT_EQ(Shown(*page, "Fours"), std::to_string(fours));
            EXPECT_EQ(Shown(*page, "Sixes"), std::to_string(sixes));
            Quit();
        }
    }
}

}  // namespace
}  // namespace game
