#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class QMOppoTeamScrollController;
class QMPlayerTeamScrollController;
class QMTeamScrollController;
class SavedGameChecker;
class XMLGamePlayers;

/// What the set-up screens of the single-player game's matches share: after the offer to resume
/// a saved match, a team for each side from two lists of team flags, each of a team type that
/// arrows step through, then the overs and the difficulty on a second panel.
class TeamSetUpScreen : public Behaviour {
public:
    /// The list's cell under its centre mark lies this far along from the list's left edge.
    static constexpr float kCentreMark = 450;

    /// Shows the team panel with both lists at their first rows; or, back from the stadium
    /// screen, the match settings as the player left them.
    virtual void Init();
    /// The stadium screen's way back to that scene: its set-up goes on from what it stored going
    /// forward (teams, team types, overs and difficulty), at its match settings.
    static void ReturnFromStadium(std::string scene) { returningTo = std::move(scene); }
    void OnPlayerNextTeamTypeClicked();
    void OnPlayerPrevTeamTypeClicked();
    void OnOppoNextTeamTypeClicked();
    void OnOppoPrevTeamTypeClicked();
    void OnOversNextClicked();
    void OnOversPrevClicked();
    void OnDifficulyNextClicked();
    void OnDifficulyPrevClicked();
    void OnPlayerSelectionBackButtonClicked();
    void OnMatchSettingsBackButtonClicked();
    void OnStadiumSelectionNextButtonClicked();
    void OnStadiumSelectionBackButtonClicked();
    virtual void LoadSquadManagement();
    static bool IsDiffOpponents(const std::string& playerTeamId, const std::string& oppTeamId) {
        return playerTeamId != oppTeamId;
    }
    /// Steps a selector's position by one within [0, last] and enables its arrows to match.
    static void StepSelector(int& position, int last, int step, ui::Button& next, ui::Button& prev);

    std::string playerTeamType, oppoTeamType;
    int curPlayerTeamTypePointer = 0, curOpponentTeamTypePointer = 0;
    int INIT_PLAYER_TEAM_ID = 1, INIT_OPP0_TEAM_ID = 2;
    /// The cell under each list's mark, and the row it shows.
    int playerIndex = 0, oppoIndex = 0;
    int playerDataIndex = 0, oppoDataIndex = 0;
    std::string curPlayerTeamId, curOppTeamId;
    int oversIndex = 1, difficultyIndex = 1;

    Ref<Node> PanelHome, PanelMatchSettings, PanelStadiumSelection, PanelSavedGamePopup;
    Ref<Node> NextButton;
    Ref<ui::Button> oversNextButton, oversPrevButton, diffNextButton, diffPrevButton;
    Ref<ui::Label> textOvers, textDifficulty;
    Ref<ui::Label> playerTeamTypeText, oppoTeamTypeText, playerTeamNameText, oppoTeamNameText;
    Ref<ui::Label> playerTeamRankText, oppoTeamRankText;
    Ref<QMPlayerTeamScrollController> playerScrollController;
    Ref<QMOppoTeamScrollController> oppoScrollController;
    Ref<SavedGameChecker> savedGameChecker;
    Ref<XMLGamePlayers> xmlGamePlayers;

protected:
    void Awake() override;
    /// Stores the match format, builds the team table and offers a saved match of the format.
    void Start() override;
    /// The teams under the lists' marks, and Next only for two different ones.
    void Update() override;
    void Click();

    /// The match format that the screen sets up.
    virtual int MatchFormat() const = 0;
    /// The team types that the arrows step through.
    virtual std::span<const std::string> TeamTypes() const = 0;
    /// How a team type is named above its list.
    virtual std::string TypeTitle(const std::string& teamType) const { return teamType; }
    /// The rows that the cells of a side's list stand for, in turn.
    virtual int RowsOfSide(bool isPlayer) const;
    virtual std::span<const int> Overs() const = 0;
    virtual std::span<const int> Difficulties() const = 0;
    /// Whether the user's list is brought to its first row when the screen opens.
    virtual bool MovesPlayerListAtStart() const { return true; }
    /// The teams that the lists offer, by id; empty for every team of the type.
    virtual std::span<const std::string_view> Sides() const { return {}; }
    /// After a side's team type has changed, before its list is filled again.
    virtual void OnTeamTypeChosen(bool /*isPlayer*/) {}
    /// The back key closes a popup of the screen's own that lies open; false for none.
    virtual bool CloseOwnPopup() { return false; }

    Ref<QMTeamScrollController> List(bool isPlayer) const;
    std::string& TeamType(bool isPlayer) { return isPlayer ? playerTeamType : oppoTeamType; }

private:
    /// Positions of the stored choices, or -1 for one that is not among this screen's.
    struct LeftAs {
        int playerType = -1, oppoType = -1, overs = -1, difficulty = -1;
        std::string playerTeam, oppoTeam;
    };
    LeftAs StoredChoices() const;
    /// The list's row of that team, or the side's first row.
    int RowOf(bool isPlayer, const std::string& teamId) const;
    void FillSide(bool isPlayer, bool move, const std::string& teamId = {});
    void ShowSide(bool isPlayer, int row);
    void ReadCentredTeam(bool isPlayer);
    /// Takes away what lies on top, or goes back a panel, or home from the first.
    void HandleBackKey();
    void StepTeamType(bool isPlayer, int step);
    static void FitSelector(int& position, int count, ui::Button& next, ui::Button& prev);
    void ShowOvers();
    void ShowDifficulty();
    Routine SnapAfter(Ref<QMTeamScrollController> list);

    Ref<Node> sfx;
    static inline std::string returningTo;
    bool resumes = false;

    REFLECT(TeamSetUpScreen, INIT_PLAYER_TEAM_ID, INIT_OPP0_TEAM_ID, oversIndex, difficultyIndex,
            PanelHome, PanelMatchSettings, PanelStadiumSelection, PanelSavedGamePopup, NextButton,
            oversNextButton, oversPrevButton, diffNextButton, diffPrevButton, textOvers,
            textDifficulty, playerTeamTypeText, oppoTeamTypeText, playerTeamNameText,
            oppoTeamNameText, playerTeamRankText, oppoTeamRankText, playerScrollController,
            oppoScrollController, savedGameChecker, xmlGamePlayers, Init,
            OnPlayerNextTeamTypeClicked, OnPlayerPrevTeamTypeClicked, OnOppoNextTeamTypeClicked,
            OnOppoPrevTeamTypeClicked, OnOversNextClicked, OnOversPrevClicked,
            OnDifficulyNextClicked, OnDifficulyPrevClicked, OnPlayerSelectionBackButtonClicked,
            OnMatchSettingsBackButtonClicked, OnStadiumSelectionNextButtonClicked,
            OnStadiumSelectionBackButtonClicked, LoadSquadManagement);
};

}  // namespace game
