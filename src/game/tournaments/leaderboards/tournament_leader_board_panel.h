#pragma once

#include "game/session/net/api_response.h"
#include "game/tournaments/leaderboards/board_pager.h"
#include "game/tournaments/leaderboards/leader_board_player_details.h"
#include "game/tournaments/lobby/panel_base.h"

namespace engine::ui {
class Button;
class Dropdown;
class Rect;
}  // namespace engine::ui

namespace game {

enum class LeaderBoardType { Current, Previous };

/// The tradeable side's full leaderboard: any tournament, in its current or previous period.
class TournamentLeaderBoardPanel : public PanelBase {
public:
    void Enable(const Data& /*data*/) override { SetActive(true); }
    void OnPopupOpen() override;

    void OnCurrentButtonClicked();
    void OnPreviousButtonClicked();
    void OnLeaderboardDropdownValueChanged();
    void CheckAndLoadLeaderboard();
    void ExpandButtonClicked();

private:
    void OnEnable() override;
    void OnPotsName(const std::optional<std::vector<PotNamesForLeaderboard>>& names);
    /// Tells the player why the sessions or a page could not be fetched.
    ReplyCallback SayFailure();
    void Load(LeaderBoardType type);
    Routine GetLeaderboard();
    Routine GetPage();
    void ResetPage();
    void ShowTabs(bool loaded);
    void ShowPeriod(const PotDetails& period);
    void AddRows(const std::vector<LeaderboardPlayerInfo>& rows);
    void ShowOwnRow(const TournamentUserStats& stats);

    const PotNamesForLeaderboard& ChosenPot() const;
    bool IsPrevious() const { return currentLeaderBoardType == LeaderBoardType::Previous; }
    bool IsMega() const;

    /// In the order of `LeaderBoardType`.
    std::vector<Ref<ui::Button>> tabs;
    /// Of the chosen tab, and of the other.
    std::vector<Asset<Sprite>> spr_headerToggle;
    Ref<ui::Dropdown> DD_session;
    /// The own row is the first child of the rows' parent.
    Ref<LeaderBoardPlayerDetails> UserDetails, playerDetail;
    Ref<ui::Rect> playerDetailParent;
    Ref<Node> noLeaderboardText, content, _coinsLabel;
    Ref<ui::Image> tournamentImage;
    /// Each is shown and hidden with its parent.
    Ref<ui::Label> startTimeText, endTimeText;

    LeaderBoardType currentLeaderBoardType = LeaderBoardType::Current;
    std::vector<PotNamesForLeaderboard> currentPotsName;
    BoardPager pager;
    int currentCount = 0;
    bool fetchFailed = false;

    REFLECT_DERIVED(TournamentLeaderBoardPanel, PanelBase, tabs, spr_headerToggle, DD_session,
                    UserDetails, playerDetail, playerDetailParent, noLeaderboardText, content,
                    _coinsLabel, tournamentImage, startTimeText, endTimeText,
                    OnCurrentButtonClicked, OnPreviousButtonClicked,
                    OnLeaderboardDropdownValueChanged, CheckAndLoadLeaderboard,
                    ExpandButtonClicked);
};

}  // namespace game
