#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/tournaments/records/tournament.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PrizePoolPopup;
class TournamentPaymentPopup;

/// A paid pot with its fee, first prize and countdown, and the one button that its state calls for.
class TournamentPaidCard : public Behaviour {
public:
    enum class PaidTournamentStatus { Pay, Registered, Join, Completed };

    /// Those of the page that holds the card.
    Ref<PrizePoolPopup> prizePoolPopup;
    Ref<TournamentPaymentPopup> paymentPopup;
    Event<> OnChosen;

    void Enable(const Tournament& tournament);
    const Tournament& Pot() const { return _tournament; }
    void ShowSelected(bool selected);
    void Set_Purchased();

    void OnClick_Select() { OnChosen.Raise(); }
    void OnClick_Winnings();
    void OnClicK_Buy();
    void OnClick_Join();

private:
    void OnEnable() override { SetUIProperties(); }
    void SetUIProperties();
    void Set_ButtonStatus(PaidTournamentStatus status);
    /// Returns whether it has run out.
    bool ShowCountdown();
    Routine RefreshUIElements();

    Ref<Node> go_LoadingCircle, go_EndTimer, go_EntryButton, go_RegisteredButton, go_joinButton,
        go_CompletedButton, img_tab, SelectedImage;
    Ref<ui::Image> img_Logo;
    Ref<ui::Label> txt_Title, txt_WinningPrize, txt_TotalMatches, txt_TotalOvers, txt_EntryFee,
        txt_EndTimer, txt_TimerTitle;

    Tournament _tournament;
    RoutineHandle countdown;

    REFLECT(TournamentPaidCard, go_LoadingCircle, go_EndTimer, go_EntryButton, go_RegisteredButton,
            go_joinButton, go_CompletedButton, img_tab, SelectedImage, img_Logo, txt_Title,
            txt_WinningPrize, txt_TotalMatches, txt_TotalOvers, txt_EntryFee, txt_EndTimer,
            txt_TimerTitle, OnClick_Select, OnClick_Winnings, OnClicK_Buy, OnClick_Join);
};

}  // namespace game
