/*
 * Each row is given its data by a setup call and draws countries through `CountryView`. The
 * fixture and table rows show theirs at once and keep no copy, so a later change needs another
 * call.
 */
#pragma once

#include "game/foundation/util/rebuild_rows.h"
#include "game/offline_modes/world_cup/country_view.h"
#include "game/offline_modes/world_cup/rules/tournament_table.h"

// The rows of the lobby's three lists.
namespace game {

/// A country that can be chosen.
class SingleTeamNameChooser : public Behaviour {
public:
    // Stores the name without drawing it; `Refresh` must follow, and again whenever the chosen
    // country changes, so that the mark moves.
    void SetUpTeam(std::string name) { teamName = std::move(name); }
    /// Shows the country, marked if it is the chosen one.
    void Refresh() { country->Show(teamName); }

private:
    // Reports the stored name, so the name has to be set before the row can be tapped.
    void OnSelected();

    Ref<CountryView> country;
    std::string teamName;

    REFLECT(SingleTeamNameChooser, country, OnSelected);
};

class TournamentFixturePrefabController : public Behaviour {
public:
    void SetUpTextUI(const MatchScoreCard& match);

private:
    Ref<CountryView> teamOne, teamTwo;
    Ref<ui::Label> dateTxt, placeTxt, winnerText;
    Ref<Node> leftWinner, rightWinner;

    REFLECT(TournamentFixturePrefabController, teamOne, teamTwo, dateTxt, placeTxt, winnerText,
            leftWinner, rightWinner);
};

class SingleTableRowController : public Behaviour {
public:
    void SetUpRow(int serial, const TournamentTable::TableRow& row);

private:
    Ref<CountryView> country;
    Ref<ui::Label> snoText, playedText, winText, loseText, netRrText, pointsText;

    REFLECT(SingleTableRowController, country, snoText, playedText, winText, loseText, netRrText,
            pointsText);
};

}  // namespace game
