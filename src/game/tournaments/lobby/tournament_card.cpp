/*
 * Shows one tournament as a card in the lobby's list and keeps it up to date. Enable stores the
 * tournament and fills the card from it; the other methods read that stored record, so it has to
 * be set first. While the pot is upcoming or ongoing, a routine rewrites the time each second, and
 * when the time runs out the pot moves to its next stage and the card is filled again. Clicks are
 * mostly passed on to the panel that owns the list, to the payment popup or to the details panel.
 */
#include "game/tournaments/lobby/tournament_card.h"

#include "engine/core/enums.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/util/find.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/lobby/tournament_card_status.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"
#include "game/tournaments/lobby/tournaments_panel.h"
#include "game/tournaments/passes/tournament_payment_popup.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {

REGISTER(TournamentCard);

void TournamentCard::Enable(Ref<TournamentsPanel> list, const Tournament& tournament) {
    tournamentsPanel = list;
    _tournament = tournament;
    SetActive(true);
    if (tournament.isCouponPaid == 1) {
        img_tab->SetColor(paidCouponTint);
        SelectedImage->SetColor(paidCouponTint);
    }
    LoadPotPicture(tournament.image, tournament._id, _icon, loadingCircle);
    SetUIProperties();
    // Comes after the fill, since it only asks the server for news of a paid pot that is running.
    RefreshSocketData();
}

void TournamentCard::ShowSelected(bool selected) {
    SelectedImage->SetActive(selected);
    img_tab->SetActive(!selected);
}

void TournamentCard::SetUIProperties() {
    title->SetText(text::Upper(_tournament.name));
    infoBtn->SetActive(IsMegaPlay(_tournament));
    const int entrants = _tournament.total_no_of_participant;
    players->SetText(fmt::format("<sprite=0> {} <color=#8F9394> {}</color>", entrants,
                                 entrants == 1 ? "Player" : "Players"));
    // Slot 0 holds the prize of rank 1, as PrizeText counts from 1; a rank without a prize shows
    // "-".
    for (size_t i = 0; i < prizeTexts.size(); ++i)
        prizeTexts[i]->SetText(PrizeText(_tournament, i + 1));
    ShowWeeklySchedule();
    ShowFormat();
    ShowStatus();
    RefreshPaidUI();

    // This method runs again after each stage change, and without the stop two countdowns could
    // tick on the same label. A pot that is over gets no new one.
    countdown.Stop();
    if (_tournament.is_ongoing == 1 || _tournament.is_upcoming == 1)
        countdown = StartRoutine(RefreshUIElements());
}

void TournamentCard::ShowWeeklySchedule() {
    // Picks a block that is not completed yet. With none left the schedule stays hidden, even for
    // a weekly pot.
    const auto block = FindBy(_tournament.potCalendars, &PotCalenders::isCompleted, 0);
    weeklySchedule->SetActive(IsWeekly(_tournament) && block);
    // The schedule is active only if a block was found, so this return also guards the uses of
    // `block` below.
    if (!weeklySchedule->ActiveSelf()) return;
    weeklyStartDate->SetText(Tournament::StartDateWeekly(_tournament.seasonStartDate));
    weeklyEndDate->SetText(Tournament::EndDateWeekly(_tournament.seasonEndDate));
    weeklyStartTime->SetText(Tournament::GetStartTimeWeekly(block->startDateTime));
    weeklyEndTime->SetText(Tournament::GetEndTimeWeekly(block->endDateTime));
}

void TournamentCard::ShowFormat() {
    const int overs = _tournament.overs, limit = _tournament.matchLimitCount;
    txt_TotalOver_Main->SetText(fmt::format("{} {}", overs, overs == 1 ? "OVER" : "OVERS"));
    txt_MatchLimit->SetText(limit == 0 ? " NO LIMITS" : fmt::format("{} MATCHES", limit));
    txt_Pitchtype->SetText(_tournament.pitch_type);
}

void TournamentCard::ShowStatus() {
    const bool ongoing = _tournament.is_ongoing == 1;
    // Ongoing wins over the other flags. A pot with all three flags at 0 counts as over, just like
    // a completed one; only is_upcoming at 1 without is_completed leaves it upcoming.
    const bool over = !ongoing && (_tournament.is_completed == 1 || _tournament.is_upcoming != 1);
    matchOver->SetText(over ? "MATCH OVER" : "");
    timeLeftTitle->SetText(over ? "" : ongoing ? "TIME LEFT" : "STARTS IN");
    // Only the first fill says what the countdown is for; each later tick writes the time alone.
    timeLeft->SetText(over      ? ""
                      : ongoing ? _tournament.TimeLeftText()
                                : "STARTS IN: " + _tournament.StartTimeText());
    for (const auto& format : {txt_TotalOver_Main, txt_MatchLimit, txt_Pitchtype})
        format->SetActive(!over);
    seeDetailBtn->SetActive(over);

    // An upcoming pot keeps the button in view but locked, with the disabled sprite; a finished
    // one loses it to the details button.
    entryButton->SetActive(!over);
    entryButton->SetInteractable(ongoing);
    entryButton->node->Get<ui::Image>()->SetSprite(ongoing ? EntrySprite : DisableSprite);
    entryButtonText->SetText(ongoing ? "JOIN" : "UPCOMING");
    entryButtonText->SetColor(ongoing ? kBlack : kWhite);

    using enum TournamentCardStatus::State;
    status->Show(ongoing ? Live : over ? Completed : Upcoming);
}

