/*
 * Fills the lobby between matches and its overlays for fixtures, points table and squad.
 * UiReadyForNextMatch redraws the whole lobby from TournamentController, then shows either the
 * next match or, when there is no current match, the winner. The buttons start the match, simulate
 * it for gems or open an overlay over the lobby. Each redraw reads the controller's state again,
 * so that state has to be complete before the lobby is opened.
 */
#include "engine/core/text.h"
#include "engine/ui/toggle.h"
#include "game/offline_modes/world_cup/lobby/lobby_rows.h"
#include "game/offline_modes/world_cup/lobby/tournament_ui_manager.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/offline_modes/world_cup/wc_player_card.h"
#include "game/offline_modes/world_cup/world_cup_notices.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/store/data_bank_manager.h"

namespace game::world_cup {
namespace {

/// The server's draw of a simulated match, in the answer to its fee.
struct DrawnMatch {
    std::string teamOneName, teamTwoName, winningTeamName;

    REFLECT(DrawnMatch, teamOneName, teamTwoName, winningTeamName);
};

struct WorldCupSimulation {
    DrawnMatch matchResult;

    REFLECT(WorldCupSimulation, matchResult);
};

/// A knock-out match whose sides are not known yet.
MatchScoreCard Placeholder(std::string_view row, std::string teamOne, std::string teamTwo) {
    const MatchFixtures& fixture = WorldCupData::Get().Fixture(row);
    return {.teamOneName = std::move(teamOne),
            .teamTwoName = std::move(teamTwo),
            .Date = fixture.Date,
            .Place = fixture.Place};
}

std::string RunsForWickets(const MatchInningsScoreCard& innings) {
    return fmt::format("{}/{}", innings.TotalScore, innings.totalWickets);
}

// There must be at least as many players as cards, or at(i) throws; players beyond the last card
// are not shown.
void Deal(const std::vector<Ref<WcPlayerCard>>& cards, const CricketTeam& team,
          const std::vector<CricketPlayer>& players) {
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->UpdatePlayerDetails(team, players.at(i));
}

}  // namespace

void TournamentUIManager::UiReadyForNextMatch() {
    const TournamentController& cup = *TournamentController::Instance;
    ShowPanel(nextMatchLobbyPanel);
    // value() throws when no league details are set, so the difficulty has to be known before the
    // lobby opens.
    simCost->SetText(std::to_string(cup.worldCupDifficultyDetails.value().simFee));
    FillFixtures();
    FillTable();
    // A null currentMatch is taken to mean that the tournament is over, and ShowWinner then relies
    // on tournamentFinal being set.
    nextMatchView->SetActive(cup.currentMatch != nullptr);
    winnerView->SetActive(cup.currentMatch == nullptr);
    if (cup.currentMatch) {
        ShowNextMatch(*cup.currentMatch);
    } else {
        ShowWinner();
    }
}

void TournamentUIManager::ShowNextMatch(const MatchScoreCard& match) {
    const bool inGroup =
        TournamentController::Instance->tournamentStatus == TournamentStatus::GroupStage;
    nextMatchText->SetText(match.MatchName + (inGroup ? "-GROUP STAGE" : ""));
    matchInfoTxt->SetText(DateLabel(match.Date) + "-" + PlaceLabel(match.Place));
    nextMatchTeamOne->Show(match.teamOneName);
    nextMatchTeamTwo->Show(match.teamTwoName);
}

void TournamentUIManager::ShowWinner() {
    const std::string winner =
        TournamentController::Instance->tournamentFinal->GetWinningTeamName();
    nextMatchText->SetText(" WINNER : " + winner);
    // The trophy sounds only when the user's own country has won, and does so each time the lobby
    // is redrawn in that state.
    if (text::EqualsIgnoringCase(winner,
                                 TournamentController::Instance->GetCurrentSelectedTeam().teamName))
        ORVA_SoundManager::Play_Trophy();
    winnerFlagLeft->Show(winner);
    winnerFlagRight->Show(winner);
}

void TournamentUIManager::FillFixtures() {
    const TournamentController& cup = *TournamentController::Instance;
    const std::vector<SharedCard>& group = cup.tournamentFixtures.tournamentMatches;
    const auto rows = RebuildRows(fixtureListContentParent, fixtureListPrefab, group.size());
    for (size_t i = 0; i < group.size(); ++i) rows[i]->SetUpTextUI(*group[i]);

    for (const int semi : {0, 1}) {
        // Statuses are compared by order, so the semi-final cards stay real during the final too.
        // Before that the labels pair first with fourth and second with third: semi 0 gives Group
        // Stage 1 and 4 - 0 = 4, semi 1 gives 2 and 4 - 1 = 3.
        semiFinalFixture[semi]->SetUpTextUI(
            cup.tournamentStatus >= TournamentStatus::Semis
                ? *cup.tournamentSemiFinalFixtures.semiMatches.at(semi)
                : Placeholder(WorldCupData::kSemiFinalRows[semi],
                              fmt::format("Group Stage {}", 1 + semi),
                              fmt::format("Group Stage {}", 4 - semi)));
    }
    FinalFixture->SetUpTextUI(cup.tournamentStatus >= TournamentStatus::Finals
                                  ? *cup.tournamentFinal
                                  : Placeholder(WorldCupData::kFinalRow, "SEMI 1 W", "SEMI 2 W"));
}

void TournamentUIManager::FillTable() {
    const auto& standings = TournamentController::Instance->tournamentTable.tournamentStandings;
    const auto rows =
        RebuildRows(groupTableListContentParent, groupTableListPrefab, standings.size());
    // The rank is the position in the list, so the standings must already be in order; nothing is
    // sorted here.
    for (int i = 0; i < std::ssize(standings); ++i) rows[i]->SetUpRow(i + 1, standings[i]);
}

void TournamentUIManager::StartGameClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    TournamentController::Instance->SetUpUserMatchAndStart();
}

