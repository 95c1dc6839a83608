/*
 * Shows one player as a selectable row and reports clicks to the selector that filled it. Show has
 * to come first, since it stores the profile and the selector that later calls use.
 */
#include "game/batting/controller/batsman_selector_item.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/batting/controller/batsman_selector.h"

namespace game {

REGISTER(BatsmanSelectorItem);

void BatsmanSelectorItem::Show(const MatchPlayer& player, Ref<BatsmanSelector> list) {
    profile = player;
    batsmanSelector = list;
    playerName->SetText(player.isCaptain ? player.name + " (C)" : player.name);
    // A style of " right " is shown as "RIGHT- HANDED BATSMAN".
    battingStyle->SetText(text::Upper(text::Trim(player.battingStyle)) + "- HANDED BATSMAN");
    skillProgress->SetFillAmount(player.battingSkill / 100);
    skillIcon->SetSprite(player.skillSprite);
    SetActive(true);
}

void BatsmanSelectorItem::SetPlayerInfo(std::string text) {
    playerInfo->SetText(std::move(text));
}

void BatsmanSelectorItem::SetDisabled() {
    // Nothing in the row clears this or grayOut; the selector builds new rows instead.
    disabled = true;
    disabledImg->SetActive(true);
    SetPlayerInfo("OUT");
}

void BatsmanSelectorItem::SetGrayOut() {
    grayOut = true;
    grayOutImg->SetActive(true);
}

bool BatsmanSelectorItem::IsToggled() const {
    return toggle->IsOn();
}

void BatsmanSelectorItem::Toggle(bool on) {
    toggle->SetOnSilently(on);
}

void BatsmanSelectorItem::Enable(bool enable) {
    // Affects clicking alone; IsAvailable does not depend on it.
    toggle->SetInteractable(enable);
}

void BatsmanSelectorItem::OnClick(bool on) {
    // The selector answers by calling Toggle and Enable on rows, this one included.
    batsmanSelector->ItemSelected(this, on);
}

}  // namespace game
