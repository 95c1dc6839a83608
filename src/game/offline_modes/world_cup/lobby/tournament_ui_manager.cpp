/*
 * Drives the menu and the team chooser of the World Cup scene, up to the paid entry. Start opens
 * either the menu or the lobby; the menu offers to continue when a progress file exists and
 * otherwise asks the server for a saved run. A new run goes through OpenTeamChooser, GiveUpLastRun
 * and ShowTeamChooser, then TeamChooserConfirmed pays and OnEntryPaid hands over to the
 * controller. The chosen country, the difficulty and the tournament id are kept in
 * TournamentController, so the methods share them through Cup().
 */
#include "game/offline_modes/world_cup/lobby/tournament_ui_manager.h"

#include "engine/ui/toggle.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/offline_modes/world_cup/lobby/lobby_rows.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/offline_modes/world_cup/wc_player_card.h"
#include "game/offline_modes/world_cup/world_cup_notices.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"

namespace game::world_cup {
namespace {

using platform::DataFiles;

// The presence of this file is what the menu takes as a run to continue, so it is removed before a
// new team is chosen.
constexpr std::string_view kProgressFile = ServerManager::kWorldCupProgressFile;
constexpr int kScoreModeFormat = 1;

constexpr std::string_view kInfoText =
    "Welcome to the Quill World Cup!\n\nIn this mode, you can select your favorite country and "
    "compete against other "
    "nations, just like in the International Cricket World Cup.\n\nTournament Stages:\nGroup "
    "Stage: Compete in 9 matches "
    "to reach the top four.\nSemi-finals: Win and Progress to the Finals.\nFinals: Aim for the "
    "championship.\n\n"
    "Match Info: 3 overs - 3 wickets / match.\nSimulated Games: Use gems to simulate a match, but "
    "the outcome could "
    "either lead to victory or defeat.\nPoints Table: Track your team's standings, the specific "
    "tournament points and "
    "winnings.\n\n"
    "1st Place\t\t- {} Gems\n2nd Place\t- {} QM\n3rd Place\t- {} QM\n\n"
    "Leaderboard: Your progress in the entire tournament is calculated and rewarded "
    "abundantly.\nContinuity: Resume your "
    "progress anytime. If you happen to lose a game, you can restart and aim to win it to continue "
    "advancing in the "
    "tournament.\n\nNote: Leaving the game in the middle of a match will be counted as a defeat.";

struct WorldCupTournamentDetails {
    std::string _id;

    REFLECT(WorldCupTournamentDetails, _id);
};

/// The answer to a paid entry.
struct WorldCupTournament {
    WorldCupTournamentDetails leaguesDetails;

    REFLECT(WorldCupTournament, leaguesDetails);
};

TournamentController& Cup() {
    return *TournamentController::Instance;
}

}  // namespace

REGISTER_AS(TournamentUIManager, "WorldCupUIManager");

void TournamentUIManager::OnEnable() {
    Tournament pot;
    pot.tournamentGroupType = pot.tournament_category = "WorldCup";
    DataBankManager::Instance()->EncryptSessionTournamentData(pot);
    TournamentController::onReadyForNextMatch.Add(this, &TournamentUIManager::UiReadyForNextMatch);
}

void TournamentUIManager::Start() {
    Instance = this;
    // The flag is cleared as it is read, so it opens the lobby once and a later start falls back
    // to the menu unless it is set again.
    if (std::exchange(Cup().readyToShowUI, false)) {
        UiReadyForNextMatch();
    } else {
        OpenMainPanel();
    }
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, kScoreModeFormat);
}

// infoPopup and simGameConfirmPopUp are not in the list, so switching the base panel leaves them
// as they are.
void TournamentUIManager::ShowPanel(const Ref<Node>& panel) {
    for (const Ref<Node>& other : {mainPanel, teamChooserPanel, nextMatchLobbyPanel, fixturesPanel,
                                   groupTablePanel, squadPanel}) {
        other->SetActive(other == panel);
    }
}

void TournamentUIManager::Open(Ref<Node> overlay) {
    ORVA_SoundManager::Play_PageTurn();
    overlay->SetActive(true);
}

void TournamentUIManager::Close(Ref<Node> overlay) {
    ORVA_SoundManager::Play_ButtonClick();
    overlay->SetActive(false);
}

// A local file wins over the server's copy: the request goes out only when there is none, and
// until its answer comes the menu offers just a new run.
void TournamentUIManager::OpenMainPanel() {
    ShowPanel(mainPanel);
    const bool hasFile = DataFiles::Exists(kProgressFile);
    ShowContinue(hasFile);
    if (hasFile) return;
    menu::ShowBusy(true);
    ServerManager::Instance->WorldCupGetPlayerData(
        WhileAlive(this, &TournamentUIManager::OnProgressReply));
}

void TournamentUIManager::OnProgressReply(const APIResponse& reply) {
    menu::ShowBusy(false);
    if (reply.Error) return ShowReplyError("NOTICE", reply);
    // The reference is bound to the controller's own optional, so the details are stored even when
    // the checks below end the method; an unreadable reply leaves them empty.
    const auto& league = Cup().worldCupDifficultyDetails =
        operations::Read<WorldCupDifficultyDetails>(reply);
    const auto saved = league && !league->leaguesData.empty()
                           ? TournamentSaver::Read(league->leaguesData)
                           : std::nullopt;
    if (!saved) return;
    Cup().tournamentId = saved->tournamentId;
    ShowContinue(DataFiles::Write(kProgressFile, league->leaguesData));
}

