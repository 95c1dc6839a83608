/*
 * Holds the choice of play, batsman and bowler, and hands it to whoever opened the panel. `Start`
 * sets the defaults and shows them on the toggles; after that each toggle handler writes its one
 * value straight into the records. `Show` stores a callback, and `OnOK` calls it with those
 * records and closes the panel.
 */
#include "game/legacy/net_practice/net_practice_player_selector.h"

#include "game/presentation/audio/sfx_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace game {

REGISTER(NetPracticePlayerSelector);

void NetPracticePlayerSelector::Start() {
    play = Play::Batting;
    batsman = {.battingType = RIGHT};
    // By default an off spinner bowls with the right arm from the left side; arm and side are
    // separate choices.
    bowler = {.bowlingStyle = OFF_SPIN, .bowlingType = RIGHT, .bowlingSide = LEFT};
    ShowValues();
}

void NetPracticePlayerSelector::ShowValues() {
    // Set silently, so that showing the defaults does not run the handlers below, with their click
    // sounds.
    const auto show = [](const Ref<ui::Toggle>& toggle, bool on) { toggle->SetOnSilently(on); };
    show(battingToggle, play == Play::Batting);
    show(bowlingToggle, play == Play::Bowling);
    show(battingTypeLeftToggle, batsman.battingType == LEFT);
    show(battingTypeRightToggle, batsman.battingType == RIGHT);
    show(bowlingTypeLeftToggle, bowler.bowlingType == LEFT);
    show(bowlingTypeRightToggle, bowler.bowlingType == RIGHT);
    show(bowlingStyleFastToggle, bowler.bowlingStyle == FAST);
    show(bowlingStyleMediumFastToggle, bowler.bowlingStyle == MEDIUM_FAST);
    show(bowlingStyleOffSpinToggle, bowler.bowlingStyle == OFF_SPIN);
    show(bowlingStyleLegSpinToggle, bowler.bowlingStyle == LEG_SPIN);
    show(bowlingSideLeftToggle, bowler.bowlingSide == LEFT);
    show(bowlingSideRightToggle, bowler.bowlingSide == RIGHT);
}

void NetPracticePlayerSelector::Show(SELECT_PLAYERS callback, std::string_view confirmText) {
    // Replaces the callback of the opening before. Play and records are left alone, so the panel
    // comes back with the last choice.
    selectPlayersCallback = std::move(callback);
    if (confirmLabel) confirmLabel->SetText(std::string(confirmText));
    content->SetActive(true);
}

bool NetPracticePlayerSelector::IsShown() const {
    return content->ActiveSelf();
}

void NetPracticePlayerSelector::OnOK() {
    SFXManager::Click();
    // Called while the panel is still up, with references to the members themselves and not
    // copies.
    if (selectPlayersCallback) selectPlayersCallback(play, batsman, bowler);
    content->SetActive(false);
}

void NetPracticePlayerSelector::OnBattingToggle(bool on) {
    // Only a toggle going on counts. Where one option replaces another, the one going off is
    // ignored, which leaves one click and one write.
    if (!on) return;
    SFXManager::Click();
    play = Play::Batting;
}
void NetPracticePlayerSelector::OnBowlingToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    play = Play::Bowling;
}
void NetPracticePlayerSelector::OnBattingTypeLeftToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    // Must be one of the constants that `ShowValues` compares with, or neither toggle of the pair
    // would be shown on.
    batsman.battingType = LEFT;
}
void NetPracticePlayerSelector::OnBattingTypeRightToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    batsman.battingType = RIGHT;
}
void NetPracticePlayerSelector::OnBowlingTypeLeftToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    bowler.bowlingType = LEFT;
}
void NetPracticePlayerSelector::OnBowlingTypeRightToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    bowler.bowlingType = RIGHT;
}
void NetPracticePlayerSelector::OnBowlingStyleFastToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    // Style is independent of arm and side, so a change from spin to pace keeps both.
    bowler.bowlingStyle = FAST;
}
void NetPracticePlayerSelector::OnBowlingStyleMediumFastToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    bowler.bowlingStyle = MEDIUM_FAST;
}
void NetPracticePlayerSelector::OnBowlingStyleOffSpinToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    bowler.bowlingStyle = OFF_SPIN;
}
void NetPracticePlayerSelector::OnBowlingStyleLegSpinToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    bowler.bowlingStyle = LEG_SPIN;
}
void NetPracticePlayerSelector::OnBowlingSideLeftToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    // The arm stays as chosen: a right-arm bowler can come from either side.
    bowler.bowlingSide = LEFT;
}
void NetPracticePlayerSelector::OnBowlingSideRightToggle(bool on) {
    if (!on) return;
    SFXManager::Click();
    bowler.bowlingSide = RIGHT;
}

}  // namespace game
