/*
 * Shows the pass of one pot, with a countdown, the seats left and a button to claim it.
 * ShowPlayPass copies the pot, connects the socket and starts two routines, one for the opening
 * animation and one that redraws the offer each second. Socket messages and payment replies change
 * only the copied pot; the timer picks the changes up on its next round. OnPassHeld tells
 * listeners that the user has the pass.
 */
#include "game/tournaments/passes/play_pass.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/net/api_response.h"
#include "game/session/net/socket_handler.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/passes/tournament_payment_popup.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {
namespace {

constexpr float kShowDelay = 1, kShowSeconds = 0.35f, kHideSeconds = 0.25f;

// These listeners only log. OnDisable walks the same table to remove them, so an event subscribed
// to in OnEnable has to be listed here.
const std::pair<Event<>*, std::string_view> kSocketEvents[] = {
    {&SocketHandler::OnServerConnectCallback, "Connected"},
    {&SocketHandler::OnServerDisconnectCallback, "Disconnected"},
    {&SocketHandler::OnErrorCallback, "Error"},
    {&SocketHandler::OnServerReconnectCallback, "Reconnect"},
    {&SocketHandler::OnServerReconnectingCallback, "Reconnecting"},
    {&SocketHandler::OnServerReconnectAttemptCallback, "ReconnectAttempt"},
    {&SocketHandler::OnServerReconnectFailedCallback, "ReconnectFailed"},
};

void TakeCount(int& count, const json::Value& value) {
    // A missing or unreadable number leaves the old count standing instead of turning it into 0.
    count = text::ToInt(value.ToText()).value_or(count);
}

}  // namespace

// Goes through the pot's life in order: before the drop, during it, before the match, during the
// match. Nothing is returned once the match is over, which ends the timer.
std::optional<PassOffer> PassOffer::Of(const Tournament& pot) {
    if (!pot.IsPlayPassStarted())
        return PassOffer{"DROP STARTS IN", pot.GetPlayPassTimeStartsIn(), "CLAIM"};
    // A user who has the pass skips this stage. With 3 seats left the button reads CLAIM and
    // works; with 0 it reads SOLD OUT and is disabled.
    if (!pot.IsPlayPassEnded() && !pot.buyCouponPass) {
        const bool anyLeft = pot.attributes.availableSlot != 0;
        return PassOffer{"DROP ENDS IN", pot.GetPlayPassTimeLeft(), anyLeft ? "CLAIM" : "SOLD OUT",
                         anyLeft};
    }
    // Here the drop is over or the pass is held, so an unclaimed pass reads SOLD OUT even if seats
    // remain.
    const char* const outcome = pot.buyCouponPass ? "CLAIMED" : "SOLD OUT";
    if (!pot.IsTournamentStarted())
        return PassOffer{"MATCH STARTS IN", pot.StartTimeText(), outcome};
    if (!pot.IsTournamentEnded()) return PassOffer{"MATCH ENDS IN", pot.TimeLeftText(), outcome};
    return std::nullopt;
}

void ApplyPassNews(Tournament& pot, std::string_view message) {
    const json::Value news = json::TryParse(message).value_or(nullptr);
    const json::Value& data = news["data"];
    const std::string event = news["eventName"].ToText();
    // The slotsAvailable event carries its potId inside data, the others beside it. News of
    // another pot is dropped, as the socket may still deliver some after the choice has changed.
    if ((event == "slotsAvailable" ? data : news)["potId"].ToText() != pot._id) return;

    if (event == "potRoom") {
        TakeCount(pot.attributes.availableSlot, data["availableSlot"]);
        TakeCount(pot.attributes.maxSlot, data["maxSlot"]);
    } else if (event == "slotsAvailable") {
        TakeCount(pot.attributes.availableSlot, data["available"]);
    } else if (event == "isUserPaid" && data["isRegistered"].IsBool()) {
        pot.buyCouponPass = data["isRegistered"].AsBool();
    }
}

REGISTER(PlayPass);

void PlayPass::OnEnable() {
    for (const auto& [event, name] : kSocketEvents)
        event->Add(this, [name] { log::Info("{}", name); });
    // The connect event gets a second listener here. It is in the table, so the Remove call in
    // OnDisable covers it too.
    SocketHandler::OnServerConnectCallback.Add(this, &PlayPass::RefreshSocketData);
}