void TournamentUIManager::ShowContinue(bool shown) {
    loadTournamentBtn->SetActive(shown);
    newSecondaryBtn->SetActive(shown);
    newPrimaryBtn->SetActive(!shown);
}

void TournamentUIManager::BackToMainPanel() {
    ORVA_SoundManager::Play_ButtonClick();
    OpenMainPanel();
}

void TournamentUIManager::LoadTournamentClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    Cup().LoadTournament();
}

void TournamentUIManager::InfoClicked() {
    // The prizes shown are those of the first configured league, whatever difficulty is chosen;
    // at(0) throws if the configuration has none.
    const WorldCupDifficultyDetails& easy =
        DataBankManager::Instance()->Config().cricketLeagues.at(0);
    infoPopupText->SetText(
        fmt::format(kInfoText, easy.firstPrice, easy.secondPrice, easy.thirdPrice));
    Open(infoPopup);
}

void TournamentUIManager::BackClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    menu::LeaveFor(scene_names::kHome);
}

void TournamentUIManager::OpenTeamChooser() {
    ORVA_SoundManager::Play_ButtonClick();
    // The continue button doubles as the record of whether there is a run to lose, so the warning
    // is skipped when it is hidden.
    if (!loadTournamentBtn->ActiveSelf()) return GiveUpLastRun();
    Ask("WARNING", "Do you want to start a new tournament.Previous match data will be lost",
        "CANCEL", "OK", WhileAlive(this, &TournamentUIManager::GiveUpLastRun));
}

void TournamentUIManager::GiveUpLastRun() {
    // The saved run may never have been loaded, and would be reported blank or not at all.
    if (DataFiles::Exists(kProgressFile)) Cup().ReadProgressFile();
    // With no tournament id or no league details there is nothing to report and the chooser opens
    // at once. Otherwise it opens from the callback of TournamentCompleted, so the file and the id
    // are still there while the run is being closed.
    if (Cup().tournamentId.empty() || !Cup().worldCupDifficultyDetails) return ShowTeamChooser();
    Cup().TournamentCompleted(WhileAlive(this, &TournamentUIManager::ShowTeamChooser));
}

void TournamentUIManager::ShowTeamChooser() {
    DataFiles::Remove(kProgressFile);
    // The last run is closed, and must not be reported again with the next one's country.
    Cup().tournamentId.clear();
    ShowPanel(teamChooserPanel);
    // Set silently and followed by a direct call, so that the fee and prizes are filled in even if
    // the toggle was already on.
    easyToggle->SetOnSilently(true);
    OnToggleEasyChanged(true);

    const std::vector<CricketTeam>& teams = WorldCupData::Get().tournamentTeams;
    teamChoosersList = RebuildRows(teamNameContentParent, teamNameChoosePrefab, teams.size());
    for (size_t i = 0; i < teams.size(); ++i) teamChoosersList[i]->SetUpTeam(teams[i].teamName);
    // Comes after the rows are built, since ChosenTeam refreshes each of them; the first team is
    // thus preselected.
    ChosenTeam(teams.at(0).teamName);
}

void TournamentUIManager::OnToggleEasyChanged(bool isOn) {
    OnToggleChanged(TournamentDifficulty::Easy, isOn);
}
void TournamentUIManager::OnToggleMedChanged(bool isOn) {
    OnToggleChanged(TournamentDifficulty::Medium, isOn);
}
void TournamentUIManager::OnToggleHardChanged(bool isOn) {
    OnToggleChanged(TournamentDifficulty::Hard, isOn);
}

void TournamentUIManager::OnToggleChanged(TournamentDifficulty difficulty, bool isOn) {
    ORVA_SoundManager::Play_ButtonClick();
    // A toggle going off changes nothing; the one going on sets the difficulty, which has to
    // happen before the league details are read.
    if (!isOn) return;
    Cup().SetDifficulty(difficulty);
    const WorldCupDifficultyDetails& league = *Cup().worldCupDifficultyDetails;
    _entryFeeText->SetText(std::to_string(league.entryFee));
    _firstPrizeTxt->SetText(std::to_string(league.firstPrice));
    _secondPrizeTxt->SetText(std::to_string(league.secondPrice));
    _thirdPrizeTxt->SetText(std::to_string(league.thirdPrice));
}

void TournamentUIManager::ChosenTeam(const std::string& teamName) {
    ORVA_SoundManager::Play_CardSelected();
    Cup().userTeamName = teamName;
    chosenTeam->Show(teamName);
    for (const Ref<SingleTeamNameChooser>& row : teamChoosersList) row->Refresh();
}

void TournamentUIManager::TeamChooserConfirmed() {
    ORVA_SoundManager::Play_ButtonClick();
    // A balance equal to the fee is enough: 100 coins pay a fee of 100, 99 bring up the warning.
    if (DataBankManager::Instance()->User().nonVrdWallet.coins <
        Cup().worldCupDifficultyDetails->entryFee) {
        return ShowWarning("You don't have enough QM coins to enter the World cup.", true);
    }
    PayFee(WorldCupDeductType::Entry, WhileAlive(this, &TournamentUIManager::OnEntryPaid));
}

void TournamentUIManager::OnEntryPaid(const APIResponse& reply) {
    const auto entry = operations::Read<WorldCupTournament>(reply);
    // A reply that does not parse as a paid entry stores no id and starts nothing; the error shown
    // is built here and not taken from the reply.
    if (!entry) return ShowReplyError("NOTICE", APIResponse(true));
    Cup().tournamentId = entry->leaguesDetails._id;
    Cup().UserDetailsReady();
}

}  // namespace game::world_cup
