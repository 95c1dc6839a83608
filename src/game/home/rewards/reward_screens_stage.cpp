#include "game/home/rewards/reward_screens_stage.h"

#include <array>

#include "game/home/rewards/level_up/league_credits.h"
#include "game/home/rewards/level_up/level_up_screen.h"
#include "game/tournaments/results/animations/victory_ut_box_anim.h"

namespace game {
namespace {

// 900 points on 1200 of level 1, whose next thresholds are 1500 and 3525: level 2.
constexpr int kExperience = 1200, kReceived = 900, kLevel = 1;
constexpr float kCredits = 240, kPrizeCoins = 2.5f;

/// A row of the league's credits: the credits of a batting and a fielding figure. Every row of the
/// screen is filled, and they add up to the total.
struct CreditRow {
    const char *batting, *battingTitle, *fieldingTitle, *fielding;
};
constexpr std::array<CreditRow, 7> kCreditRows{{
    {"3", "MATCHES", "WINS", "2"},
    {"146", "RUNS", "SIXES", "12"},
    {"18", "FOURS", "CATCHES", "9"},
    {"20", "FIFTIES", "RUN OUTS", "6"},
    {"10", "HUNDREDS", "STUMPINGS", "4"},
    {"6", "PARTNERSHIPS", "DIVES", "2"},
    {"2", "AWARDS", "DIRECT HITS", "0"},
}};

}  // namespace

REGISTER(RewardScreensStage);

void RewardScreensStage::Start() {
    if (levelUp) {
        levelUp->SetUpAnimation(kExperience, kReceived, kLevel, {100, 1500, 3525, 5288});
        levelUp->LevelUpPlayAnimation();
    }
    if (leagueCredits) {
        for (int slot = 0; slot < std::ssize(kCreditRows); ++slot) {
            const CreditRow& row = kCreditRows[slot];
            leagueCredits->SetUpOneSlot(slot, {row.batting, row.fielding},
                                        {row.battingTitle, row.fieldingTitle});
        }
        leagueCredits->totalCredits = kCredits;
        leagueCredits->LeagueCreditsPlayAnimation();
    }
    if (prizeBox) prizeBox->ShowLootBoxAnim(true, kPrizeCoins);
}

}  // namespace game
