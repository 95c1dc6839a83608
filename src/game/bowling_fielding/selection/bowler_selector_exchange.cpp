
/*
 * Settles the two bowlers once the user's choice is final. OnOK stops the countdown and starts a
 * repeating check: in score mode it only waits for an active player, otherwise it sends the user's
 * choice to the room and waits for the opponent's. Both ways meet in EndSelection, which stops the
 * check, closes the screen and shows the two bowlers. StartGame is handed over there as a
 * callback, and it reports the bowler and dresses the fielders.
 */
#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "engine/ui/group.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/cards/appearance/premium_assets_data.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/match/hud/game_scene_player_card_ui_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

// How the over's two bowlers are settled with the other side, and the selection ends.

void BowlerSelector::OnOK() {
    // Ends the countdown, which would otherwise call OnOK a second time, and with CancelInvoke
    // drops calls still waiting, before the new check is started below.
    StopAllRoutines();
    CancelInvoke();
    choices->SetInteractable(false);
    SyncDataVisibility(true);
    matchManager->currentGameState = CurrentGameState::BowlerSelection;
    // The flags are cleared for each over, so that an answer from the last one cannot pass for
    // this one.
    matchManager->myGpDataReady = matchManager->oppoGpDataReady = matchManager->waitingForData =
        propsSaving = false;
    if (GameData::MatchFormat() == GameData::kFormatScoreMode) {
        InvokeRepeating("CheckCurrentUsers", 0.1f, 0.5f);
    } else {
        InvokeRepeating("OnOppoBowlerSelected", 1, 1);
    }
}

void BowlerSelector::CheckCurrentUsers() {
    if (MultiplayerGameManager::HasActivePlayers(1)) EndSelection(bowlerItem->GetProfile());
}

void BowlerSelector::OnOppoBowlerSelected() {
    // While out of the room a tick does nothing, but the repeating call goes on and picks up again
    // after a return.
    if (!platform::RoomClient::Instance().InRoom()) return;
    const int over = scoreController->TotalOversComplete() + 1;
    // Each tick sends the choice again until the room has accepted it and myGpDataReady is set;
    // only then is the opponent's choice looked at.
    if (!matchManager->myGpDataReady || !propsSaving) return SendOwnChoice(over);

    matchManager->ShowWaitingMessage(true, WaitingMessageType::WaitForOpponent);
    matchManager->waitingForData = true;
    // Read from the room itself: a choice that was made before ours raises no further change.
    const std::string choice =
        matchManager->mpGameManager->GetContentFromPlayer_BowlerSelectionState(false, over);
    if (!choice.empty()) matchManager->oppoGpDataReady = true;
    // Both players must also be active, so a choice left by someone who is no longer active does
    // not start the over.
    if (!matchManager->oppoGpDataReady || !MultiplayerGameManager::HasActivePlayers(2)) return;

    matchManager->ShowWaitingMessage(false, WaitingMessageType::WaitForOpponent);
    ApplyOpponentChoice(choice);
    EndSelection(bowlerItem_live->GetProfile());
}

void BowlerSelector::SendOwnChoice(int over) {
    const DataBankManager& store = *DataBankManager::Instance();
    const MatchPlayer bowler = bowlerItem_live->GetProfile();
    BowlerSelectionData choice{store.selectedMyBowlerIndex, bowler.id,
                               store.GetFieldingNftForCurrentBowler(bowler)};
    for (const auto& [ball, card] : matchManager->bowlingController->BallNftDic)
        choice.ballNftIds.push_back(fmt::format("{}_{}", ball, card));
    // If the room does not take the record, propsSaving stays false and the next tick tries again.
    propsSaving =
        matchManager->mpGameManager->SetMyCurrentBowlerSelectionState(over, json::Write(choice));
}

std::map<int, int> BowlerSelector::ReadBallCards(const std::vector<std::string>& entries) {
    std::map<int, int> cards;
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = text::Split(entry, "_");
        const std::optional<int> ball = text::ToInt(parts.front()),
                                 card = text::ToInt(parts.back());
        // The size is tested before anything is stored, so "3" and "3_2_1" leave the map
        // untouched. Of "3_2" and "3_4" the first stays, since ball 3 is then taken.
        if (parts.size() != 2 || !ball || !card || !cards.try_emplace(*ball, *card).second)
            log::Warning("Skipped the opponent's ball card {}", entry);
    }
    return cards;
}

