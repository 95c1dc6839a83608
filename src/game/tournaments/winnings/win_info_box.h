#pragma once

#include "engine/scene/behaviour.h"
#include "game/session/records/game_mode.h"
#include "game/session/records/orva_user_data.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// A line of the winnings table, or its headings. Which columns there are depends on the mode.
class WinInfoBox : public Behaviour {
public:
    void ShowColumns(GameMode gameMode);
    void ShowPopup(GameMode gameMode, const SinglePotWin& entry);

private:
    Ref<ui::Label> _sNoText, _dateText, _tournamentText, playerNameText, _positionText, _pointsText,
        _coinsText, _playedTimeText;

    REFLECT(WinInfoBox, _sNoText, _dateText, _tournamentText, playerNameText, _positionText,
            _pointsText, _coinsText, _playedTimeText);
};

}  // namespace game
