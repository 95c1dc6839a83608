/*
 * Turns the intro's batter into the right player each time the node is enabled. One of three
 * sources supplies name, batting hand, appearance and kit: the World Cup vault, the striker of a
 * match of the older modes, or the first card of a team. Each path goes through ChooseFigure,
 * which sets `batter`; kit, print and bat are then put on that figure, so nothing may be worn
 * before it has run. The bat comes last and is shared by the three paths.
 */
#include "game/presentation/cutscenes/open_time_line_objects.h"

#include "engine/core/text.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/jersey_naming_manager.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/assets/bat_asset_loader.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/match/match_mode.h"
#include "game/match/score/score_controller.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr auto kPlainJersey = "Ape";
constexpr Color kYellow = Color::Bytes(255, 243, 8), kMaroon = Color::Bytes(41, 5, 3),
                kOlive = Color::Bytes(75, 70, 11);

const std::map<std::string_view, Color> kPrintColors{
    {"Art", kYellow},
    {"Bitcoin", kYellow},
    {"BlackRed", kYellow},
    {"Bullish", kYellow},
    {"Green Perpendicular", kBlack},
    {"Purplewing", Color::Bytes(28, 3, 54)},
    {"Red Wing", kMaroon},
    {"Test", kMaroon},
    {"Victory Waves", Color::Bytes(2, 13, 28)},
    {"Vintage", kOlive},
    {"White wave", kOlive},
};

// Only the exact text "LH" counts as left; an empty or unknown value gives a right-hander.
bool IsLeftHanded(const SaveCardData& card) {
    return card.playerDominantHand == "LH";
}

std::string HandOf(bool leftHanded) {
    return leftHanded ? "LEFT-HAND BAT" : "RIGHT-HAND BAT";
}

std::string HandOf(const SaveCardData& card) {
    return HandOf(IsLeftHanded(card));
}

}  // namespace

REGISTER(OpenTimeLineObjects);

// A jersey outside the table gets white print: "Vintage" gives olive, while the plain "Ape" is not
// listed and gives white.
Color OpenTimeLineObjects::PrintColor(std::string_view jersey) {
    return kPrintColors.contains(jersey) ? kPrintColors.at(jersey) : kWhite;
}

void OpenTimeLineObjects::OnEnable() {
    caption->SetActive(!IsWorldCupMode());
    if (IsWorldCupMode()) {
        DressForWorldCup();
    } else if (MatchRoad::Current()) {
        DressAsOpener();
    } else {
        DressAsFirstCard();
    }
    // Must follow the dressing, since the bat goes to whichever figure `batter` now points at.
    LoadingBat();
}

void OpenTimeLineObjects::OnDisable() {
    const Ref<WorldCupInGameUIManager> hud = WorldCupInGameUIManager::instance;
    if (hud && hud->BatsmanStatsUI) hud->BatsmanStatsUI->SetActive(false);
}

// Needs the World Cup HUD to exist already. Besides dressing the figure, it writes the batsman's
// hand to the match's score card, so it changes match state and not just looks.
void OpenTimeLineObjects::DressForWorldCup() {
    const MatchVault& match = MatchVault::Current();
    const CricketPlayer& batsman = match.GetCurrentBatsmanData();
    match.scoreCard->batterDominantHand = IsLeftHanded(batsman);

    const WorldCupInGameUIManager& hud = *WorldCupInGameUIManager::instance;
    hud.BatsmanStatsUI->SetActive(true);
    hud.IntroBatsmanName->SetText(batsman.name);
    hud.IntroBatsmanHand->SetText(HandOf(batsman));

    ChooseFigure(CharType::Male, batsman.cardId);
    Outfit(batter).WearKit(JerseyMaterial(TournamentController::Instance->GetTeamNameID()));
}

void OpenTimeLineObjects::DressAsOpener() {
    // A match of the older modes is played by their own squads, not by the live team's cards: the
    // batsman at the crease walks out, with his face and in his side's kit.
    const MatchPlayer opener = MatchManager::Instance->scoreController->Striker();
    nameText->SetText(opener.name);
    // Lower-cased first, so "Left" and "LEFT" both match; any other style reads as right-handed.
    handText->SetText(HandOf(text::Lower(opener.battingStyle) == "left"));
    ChooseFigure(opener.char_type, opener.unique_id);
    const Outfit outfit(batter);
    // Without a face material the figure keeps the skin that ChooseFigure gave it.
    if (const Asset<Material> face = FaceMaterial(opener.faceId, opener.teamId))
        outfit.SetMaterial("Skin", face);
    outfit.WearKit(JerseyMaterial(opener.jersey, opener.char_type));
}

void OpenTimeLineObjects::DressAsFirstCard() {
    DataBankManager& store = *DataBankManager::Instance();
    const GameMode mode = store.GetCurrentGameMode();
    // Practice lends a team of its own, which is the one that bats.
    const bool isLent = mode == GameMode::PracticeMode;
    const bool isTradeable = mode == GameMode::VRD || mode == GameMode::OneVsOne;
    // The team must hold at least one card, as the first is taken unconditionally.
    const SaveCardData card =
        (isTradeable || isLent ? store.GetMyVRDTeam() : store.GetMyNonVRDTeam()).at(0);
    // A card with no master record falls back to a default one, so the lines below can read its
    // fields without a check.
    const PlayerCard master =
        store.PlayerCardWithId(card.cardId, store.CanUseVRDPlayerCards()).value_or(PlayerCard{});
    nameText->SetText(card.name);
    handText->SetText(HandOf(card));

    // In a stadium match a card has the face of its country, and its jersey unless it has its own.
    const bool isStadium = mode == GameMode::PlayStore;
    // Settled once and used for both the print colour and the kit, so that the two agree even when
    // the name is drawn at random. The card's own jersey wins; a practice card without one wears
    // "Ape" with white print.
    std::string jersey = card.cardProperties.jersey;
    if (jersey.empty())
        jersey = isStadium ? store.GetRandomJerseyNameNonvrd(card.cardId) : kPlainJersey;
    const CharType type = card.playerGender == "Male" ? CharType::Male : CharType::Female;
    ChooseFigure(type, isStadium ? master.country : card.cardId);

    const Outfit outfit(batter);
    // Printed before the premium check, so a premium player gets his name and number too.
    jerseyNamingManager->Print(*outfit.BackPrint(), master.jerseyname, master.jerseynum, true,
                               PrintColor(jersey));
    // A premium player has come with a kit of his own.
    if (batter->isPremiumPlayer) return;
    outfit.WearKit(JerseyMaterial(jersey, type));
}

// Every dressing path must call this before it touches `batter`, which may still be the other
// figure from an earlier enabling.
void OpenTimeLineObjects::ChooseFigure(CharType type, const std::string& appearanceId) {
    MaleCharacterCustomizer->SetActive(type == CharType::Male);
    FeMaleCharacterCustomizer->SetActive(type == CharType::Female);
    batter = type == CharType::Male ? MaleCharacterCustomizer : FeMaleCharacterCustomizer;
    batter->CustomizeCharacter(appearanceId, true);
}

void OpenTimeLineObjects::LoadingBat() {
    // The member is cleared as the old bat is destroyed, so repeated enabling does not pile up
    // bats, and a team bat without properties leaves null here instead of a dead node.
    Destroy(std::exchange(loadedBat, nullptr));
    if (const auto bat = DataBankManager::Instance()->Get_TeamBat().cardProperties) {
        loadedBat = BatAssetLoader::Instance()->Load(bat->AsCarried());
    }
    Outfit(batter).HoldBat(loadedBat);
}

}  // namespace game
