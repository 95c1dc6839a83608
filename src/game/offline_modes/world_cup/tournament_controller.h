#pragma once

#include "engine/scene/behaviour.h"
#include "game/offline_modes/world_cup/rules/tournament_run.h"
#include "game/prelude.h"
#include "game/session/records/orva_config_data.h"

namespace game {

/// The World Cup in progress, kept in the progress file and mirrored to the server after each
/// advance. It outlives scenes.
class TournamentController : public Behaviour, public TournamentRun {
public:
    static inline Ref<TournamentController> Instance;
    /// The user's next match, or the cup's winner, is ready to be shown.
    static inline Event<> onReadyForNextMatch;

    /// The fees and prizes in force.
    std::optional<WorldCupDifficultyDetails> worldCupDifficultyDetails;
    /// A match was recorded while the lobby was away.
    bool readyToShowUI = false;

    void SetDifficulty(TournamentDifficulty difficulty);
    /// Starts a run once its entry is paid.
    void UserDetailsReady();
    /// Sets the target and saves; the match starts once the server has the save.
    void SetUpUserMatchAndStart();
    /// Plays out the user's match to the result that the server drew for it.
    void SimCurrentMatch(const std::string& winner);
    /// Simulates what is left of the user's chase.
    void SimSecondHalfMatch();
    /// Nothing happens unless the match is complete.
    void UserMatchCompleted();
    /// Reports the final position. The progress file stays until the server has heard it, so that
    /// a failed report costs no prize. The callback runs whatever the answer.
    void TournamentCompleted(std::function<void()> callback = {});
    /// Resumes from the progress file. A match that was left running is lost, and a run that is
    /// over is reported again.
    void LoadTournament();
    /// Takes over the progress file as it stands. False, changing nothing, when it is missing or
    /// damaged.
    bool ReadProgressFile();
    std::string GetSaveDataText() const;

    const CricketTeam& GetCurrentSelectedTeam() const {
        return WorldCupData::Get().Team(userTeamName);
    }
    /// Team ids, which name the jerseys.
    std::string GetTeamNameID() const { return TeamIdOf(userTeamName); }
    std::string GetOppTeamNameID() const {
        return TeamIdOf(currentMatch ? currentMatch->OpponentOf(userTeamName) : "");
    }

private:
    void Awake() override { BecomePersistentInstance(Instance, this); }
    static std::string TeamIdOf(const std::string& country);
    /// The callback gets whether the server took it.
    void SaveTournament(std::function<void(bool)> callback = {});
    void WriteProgressFile() const;
    void Record();
    void PublishProgress();

    REFLECT(TournamentController, SimSecondHalfMatch);
};

}  // namespace game
