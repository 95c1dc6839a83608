/*
 * Draws one tournament row into a reusable cell and passes taps on to whoever set
 * cellButtonClicked. The row supplies the id, the picture and the first lock state, while
 * TournamentUnlocks decides the price text and the coming-soon badge. A later RefreshCellView asks
 * it for the lock state too, without needing the row.
 */
#include "game/legacy/tournaments/tournament_cell_view.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/legacy/tournaments/tournament_unlocks.h"

namespace game {

REGISTER(TournamentCellView);

void TournamentCellView::SetData(const TournamentCellData& row) {
    // The name is drawn in the picture; the label only carries it for the blind.
    txtName->SetText("");
    // Must be set before ShowBadges, which finds the rule through this field and not through the
    // row.
    tournamentId = row.matchFormatId;
    isUnlocked = row.isUnlocked;
    picture->SetSprite(Asset<Sprite>::Find(row.spritePath));
    if (txtPrice) {
        using Rule = TournamentUnlocks::Rule;
        const Rule rule = TournamentUnlocks::RuleOf(tournamentId);
        const int price = TournamentUnlocks::Price(tournamentId);
        // The level rule is tested first, so such a tournament shows its level here whatever its
        // price.
        txtPrice->SetText(
            rule == Rule::Level
                ? fmt::format("LEVEL {}", TournamentUnlocks::LevelNeeded(tournamentId))
            : price == 0 ? std::string("FREE")
                         : fmt::format("<sprite=2> {}", price));
    }
    ShowBadges(isUnlocked);
}

void TournamentCellView::RefreshCellView() {
    isUnlocked = IsTournamentUnlocked();
    ShowBadges(isUnlocked);
}

bool TournamentCellView::IsTournamentUnlocked() const {
    return TournamentUnlocks::IsUnlocked(tournamentId);
}

void TournamentCellView::ShowBadges(bool unlocked) {
    const bool comingSoon =
        TournamentUnlocks::RuleOf(tournamentId) == TournamentUnlocks::Rule::ComingSoon;
    // A coming-soon tournament shows that badge alone, even though it is locked.
    Lock->SetActive(!unlocked && !comingSoon);
    ComingSoon->SetActive(comingSoon);
}

void TournamentCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(tournamentId);
}

}  // namespace game