void BowlerSelector::ApplyOpponentChoice(const std::string& record) {
    const std::optional<BowlerSelectionData> choice = json::TryRead<BowlerSelectionData>(record);
    DataBankManager& store = *DataBankManager::Instance();
    // Both lists are replaced even when the record cannot be read, so nothing from the opponent's
    // last over carries on into this one.
    store.FusorFieldingNft_Ids = choice ? choice->fnftIds : DataBankManager::Names{};
    store.currOverBallNft = ReadBallCards(choice ? choice->ballNftIds : DataBankManager::Names{});

    // The id is looked up in the opponent's own side, so a record that names anyone else yields no
    // bowler.
    const auto bowler = choice ? FindBy(*matchManager->xmlGamePlayers->OpponentTeam.players,
                                        &MatchPlayer::id, choice->id)
                               : std::nullopt;
    if (!bowler)
        return log::Warning("The opponent chose no bowler of his side, so the drawn one bowls");
    SetOppoBowler(*bowler);
    Set_SelectedBowlerUi(choice->selectedBowlerIndex);
}

void BowlerSelector::SetOppoBowler(const MatchPlayer& player) {
    // The profile is written into the first hidden row, the same one that Set_SelectedBowlerUi
    // dresses, and that row replaces the drawn one.
    bowlerItem = items.at(0);
    bowlerItem->SetProfile(player);
    isOppoDataReceived = true;
}

void BowlerSelector::Set_SelectedBowlerUi(int index) {
    const std::vector<UserPlayerCard> cards = DataBankManager::Instance()->Get_OpponentTeam();
    if (cards.empty()) return log::Info("No Oppo Team Found");
    // The index comes from the other side and counts bowlers, while card 0 is the batsman. With 5
    // cards, 0 to 3 are valid, and 3 means card 4.
    if (index < 0 || index >= std::ssize(cards) - 1)
        return log::Info("Index is Out Of Index broo,while selecting new Bowler");
    items.at(0)->Set_PlayerCardUi(cards[index + 1]);
    if (selectedOpponentBowler_MainUi) selectedOpponentBowler_MainUi->Set_Data(cards[index + 1]);
}

void BowlerSelector::EndSelection(const MatchPlayer& keptBowler) {
    // Stops the repeating check, which would otherwise end the selection again on its next tick.
    CancelInvoke();
    // Read only now, after the opponent's choice may have replaced the drawn bowler.
    const MatchPlayer facing = bowlerItem->GetProfile();
    matchManager->mpGameManager->Set_OpponentBowler_PlayerCardUi(std::to_string(facing.id), facing);
    MiscManager::PlayButtonClickSound();
    SetActive(false);
    isOppoDataReceived = false;
    ShowOversDescription(true);
    matchManager->mpGameManager->UpdateAIBolwerData(keptBowler);
    inGameUIManager->ShowSelectedData([this] { StartGame(); }, keptBowler, facing);
    RotateStadium();
}

void BowlerSelector::StartGame() {
    bowlerSelectorCallback(bowlerItem->GetProfile());
    const DataBankManager& store = *DataBankManager::Instance();
    FieldingManager& fielding = *FieldingManager::_instance;
    if (store.GetCurrentGameMode() == GameMode::VRD) fielding.SetFieldingNft();
    fielding.SetMyFieldingNft(store.GetFieldingNftForCurrentBowler(bowlerItem_live->GetProfile()));
    // Mind the names: OppoJersey takes the kit of the user's own bowler, and UserOppoBowler that
    // of the bowler who faces the user.
    fielding.OppoJersey = bowlerItem_live->m_UserPlayerCard.properties.jersey;
    fielding.UserOppoBowler = bowlerItem->GetProfile().jersey;
    fielding.SetOpponentFielderjersey(fielding.OppoJersey);
    // Comes last, so that premium jerseys are set after the ordinary ones.
    ApplyPremiumKits();
}

void BowlerSelector::ApplyPremiumKits() {
    // Gives null if there are no premium assets or the player is not a premium one. Each side is
    // checked on its own, and one without a premium kit keeps what StartGame set.
    const auto kitOf = [&](const BowlerSelectorItem& row) -> const PremiumPlayerData* {
        const std::string id = row.GetProfile().unique_id;
        return matchManager->premiumAssets && DataBankManager::Instance()->isPremiumPlayer(id)
                   ? matchManager->premiumAssets->FindPlayer(id)
                   : nullptr;
    };
    FieldingManager& fielding = *FieldingManager::_instance;
    if (const PremiumPlayerData* kit = kitOf(*bowlerItem))
        fielding.SetAllFusorFielderJersey(kit->jerseyAssetReference);
    if (const PremiumPlayerData* kit = kitOf(*bowlerItem_live)) {
        fielding.SetPremiumOppoJersey(kit->jerseyAssetReference);
        fielding.SetFusorOppoFielderJersey(kit->jerseyAssetReference);
    }
}

}  // namespace game
