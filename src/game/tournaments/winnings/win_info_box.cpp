/*
 * Fills a line of the winnings table or sets up its headings. ShowPopup applies ShowColumns first,
 * so a line hides the same columns as headings set to that mode, and then writes all the labels,
 * hidden ones included.
 */
#include "game/tournaments/winnings/win_info_box.h"

#include "engine/ui/label.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/pot_facts.h"

namespace game {

REGISTER(WinInfoBox);

void WinInfoBox::ShowColumns(GameMode gameMode) {
    const bool tournament = gameMode == GameMode::VRD;
    _positionText->SetActive(tournament);
    _pointsText->SetActive(tournament);
    playerNameText->SetActive(!tournament);
    _playedTimeText->SetActive(gameMode == GameMode::OneVsOne);
}

void WinInfoBox::ShowPopup(GameMode gameMode, const SinglePotWin& entry) {
    ShowColumns(gameMode);
    _sNoText->SetText(std::to_string(entry.sno));
    _dateText->SetText(LocalTimeText(entry.created_at, "dd/MM/yyyy"));
    _playedTimeText->SetText(LocalTimeText(entry.created_at, "H:mm"));
    _tournamentText->SetText(gameMode == GameMode::VRD ? entry.pot_name : entry.pots.name);
    // Without an opponent's name, the bot's name stands in.
    playerNameText->SetText(entry.opponentName.empty() ? entry.botName : entry.opponentName);
    _positionText->SetText(std::to_string(entry.position));
    _pointsText->SetText(fmt::format("<sprite=4> {}", entry.points));
    // The stadiums pay in free coins.
    const char* const currency = gameMode == GameMode::PlayStore ? "<sprite=2>" : "<sprite=0>";
    // A mega-play pot shows a dash in place of its coins; otherwise a OneVsOne win of 250 reads as
    // sprite 0, a space and 250.
    _coinsText->SetText(fmt::format(
        "{} {}", currency, IsMegaPlay(entry.pot_name) ? "-" : std::to_string(entry.coins)));
}

}  // namespace game