// For a running paid pot exactly one of the registered mark and the pay button shows, depending on
// buyCouponPass. For other pots both are hidden, and so are the seats.
void TournamentCard::RefreshPaidUI() {
    const bool selling = _tournament.isPaid && _tournament.is_ongoing == 1;
    const LootBoxDetails& seats = _tournament.attributes;
    registeredStatus->SetActive(selling && _tournament.buyCouponPass);
    PayButton->SetActive(selling && !_tournament.buyCouponPass);
    slots->SetActive(selling && seats.maxSlot != 0);
    // The bar shows the seats still free, not those taken: 25 available of 100 fill a quarter of
    // it. With maxSlot at 0 it is hidden along with `slots`.
    availableSlotImage->SetFillAmount(math::InverseLerp(0, seats.maxSlot, seats.availableSlot));
    availableSlotText->SetText(fmt::format("{} / {}", seats.availableSlot, seats.maxSlot));
    // The price, in the tokens that the top bar counts and that the server takes.
    payButtonText->SetText(fmt::format("Buy <sprite=0>{}", PointsText(_tournament.paidAmount)));
}

void TournamentCard::RefreshSocketData() {
    if (!_tournament.isPaid || _tournament.is_ongoing != 1) return;
    FollowSeats(_tournament._id);
    AskWhetherPaid(_tournament._id);
}

// Waits before its first write, because ShowStatus has already filled the label. The text itself
// is the stop signal: a "-" anywhere in it ends the countdown, so the time texts must hold no dash
// while time remains.
Routine TournamentCard::RefreshUIElements() {
    do {
        co_await RealSeconds(1);
        timeLeft->SetText(_tournament.is_ongoing == 1 ? _tournament.TimeLeftText()
                                                      : _tournament.StartTimeText());
        // Passes the pot on at each tick, so that the panel's details can keep pace with the card.
        tournamentsPanel->EnableTournamentDetailsInfo(_tournament);
    } while (!text::Contains(timeLeft->Text(), "-"));
    // Has to stay the last step: through SetUIProperties it stops this very countdown and may
    // start the next.
    OnTimeUp();
}

void TournamentCard::OnTimeUp() {
    // The next block of a weekly pot is known only to the server.
    if (IsWeekly(_tournament)) return scenes::Load(scenes::Current());
    // The flags change first, because the placing and the refills after it go by the new stage. An
    // upcoming pot becomes ongoing and SetUIProperties starts a countdown to its end; an ongoing
    // one becomes completed and gets none.
    MoveToNextStage(_tournament);
    tournamentsPanel->PlaceCard(this);
    tournamentsPanel->SetTournamentUIProperties();
    SetUIProperties();
}

void TournamentCard::OnClick_Select() {
    tournamentsPanel->Select(TournamentIndex);
}

void TournamentCard::OnClick_Entry() {
    // OnClick_Join is not told which pot is meant, so this card has to be the selected one before
    // it is called.
    OnClick_Select();
    tournamentsPanel->OnClick_Join();
}

// Nothing is taken before the payment popup has named the price and the player has agreed to it.
void TournamentCard::OnClick_Pay() {
    if (!_tournament.isPaid) return;
    ORVA_SoundManager::Play_PopupOpen();
    tournamentsPanel->PaymentPopup()->Setup_PaymentMode(_tournament,
                                                        WhileAlive(this, &TournamentCard::OnPaid));
}

void TournamentCard::OnPaid(const APIResponse& /*reply*/) {
    // Marked on the card's own record first, so the pay button gives way to the registered mark
    // without waiting for an answer over the socket.
    _tournament.buyCouponPass = true;
    RefreshPaidUI();
    AskWhetherPaid(_tournament._id);
}

void TournamentCard::OnClick_Details() {
    ORVA_SoundManager::Play_PopupOpen();
    DataBankManager::Instance()->EncryptSessionTournamentData(_tournament);
    TournamentUIManager::Instance->ShowTournamentDetailsPanel(_tournament);
}

void TournamentCard::clickInfoBtn() {
    OnClick_Select();
    ServerManager::Instance->ShowPrizePoolPopup();
}

}  // namespace game
