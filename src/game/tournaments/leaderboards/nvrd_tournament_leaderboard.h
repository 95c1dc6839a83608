#pragma once

#include "game/session/net/api_response.h"
#include "game/tournaments/leaderboards/leader_board_player_details.h"
#include "game/tournaments/lobby/panel_base.h"

namespace game {

/// A line of the season's prize list.
class PriceListNvrdDetails : public Behaviour {
public:
    void Show(const Prices& prize);

private:
    Ref<ui::Label> RankDetail, PriceAmnt;

    REFLECT(PriceListNvrdDetails, RankDetail, PriceAmnt);
};

/// The free side's season: its best hundred with a podium, the time left, the prizes, and the
/// season before.
class NVRDTournamentLeaderboard : public PanelBase {
public:
    struct PodiumPlace {
        Ref<ui::Label> name, prize;
        Ref<ui::Image> picture;

        REFLECT(PodiumPlace, name, prize, picture);
    };

    void Enable(const Data& /*data*/) override { SetActive(true); }
    void OnPopupOpen() override;

    void OnClick_PreviousLeaderboard();
    void OnPreviousTabClose();
    void OnPriceButtonClicked();
    void PricePopupClose();
    void ExpandButtonClicked();

private:
    using Rows = std::vector<LeaderboardPlayerInfo>;

    void OnEnable() override;
    Routine LoadSeason();
    void ShowSeason(const LeaderboardInfo& season);
    void ShowPreviousSeason(const std::optional<LeaderboardInfo>& season);
    /// Tells the player why a season could not be fetched.
    ReplyCallback SayFailure(bool ofPreviousSeason);
    void AddRows(const Rows& rows, const Ref<Node>& parent);
    void ShowPodium(const Rows& rows);
    void ShowOwnRow(const NvrdLeaderBoardUserData& stats);
    Routine RefreshTimer();

    /// The own row is the first child of the current season's list.
    Ref<LeaderBoardPlayerDetails> UserDetails, rowTemplate;
    Ref<Node> rowParent, previousRowParent, noLeaderboardText;
    std::vector<PodiumPlace> podium;
    Ref<Node> PreviousLeaderBoardTab, _noleaderBoardPrevious, PricePopUp, PriceListParent;
    Ref<PriceListNvrdDetails> priceTemplate;
    /// Shown and hidden with its parent.
    Ref<ui::Label> timerText;

    LeaderboardInfo _leaderboardInfo;
    bool previousSeasonFailed = false;

    REFLECT_DERIVED(NVRDTournamentLeaderboard, PanelBase, UserDetails, rowTemplate, rowParent,
                    previousRowParent, noLeaderboardText, podium, PreviousLeaderBoardTab,
                    _noleaderBoardPrevious, PricePopUp, PriceListParent, priceTemplate, timerText,
                    OnClick_PreviousLeaderboard, OnPreviousTabClose, OnPriceButtonClicked,
                    PricePopupClose, ExpandButtonClicked);
};

}  // namespace game
