/*
 * Shows the user's figures for a pot, mixing values from the pot with those from the user's
 * statistics. Missing statistics are replaced by a default record, so the same code fills the box
 * for someone who has not played.
 */
#include "game/tournaments/details/pot_standing_box.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/pot_facts.h"

namespace game {
namespace {

// Hides the parent, so that whatever shares it with the figure disappears too.
void ShowFigure(const Ref<ui::Label>& label, int figure, bool shown = true) {
    label->SetText(fmt::format(": {}", figure));
    label->node->Parent()->SetActive(shown);
}

}  // namespace

std::string WinPercentageText(int wins, int matches) {
    // Whole-number division does the cutting: 2 * 10,000 / 3 is 6666, shown as 66.66. The 64-bit
    // type keeps the product from overflowing with many wins.
    const int64_t hundredths = matches > 0 ? int64_t{wins} * 10'000 / matches : 0;
    return text::Number(static_cast<double>(hundredths) / 100, "0.##");
}

REGISTER(PotStandingBox);

void PotStandingBox::Show(const Tournament& pot, const std::optional<TournamentUserStats>& stats) {
    // Statistics with an empty id count as not played.
    const bool played = stats && !stats->userPoints._id.empty();
    const TournamentUserStats own = played ? *stats : TournamentUserStats();
    const TournamentUserInfo& record = own.userPoints;
    const int wins = record.user_id.vrd_wins;

    ShowFigure(matchesText, pot.totalMatchConnected);
    ShowFigure(winsText, wins);
    // Weekly pots divide by the user's own match count, others by the pot's.
    percentageText->SetText(fmt::format(
        ": {}%",
        WinPercentageText(wins, IsWeekly(pot) ? record.totalMatchCount : pot.totalMatchConnected)));
    ShowFigure(mmrText, played ? record.user_id.mmr_points : pot.mmr_points);
    ShowFigure(bestOfText, pot.bestOfMatch, pot.bestOfMatch != 0);
    // Hidden when the pot has no limit or is completed.
    ShowFigure(matchesLeftText, MatchesLeft(pot).value_or(0),
               MatchesLeft(pot) && pot.is_completed != 1);
    normalisationNote->SetActive(pot.is_normalize);

    // Position 0 means no rank yet.
    rankText->SetText(
        own.userPosition == 0 || AwaitsResults(pot) ? "-" : std::to_string(own.userPosition));
    pointsText->SetText(std::to_string(record.points));
    coinsText->SetText(std::to_string(record.coins));
    coinImage->SetSprite(DataBankManager::Instance()->GetTournamentCoinSprite(pot.digital_coin));
    coinsText->node->Parent()->SetActive(!IsMegaPlay(pot));
    prizePoolButton->SetActive(IsMegaPlay(pot));
}

}  // namespace game