void PlayPass::OnDisable() {
    for (const auto& [event, name] : kSocketEvents) event->Remove(this);
    SocketHandler::DisconnectSocket();
}

void PlayPass::ShowPlayPass(const Tournament& pot) {
    if (pot._id.empty() || pot.IsTournamentEnded()) return HidePlayPass();
    // Without this, the timer of the pot shown before would keep running beside the new one.
    StopAllRoutines();
    // Must be set before connecting, because RefreshSocketData reads the id from it once the
    // connection stands.
    tournament = pot;
    ConnectSocket();
    LoadPotPicture(pot.passImage, pot._id + "_pass", contentImage, loadingCircle);
    feeText->SetText(DollarText(pot.paidAmount));
    RefreshPaidUI();
    StartRoutine(AnimateUI());
    StartRoutine(RefreshTimer());
}

void PlayPass::HidePlayPass() {
    StopAllRoutines();
    tween::Kill(Bg);
    // The callback holds Bg itself and not this panel, so it does not depend on the panel still
    // being there.
    tween::Scale(Bg, 0.0f, kHideSeconds).OnComplete([bg = Bg] { bg->SetActive(false); });
}

// The pot is announced when the connection stands, and again after every reconnection.
void PlayPass::ConnectSocket() {
    SocketHandler::ConnectSocket();
    SocketHandler::On("message", WhileAlive(this, &PlayPass::OnMessage));
}

void PlayPass::RefreshSocketData() {
    FollowSeats(tournament._id);
    AskWhetherPaid(tournament._id);
}

void PlayPass::OnMessage(const std::string& message) {
    ApplyPassNews(tournament, message);
    RefreshPaidUI();
    // Raised for every message that arrives while the pass is held, not just the first, so
    // listeners have to bear repeats.
    if (tournament.buyCouponPass) OnPassHeld.Raise(tournament._id);
}

void PlayPass::RefreshPaidUI() {
    remainingPlayPassText->SetText(
        fmt::format("{} / {}", tournament.attributes.availableSlot, tournament.attributes.maxSlot));
}

Routine PlayPass::AnimateUI() {
    // A closing animation may still be running from HidePlayPass, and would work against this
    // opening one.
    tween::Kill(Bg);
    Bg->SetActive(false);
    buyButton->SetActive(false);
    co_await Seconds(kShowDelay);
    Bg->SetLocalScale(Vec3(0));
    Bg->SetActive(true);
    co_await tween::Scale(Bg, 1.0f, kShowSeconds);
    // The button appears only after the delay and the growth, about 1.35 seconds in, so it cannot
    // be pressed while the panel is still opening.
    buyButton->SetActive(true);
}

Routine PlayPass::RefreshTimer() {
    // The offer is worked out afresh each round, so a claim or a change in seats shows within
    // about a second.
    while (const auto offer = PassOffer::Of(tournament)) {
        playPassStartsInLabel->SetText(offer->label);
        playPassStartsInText->SetText(offer->countdown);
        buyButtonText->SetText(offer->buttonText);
        buyButton->SetInteractable(offer->canClaim);
        roundedPulseEffect->SetActive(offer->canClaim);
        co_await Seconds(1);
    }
    // Stands last because HidePlayPass stops all routines, this one among them.
    HidePlayPass();
}

// The claim takes tokens: the payment popup names the price first, and pays only when told to.
void PlayPass::OnBuyButtonClicked() {
    if (!menu::IsOnline()) return;
    ORVA_SoundManager::Play_PopupOpen();
    paymentPopup->Setup_PaymentMode(tournament,
                                    WhileAlive(this, &PlayPass::PaidTournamentEntryFeeCallback));
}

void PlayPass::PaidTournamentEntryFeeCallback(const APIResponse& reply) {
    if (reply.Error) return menu::ShowFailure(reply.Message());
    menu::ShowNotice(reply.Message());
    // Set at once from the successful reply, without waiting for the socket to confirm it;
    // RefreshSocketData then asks the server for the current state.
    tournament.buyCouponPass = true;
    roundedPulseEffect->SetActive(false);
    RefreshSocketData();
    OnPassHeld.Raise(tournament._id);
}

void PlayPass::OnHelpButtonClicked() {
    DataBankManager::Instance()->OpenMarketplaceHelp(helpPage);
}

}  // namespace game
