/*
 * Shows one stadium as a card and takes the player from its button to matchmaking. A press runs a
 * chain: store the pot as the session's, check the coins, fetch the team, fetch the kit-bag slots,
 * then LoadGame. Each server reply starts the next step, and a refused check ends the chain. The
 * busy sign goes up before the first request, stays up across the second, and comes down in Refuse
 * or OnKitBags.
 */
#include "game/tournaments/stadiums/match_card.h"

#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/home_tutorial_cues.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/popups/generic_popup.h"
#include "game/home/top_bar/top_panel_ui_controller.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/stadiums/stadium_entry.h"

namespace game {
namespace {

std::string Coins(float amount) {
    return text::Number(amount) + "<sprite=2>";
}

void Refuse(std::string reason) {
    menu::ShowBusy(false);
    menu::ShowNotice(std::move(reason));
}

}  // namespace

REGISTER(MatchCard);

// Roles are compared in lower case. Two cards, "Batsman" and "Bowler", pass; a lone card that
// names both sets only hasBatsman, so it cannot fill both places. An empty team fails.
bool MatchCard::HasBatsmanAndBowler(std::span<const SaveCardData> team) {
    bool hasBatsman = false, hasBowler = false;
    for (const SaveCardData& card : team) {
        const std::string role = text::Lower(card.playerRole);
        if (text::Contains(role, "batsman")) {
            hasBatsman = true;
        } else if (text::Contains(role, "bowler")) {
            hasBowler = true;
        }
    }
    return hasBatsman && hasBowler;
}

void MatchCard::Initialize(const Tournament& pot, const GameModesPanel::MatchCardData& look) {
    // Kept as a copy, because a press of the button needs the pot long after the reply that
    // brought it.
    _tournament = pot;
    bg->SetSprite(look.Bg);
    // The circle goes on before the picture is asked for: set afterwards, it would stay on if the
    // callback had already run.
    go_LoadingCircle->SetActive(true);
    logo->SetActive(false);
    ShowPotPicture(pot, logo, [circle = go_LoadingCircle] { circle->SetActive(false); });

    nameText->SetText(pot.name);
    formatText->SetText(
        fmt::format("{} over{} · {}", pot.overs, pot.overs == 1 ? "" : "s", pot.match_time));
    // Twice the fee: an entry of 50 shows a prize of 100.
    prizeText->SetText(Coins(pot.paidAmount * 2));
    entryFeesText->SetText(Coins(pot.paidAmount));
    // The server would refuse the match, but only once the search has begun.
    const bool locked = DataBankManager::Instance()->Get_XPLevel_VRD() < pot.minUserLevel;
    // Reaching the minimum is enough: with a minimum of 5, level 4 is locked and level 5 is not.
    enterButton->SetInteractable(!locked);
    lockImage->SetActive(locked);
    lockImageText->SetText(fmt::format("Minimum Required\n level {}", pot.minUserLevel));
    infoText->SetText(look.infoContent);
    SetActive(true);
}

void MatchCard::EnterButtonClicked() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::NvrdGameModeEnterClicked,
                                     {{"game_mode", _tournament.paidAmount}});
    // CanAfford takes no pot but reads the session's from the data bank, so the storing has to
    // come first.
    DataBankManager::Instance()->EncryptSessionTournamentData(_tournament);
    if (!StadiumEntry::CanAfford()) {
        return GenericPopup::instance->ShowPopup({
            .Header = "NOTICE",
            .Content = "You don't have enough QM coins to enter this stadium",
            .YesButtonString = "GET MORE",
            .YesButtonCallback = WhileAlive(TopPanel_UiController::Instance.Get(),
                                            &TopPanel_UiController::OnClick_BuyCoins),
            .ShowCloseButton = true,
        });
    }
    if (!menu::IsOnline()) return;
    menu::ShowBusy(true);
    ServerManager::Instance->GetMyNonvrdTeam(WhileAlive(this, &MatchCard::OnTeam));
}

void MatchCard::OnTeam(const APIResponse& reply) {
    if (reply.Error) return Refuse(reply.Reason());
    const auto team = json::TryRead<MyTeam_NVRD>(reply.ResponseData, json::Reading::Lenient);
    // The count is kept from any team that can be read, even one that is refused just below.
    if (team) DataBankManager::Instance()->UpdatePowerUpCount(team->nonVrd2xPowerup);
    if (!team || !HasBatsmanAndBowler(team->teamData))
        return Refuse("At least One Batsman And One Bowler Required");
    ServerManager::Instance->GetAvailableKitbags(WhileAlive(this, &MatchCard::OnKitBags));
}

void MatchCard::OnKitBags(const APIResponse& reply) {
    menu::ShowBusy(false);
    // A failed look at the slots does not stop the match.
    if (!StadiumEntry::StoreSlotsFilled(reply).value_or(false)) return LoadGame();
    // `false` gives the popup a close button in place of CANCEL.
    StadiumEntry::AskPastFullSlots(&MatchCard::LoadGame, false);
}

void MatchCard::LoadGame() {
    // LoadGame uses nothing of the card, so as a static function it can wait in the popup without
    // keeping the card alive.
    StadiumEntry::FindMatch();
    HomeTutorialCues::StadiumEntered.Raise();
}

}  // namespace game
