/*
 * Runs the emoji lists, both players' bubbles and the voice switches. A picked emoji is shown here
 * at once and then sent through the match manager, while the opponent's arrive by
 * ShowOpponentEmoji(). Both end in Show(), which keeps one timed routine per display. A click on a
 * voice switch updates its member, saves both switches and initializes voice chat again.
 */
#include "game/multiplayer/hud/emoji_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "game/match/hud/game_hud_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/rooms/voice_chat_manager.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;

constexpr float kShowSeconds = 2, kReplaceSeconds = 0.1f;

// A key that was never saved counts as on, because the default is 1.
bool IsOn(keys_Playerprefs key) {
    return Prefs::GetInt(PrefsKey(key), 1) == 1;
}

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->btnEmojiSound();
}

}  // namespace

REGISTER(EmojiPanel);

void EmojiPanel::Awake() {
    for (const Ref<Node>& button :
         {openEmojiButton, openChatEmojiButton, _transmitParent, _audioParent})
        button->SetActive(false);
    // Loaded once; from here on the members lead and the prefs follow them.
    _transmitStatus = IsOn(keys_Playerprefs::VoiceChatTransmitEnabled);
    _audioStatus = IsOn(keys_Playerprefs::VoiceChatAudioEnabled);
}

void EmojiPanel::ShowPage(bool value) {
    openEmojiButton->SetActive(value);
    openChatEmojiButton->SetActive(value);
    // In other matches the voice switches stay hidden, as Awake() left them.
    if (DataBankManager::Instance()->Pot().IsPrivateDuel()) {
        _transmitParent->SetActive(value);
        _audioParent->SetActive(value);
        RefreshTransmitButtonUI(_transmitStatus);
        RefreshAudioButtonUI(_audioStatus);
        // Voice chat is set up on the first showing only. `value` is tested first, so hiding the
        // page does not use up that one chance.
        if (value && !std::exchange(isVoiceInitialized, true) && VoiceChatManager::_instance)
            VoiceChatManager::_instance->Initialize(true);
    }
    CloseLists();

    const bool isLeft = IsOn(keys_Playerprefs::Key_ControlLayout);
    for (const Placed& placed : placements)
        placed.rect->CopyFrom(isLeft ? *placed.left : *placed.right);
    gridEmojiScroll->align = {{isLeft ? 0 : 1, 1}};
}

void EmojiPanel::CloseLists() {
    emojiContainer->SetActive(false);
    emojiChatContainer->SetActive(false);
}

void EmojiPanel::ToggleList(const Ref<Node>& list) {
    // Read before CloseLists(), which closes this list too; read later, a click on an open list
    // would open it again.
    const bool wasOpen = list->ActiveSelf();
    CloseLists();
    list->SetActive(!wasOpen);
    PlayClick();
}

void EmojiPanel::OnOpenEmojiButtonClicked2() {
    ToggleList(emojiContainer);
}

void EmojiPanel::OnChatEmojiButtonClicked() {
    ToggleList(emojiChatContainer);
}

void EmojiPanel::OnEmojiClicked(int id) {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::EmojiClicked, {{"emoji_id", id}});
    CloseLists();
    Show(&EmojiPanel::ownDisplay, id);
    multiplayerGameManager->SendMyEmoji(id);
    PlayClick();
}

void EmojiPanel::ShowOpponentEmoji(int id) {
    Show(&EmojiPanel::opponentDisplay, id);
}

void EmojiPanel::Show(Display EmojiPanel::* which, int id) {
    if (id < 0 || id >= std::ssize(emojiSetImg)) return;
    Display& display = this->*which;
    // Has to be asked before Stop() ends the old routine.
    const bool isReplacing = display.showing.IsRunning();
    // Left running, the old routine would reach its final setShown(false) and hide the new emoji
    // too soon.
    display.showing.Stop();
    display.showing = StartTask(ShowFor(which, id, isReplacing));
}

// A first emoji shows at 0 seconds and hides at 2. One that replaces another closes the bubble at
// 0, shows at 0.1 and hides at 2.1.
Routine EmojiPanel::ShowFor(Display EmojiPanel::* which, int id, bool isReplacing) {
    Display& display = this->*which;
    const auto setShown = [&display](bool shown) {
        display.bubble->SetActive(shown);
        display.bubble->SetBool(display.parameter, shown);
    };
    if (isReplacing) {
        setShown(false);
        co_await Seconds(kReplaceSeconds);
    }
    PlaySound(display, id);
    display.picture->SetSprite(emojiSetImg[id]);
    setShown(true);
    co_await Seconds(kShowSeconds);
    setShown(false);
}

void EmojiPanel::PlaySound(const Display& display, int id) const {
    const Ref<SoundManager> sounds = SoundManager::instance;
    if (!sounds) return;
    // The side is told by address, so callers must pass the member itself; a copy would count as
    // the opponent's.
    if (&display == &ownDisplay) return sounds->PlayEmojiPlayerSound(id);
    // The mute setting covers the opponent's sounds alone, since the user's own returned above.
    if (Prefs::GetInt(GameHudController::kEmojiMuteKey) == 0) sounds->PlayEmojiOpponentSound(id);
}

void EmojiPanel::OnTransmitClicked() {
    // The refresh also stores the flipped state, which ApplyVoiceSwitches() then saves, so it has
    // to come first.
    RefreshTransmitButtonUI(!_transmitStatus);
    ApplyVoiceSwitches();
}

void EmojiPanel::OnAudioClicked() {
    RefreshAudioButtonUI(!_audioStatus);
    ApplyVoiceSwitches();
}

void EmojiPanel::RefreshTransmitButtonUI(bool value) {
    _transmitStatus = value;
    _transmitImage->SetActive(!value);
}

void EmojiPanel::RefreshAudioButtonUI(bool value) {
    _audioStatus = value;
    _audioImage->SetActive(!value);
}

void EmojiPanel::ApplyVoiceSwitches() {
    Prefs::SetInt(PrefsKey(keys_Playerprefs::VoiceChatTransmitEnabled), _transmitStatus);
    Prefs::SetInt(PrefsKey(keys_Playerprefs::VoiceChatAudioEnabled), _audioStatus);
    if (VoiceChatManager::_instance) VoiceChatManager::_instance->Initialize(true);
    if (!VoiceChatManager::kIsAvailable)
        ServerManager::Instance->ShowToast("Voice chat is unavailable");
}

}  // namespace game
