#pragma once

#include "game/session/records/leaderboard_replies.h"
#include "game/tournaments/leaderboards/board_pager.h"
#include "game/tournaments/lobby/panel_base.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class Rect;
}  // namespace engine::ui

namespace game {

class MatchHistoryPanel;
class PlayerInfoBox;
class PotStandingBox;
struct APIResponse;

/// One pot's page: its rules and time, the user's standing, its leaderboard, and the way into a
/// match.
class TournamentDetailsPanel : public PanelBase {
public:
    /// Without a pot, it gives way to the list.
    void Enable(const Data& data) override;
    void OnPopupOpen() override;

    void CheckMyTeam();
    void CheckAndLoadLeaderboard();
    void PrizePoolButtonClicked();
    void ExpandButtonClicked();
    void OnClick_MatchHistory();
    void OpenWarningInfo();
    void OpenVisitNowPage();
    void OnVisitButtonClick();
    /// Advertises the session's card from the marketplace, if there is one.
    void SetRandomNFTSegment();

private:
    void Awake() override;
    void OnEnable() override;

    void ShowStage();
    void ShowEntry();
    Routine CountDownToEnd();
    Routine CountDownToStart();

    Routine LoadLeaderboard();
    Routine LoadNextPage();
    Pending<std::optional<LeaderboardInfo>> RequestPage() const;
    void AddPage();

    void HoldEntry(bool held);
    void OnTeamChecked(const std::optional<APIResponse>& reply);
    void LoadMatchmaking();
    /// The seasonal images name a page of their own for VISIT NOW.
    static bool HasSeasonalPage();

    Ref<ui::Label> headerText, _rulesText, timeLeftText, startTimeText, timesText;
    Ref<ui::Image> potPicture, bannerImage;
    Ref<Node> playArea, processingArea, startArea, disclaimer, matchLimitText, timesPopup;
    Ref<ui::Button> entryButton;
    Ref<Node> playNowLoadingPanel, leaderboardLoadingPanel, bottomLoadingPanel, noLeaderboardText,
        coinsLabel;
    Ref<PotStandingBox> standing;
    Ref<PlayerInfoBox> rowTemplate;
    Ref<ui::Rect> listParent;
    Ref<MatchHistoryPanel> matchHistoryPanel;
    Ref<Node> randomCardSegment;
    /// VISIT NOW, to the seasonal page or the marketplace.
    Ref<Node> visitBanner;
    Ref<ui::Image> randomCardImage;
    Ref<ui::Label> randomCardText;

    Tournament _tournament;
    /// The last page received.
    std::optional<LeaderboardInfo> _leaderboard;
    std::optional<TournamentUserStats> _tournamentUserStats;
    BoardPager pager;
    /// Ranked rows drawn so far.
    int currentCount = 0;

    REFLECT_DERIVED(TournamentDetailsPanel, PanelBase, headerText, _rulesText, timeLeftText,
                    startTimeText, timesText, potPicture, bannerImage, playArea, processingArea,
                    startArea, disclaimer, matchLimitText, timesPopup, entryButton,
                    playNowLoadingPanel, leaderboardLoadingPanel, bottomLoadingPanel,
                    noLeaderboardText, coinsLabel, standing, rowTemplate, listParent,
                    matchHistoryPanel, randomCardSegment, visitBanner, randomCardImage,
                    randomCardText, CheckMyTeam, CheckAndLoadLeaderboard, PrizePoolButtonClicked,
                    ExpandButtonClicked, OnClick_MatchHistory, OpenWarningInfo, OpenVisitNowPage,
                    OnVisitButtonClick, SetRandomNFTSegment);
};

}  // namespace game
