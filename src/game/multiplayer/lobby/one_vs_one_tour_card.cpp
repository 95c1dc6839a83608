/*
 * Fills one card of the battle list and hands its taps to the PublicLobbyPanel. Initialize keeps
 * its own copy of the battle, from which the labels, the pictures and the status are drawn. Each
 * tap handler first calls Choose, which makes this battle the session's pot, and goes no further
 * if that is refused. Only then does it refresh the page, join, or have the lobby manager show the
 * join or creation panel.
 */
#include "game/multiplayer/lobby/one_vs_one_tour_card.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/multiplayer/lobby/public_lobby_panel.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {
namespace {

/// A stake or a prize in dollars, shown as the tokens that the server takes and pays for it.
std::string Tokens(float dollars) {
    return fmt::format("{} <sprite=0>", PointsText(dollars));
}

}  // namespace

REGISTER(OneVsOneTourCard);

void OneVsOneTourCard::Awake() {
    publicLobbyPanel = FindByType<PublicLobbyPanel>();
}

void OneVsOneTourCard::Initialize(Tournament battle) {
    tournament = std::move(battle);
    titleText->SetText(tournament.name);
    oversText->SetText(std::to_string(tournament.overs));
    batTypeText->SetText(text::Upper(tournament.normalizeBatType) + " " +
                         tournament.normalizeBatCategory);
    if (entryFeesText) entryFeesText->SetText(Tokens(tournament.paidAmount));
    if (rewardText) rewardText->SetText(Tokens(tournament.GetRewardAmount()));
    // The card does not wait for these: a failed download never answers.
    ShowPictures();
    RefreshStatus();
    // The first tick comes after a second, which is why the status is also set directly above. A
    // battle without rooms has a fixed text and needs no timer. The method is given by name, so
    // renaming it means changing this string too.
    if (tournament.isRoomEnabled) InvokeRepeating("RefreshStatus", 1, 1);
}

void OneVsOneTourCard::ShowPictures() {
    loadingIcon->SetActive(!tournament.image.empty());
    if (!tournament.image.empty())
        ShowPotPicture(tournament, icon,
                       WhileAlive(this, [this] { loadingIcon->SetActive(false); }));
    if (tournament.backgroundImage.empty()) return;
    SpriteDownloadManager::Instance->Get_TournamentCard_Sprite(
        tournament.backgroundImage,
        WhileAlive(this,
                   [this](const Asset<Sprite>& picture, const std::string&) {
                       bg->SetSprite(picture);
                       bg->SetColor(kWhite);
                   }),
        "Bg_" + tournament._id);
}

// The order of the tests matters, as each relies on those before it. For a battle from 10:00 to
// 12:00, the text counts down to 10:00 at 9:00, to 12:00 at 11:00, and at 13:00 to the start a day
// later.
std::string OneVsOneTourCard::StatusOf(const Tournament& battle) {
    if (!battle.isRoomEnabled) return "COMING SOON";
    if (battle.battleStartTime.empty() || battle.battleEndTime.empty()) return "";
    if (!battle.IsOneVsOneTournamentStarted())
        return "STARTS IN : " + battle.OneVsOneStartTimeText();
    if (battle.IsOneVsOneTournamentEnded())
        return "STARTS IN : " + battle.OneVsOneAddOneDayStartTimeText();
    return "ENDS IN : " + battle.OneVsOneTimeLeftText();
}

void OneVsOneTourCard::RefreshStatus() {
    statusText->SetText(StatusOf(tournament));
    // Worked out anew on each tick, so the buttons open and close by themselves as the start and
    // the end go by.
    const bool isOpen = tournament.isRoomEnabled && tournament.IsOneVsOneTournamentStarted() &&
                        !tournament.IsOneVsOneTournamentEnded();
    joinButton->SetInteractable(isOpen);
    if (createButton) createButton->SetInteractable(isOpen);
}

void OneVsOneTourCard::OnTournamentCardClicked() {
    // A private duel becomes the pot but leaves the page alone: RefreshPage would also make it the
    // battle that the page's own join button enters.
    if (publicLobbyPanel->Choose(tournament._id) && !tournament.IsPrivateDuel())
        publicLobbyPanel->RefreshPage(tournament._id);
}

void OneVsOneTourCard::OnPublicJoinClicked() {
    if (publicLobbyPanel->Choose(tournament._id)) publicLobbyPanel->JoinTournament(tournament._id);
}

void OneVsOneTourCard::OnPrivateJoinClicked() {
    if (publicLobbyPanel->Choose(tournament._id)) publicLobbyPanel->Manager().ShowJoinPanel();
}

void OneVsOneTourCard::OnPrivateCreateClicked() {
    if (publicLobbyPanel->Choose(tournament._id)) publicLobbyPanel->Manager().ShowCreationPanel();
}

}  // namespace game
