#pragma once

#include "game/batting/bat.h"
#include "game/batting/batsman/batsman.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/session/records/game_mode.h"

namespace game {

/// What the card screen shows. `NoNFT` is the page that says that there are no cards.
enum class FillterType { Batsman, Bowler, Bat, Shot, Upgrade, Fielding, Team, NoNFT };

/// The card screen's choices.
struct CurrentFillter {
    /// Options that stand for no filter.
    static constexpr int kNoChoice = -1, kAllGrades = 5, kAllBatTypes = 5, kAllBatCategories = 8;

    /// The economy of the card lists, and that of the team.
    GameMode curretnFillterMode = GameMode::NonVrd, curretnTeamMode = GameMode::None;
    FillterType selectedType = FillterType::NoNFT;
    /// The chosen grade, or on the bat tab the chosen category.
    int selected_RarityIndex = kNoChoice;
    int selected_BatType = kNoChoice;
    /// The grade that the player list was last asked for.
    int currentCardGrade = kAllGrades;

    void Set_SelectedFillter(FillterType type) { selectedType = type; }
    void SetGameMode_Fillter(GameMode mode) { curretnFillterMode = mode; }
    void SetGameMode_Team(GameMode mode) { curretnTeamMode = mode; }
    bool ListsAreFree() const { return curretnFillterMode == GameMode::NonVrd; }
    bool TeamIsFree() const {
        return curretnTeamMode == GameMode::NonVrd || curretnTeamMode == GameMode::PlayStore;
    }

    /// False when nothing would change, or the free side has no such list.
    bool Check_CanProceed(FillterType newType, int index) const {
        const bool tradeableOnly = newType == FillterType::Bat || newType == FillterType::Shot ||
                                   newType == FillterType::Upgrade;
        if (tradeableOnly && ListsAreFree()) return false;
        return newType != selectedType || index != selected_RarityIndex;
    }
    bool Check_CanProceed_Battype(int index) const {
        return !ListsAreFree() && (selectedType != FillterType::Bat || index != selected_BatType);
    }
};

}  // namespace game
