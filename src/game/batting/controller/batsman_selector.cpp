/*
 * Builds one row per player of the batting side and keeps a proposal for the empty places at the
 * crease. Players who are out or already batting are marked while the rows are added, and the
 * number of men out decides the mode: none means an opening pair is chosen, otherwise a single
 * replacement. Clicks change the proposal, and OnOK hands it to the batting controller.
 */
#include "game/batting/controller/batsman_selector.h"

#include "game/batting/controller/batsman_selector_item.h"
#include "game/batting/controller/batting_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

REGISTER(BatsmanSelector);

void BatsmanSelector::Reset() {
    // The list is emptied before its nodes are destroyed, and the two item references are dropped
    // next, so none is left pointing at a destroyed row.
    for (const Item& row : std::exchange(items, {})) Destroy(row->node);
    strikerItem = nonStrikerItem = nullptr;
    isStriker = false;
    itemToggleCount = batsmanOutCount = 0;
}

void BatsmanSelector::InitializeBatsmenSelectionScreen(const Score::Team& team,
                                                       bool enableManualSelection,
                                                       bool enableSelection) {
    Reset();
    // The score has to hold a card for each player's id, as at() fails on a missing one.
    for (const MatchPlayer& player : *team.team.players)
        AddRow(player, team.batsmenScore.at(player.id));
    if (enableSelection) AutoSelectBatsman(enableManualSelection);
}

void BatsmanSelector::AddRow(const MatchPlayer& player, const Score::BatsmanScore& card) {
    const Item row = items.emplace_back(Instantiate(item, content));
    row->Show(player, this);
    row->Enable(false);
    if (card.isOut) {
        row->SetDisabled();
        ++batsmanOutCount;
    } else if (card.isPlaying) {
        // A batsman at the crease fills his own end. If the striker was dismissed, only
        // nonStrikerItem is set and isStriker stays false, which sends the newcomer to the
        // striker's place.
        row->SetGrayOut();
        (card.isStriker && !isStriker ? strikerItem : nonStrikerItem) = row;
        isStriker = isStriker || card.isStriker;
        ++itemToggleCount;
    }
}

void BatsmanSelector::AutoSelectBatsman(bool enableManualSelection) {
    // Toggle sets the switch silently, so the count is raised here by hand.
    const auto propose = [&](const Item& row, std::string info) {
        row->SetPlayerInfo(std::move(info));
        row->Toggle(true);
        row->Enable(enableManualSelection);
        ++itemToggleCount;
    };
    // Nobody out is taken as the start of the innings: rows 0 and 1 open, so the side needs at
    // least two players.
    if (batsmanOutCount == 0) {
        propose(strikerItem = items.at(0), STRIKER);
        propose(nonStrikerItem = items.at(1), NON_STRIKER);
        isStriker = true;
        return;
    }
    EnableUnToggledItems(enableManualSelection);
    const auto next =
        std::ranges::find_if(items, [](const Item& row) { return row->IsAvailable(); });
    // With nobody left to come in, the place stays empty and newBatsmanProfile is not changed.
    if (next == items.end()) return;
    propose((isStriker ? nonStrikerItem : strikerItem) = *next, "");
    newBatsmanProfile = (*next)->GetProfile();
}

void BatsmanSelector::EnableUnToggledItems(bool enable) {
    for (const Item& row : items) {
        if (row->IsAvailable() && !row->IsToggled()) row->Enable(enable);
    }
}

void BatsmanSelector::ItemSelected(Item chosen, bool selected) {
    if (batsmanOutCount == 0) return ChooseOpener(chosen, selected);
    // Switching a row off is ignored here; a replacement can be exchanged but not withdrawn.
    if (selected) ChooseNewBatsman(chosen);
}

void BatsmanSelector::ChooseOpener(Item chosen, bool selected) {
    itemToggleCount += selected ? 1 : -1;
    // At two picks the remaining rows are locked; dropping one brings the count to 1 and unlocks
    // them.
    EnableUnToggledItems(itemToggleCount < BATSMAN_SELECTION_COUNT);
    if (!selected) {
        chosen->SetPlayerInfo("");
        // Freeing the striker's place makes the next pick the striker. If the non-striker was
        // dropped, isStriker stays true and the next pick takes his end.
        if (chosen == strikerItem) isStriker = false;
        return;
    }
    chosen->SetPlayerInfo(isStriker ? NON_STRIKER : STRIKER);
    (isStriker ? nonStrikerItem : strikerItem) = chosen;
    isStriker = true;
}

void BatsmanSelector::ChooseNewBatsman(Item chosen) {
    // A reference, so the assignment below changes the member itself. isStriker is left alone,
    // which keeps repeated picks on the same end.
    Item& slot = isStriker ? nonStrikerItem : strikerItem;
    if (slot) {
        slot->Toggle(false);
        slot->Enable(true);
    }
    slot = chosen;
    chosen->Toggle(true);
    // The chosen row is locked on until another pick releases it.
    chosen->Enable(false);
    newBatsmanProfile = chosen->GetProfile();
}

BatsmanSelector::Item BatsmanSelector::GetItem(int playerId) const {
    const auto found = std::ranges::find_if(
        items, [&](const Item& row) { return row->GetProfile().id == playerId; });
    return found == items.end() ? nullptr : *found;
}

void BatsmanSelector::Show(bool enable) {
    const int format = GameData::MatchFormat();
    // Confirms at once, so the proposal has to be in place before this call. Passing false does
    // nothing.
    if (enable &&
        (format == GameData::kFormatScoreMode || format == GameData::kFormatPlayerVsPlayer))
        OnOK();
}

void BatsmanSelector::OnOK() {
    ORVA_SoundManager::Play_ButtonClick();
    SetActive(false);
    // The same test as in the selection decides which result is valid: newBatsmanProfile after a
    // dismissal, the two rows for an opening pair.
    if (batsmanOutCount > 0) return battingController->NewBatsmanSelected(newBatsmanProfile);
    battingController->BatsmenSelected(strikerItem->GetProfile(), nonStrikerItem->GetProfile());
}

Routine BatsmanSelector::AutoSelectTimer() {
    // A countdown of 10 waits ten separate seconds; zero or less confirms immediately.
    for (timeLeft = COUNT_DOWN_TIME; timeLeft > 0; --timeLeft) co_await Seconds(1);
    OnOK();
}

}  // namespace game