void TournamentUIManager::SimGameClicked() {
    const int fee = TournamentController::Instance->worldCupDifficultyDetails->simFee;
    // Checked before the question is asked, so that a player short of gems is not offered a
    // payment; exactly the fee is enough.
    if (DataBankManager::Instance()->User().nonVrdWallet.gems < fee)
        return ShowWarning("You don't have enough Gems to simulate this match.");
    Ask("SIMULATE", fmt::format("Do you want to simulate the next match for {} gems?", fee), "NO",
        "YES", [] {
            PayFee(WorldCupDeductType::Simulate, [](const APIResponse& reply) {
                // The controller's state is read when the answer arrives, because the current
                // match may have changed while the question or the payment was open.
                TournamentController& cup = *TournamentController::Instance;
                const auto drawn = operations::Read<WorldCupSimulation>(reply);
                const SharedCard& match = cup.currentMatch;
                // An answer for another match is one that the game has fallen out of step with.
                if (!drawn || !match || drawn->matchResult.teamOneName != match->teamOneName ||
                    drawn->matchResult.teamTwoName != match->teamTwoName ||
                    !match->Involves(drawn->matchResult.winningTeamName)) {
                    return ShowReplyError("NOTICE", APIResponse(true));
                }
                // Reached only when both sides agree in the same order and the winner is one of
                // them, so the controller gets a name that fits its match.
                cup.SimCurrentMatch(drawn->matchResult.winningTeamName);
            });
        });
}

void TournamentUIManager::UpdateSimGamePopup(const MatchScoreCard& card) {
    simGameConfirmPopUp->SetActive(true);
    simTeamOne->Show(card.teamOneName);
    simTeamTwo->Show(card.teamTwoName);
    simTeamOneScore->SetText(RunsForWickets(card.firstInnings));
    simTeamTwoScore->SetText(RunsForWickets(card.secondInnings));
    simTeamResult->SetText(card.winningTeamName + " WON");
}

// The tab follows the stage, so once the group stage is over the knock-out fixtures come up first.
void TournamentUIManager::FixturesClicked() {
    Open(fixturesPanel);
    const bool inGroup =
        TournamentController::Instance->tournamentStatus == TournamentStatus::GroupStage;
    (inGroup ? groupStageBar : finalStageBar)->SetOn(true);
}

void TournamentUIManager::Onclick_Squad() {
    Open(squadPanel);
    const CricketTeam& team = TournamentController::Instance->GetCurrentSelectedTeam();
    squadTeam->Show(team.teamName);
    Deal(batsmanSquad, team, team.Batsmen);
    Deal(bowlerSquad, team, team.Bowlers);
}

}  // namespace game::world_cup
