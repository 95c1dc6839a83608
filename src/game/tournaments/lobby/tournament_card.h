/*
 * Declares the list item that shows one pot in the lobby. TournamentsPanel creates it from a
 * template, gives it its index, then hands itself and the pot to Enable; from then on the card
 * works on its own copy of the pot. The panel reads that copy back through Pot() to pick the
 * card's section, the prizes and the join action, so a flag changed here changes what the panel
 * does next.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/tournaments/records/tournament.h"

namespace engine {
struct Sprite;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class TournamentCardStatus;
class TournamentsPanel;
struct APIResponse;

/// One pot of the lobby's list. It counts down, and changes section when its pot starts or ends.
class TournamentCard : public Behaviour {
public:
    /// Its place in the list.
    int TournamentIndex = 0;

    // TournamentIndex must be set before this call, as PopulateTournamentCards does.
    void Enable(Ref<TournamentsPanel> list, const Tournament& tournament);
    // The reference lives no longer than the card, and the panel destroys its cards whenever the
    // list is populated again; copy the pot to keep it.
    const Tournament& Pot() const { return _tournament; }
    void ShowSelected(bool selected);
    // Marks this card's copy only. For a pot with isCouponPaid 1, the next OnClick_Join then opens
    // the details instead of asking for the code again.
    void MarkCodeAccepted() { _tournament.is_user_coupon = 1; }
    void RefreshSocketData();
    void RefreshPaidUI();

    void OnClick_Select();
    void OnClick_Entry();
    void OnClick_Pay();
    void OnClick_Details();
    void clickInfoBtn();

private:
    void SetUIProperties();
    void ShowFormat();
    void ShowStatus();
    void ShowWeeklySchedule();
    Routine RefreshUIElements();
    void OnTimeUp();
    void OnPaid(const APIResponse& reply);

    Ref<ui::Label> title, timeLeft, timeLeftTitle, matchOver, players, entryButtonText;
    Ref<ui::Label> txt_TotalOver_Main, txt_MatchLimit, txt_Pitchtype;
    std::vector<Ref<ui::Label>> prizeTexts;
    Ref<Node> weeklySchedule;
    Ref<ui::Label> weeklyStartDate, weeklyEndDate, weeklyStartTime, weeklyEndTime;
    Ref<ui::Image> _icon, SelectedImage, img_tab, availableSlotImage;
    Ref<Node> loadingCircle, infoBtn, seeDetailBtn, registeredStatus, slots;
    Ref<ui::Label> availableSlotText, payButtonText;
    Ref<ui::Button> entryButton, PayButton;
    Asset<Sprite> EntrySprite, DisableSprite;
    /// Tints the card of a pot whose entry code must be bought.
    Color paidCouponTint;
    Ref<TournamentCardStatus> status;

    Ref<TournamentsPanel> tournamentsPanel;
    Tournament _tournament;
    RoutineHandle countdown;

    REFLECT(TournamentCard, title, timeLeft, timeLeftTitle, matchOver, players, entryButtonText,
            txt_TotalOver_Main, txt_MatchLimit, txt_Pitchtype, prizeTexts, weeklySchedule,
            weeklyStartDate, weeklyEndDate, weeklyStartTime, weeklyEndTime, _icon, SelectedImage,
            img_tab, availableSlotImage, loadingCircle, infoBtn, seeDetailBtn, registeredStatus,
            slots, availableSlotText, payButtonText, entryButton, PayButton, EntrySprite,
            DisableSprite, paidCouponTint, status, OnClick_Select, OnClick_Entry, OnClick_Pay,
            OnClick_Details, clickInfoBtn);
};

}  // namespace game
