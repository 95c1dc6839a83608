/*
 * Runs the HUD's root: it fetches the tournament's picture for online matches, keeps the emoji's
 * mute setting, and passes control and power updates on to the two players' panels. The mute flag
 * lives in the stored preferences alone, so the speaker's picture is redrawn from there after each
 * change made here.
 */
#include "game/match/hud/game_hud_controller.h"

#include "engine/render/sprite.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/match/hud/game_scene_player_card_ui_controller.h"
#include "game/match/match_mode.h"
#include "game/multiplayer/hud/local_player_behaviour.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(GameHudController);

using platform::Prefs;

namespace {

bool AreEffectsOff() {
    return Prefs::GetInt(PrefsKey(keys_Playerprefs::key_SFX), 100) == 0;
}

}  // namespace

void GameHudController::Awake() {
    if (IsOnlineMode()) Set_TournamentImage();
    // Stored before the speaker is drawn, which reads it back. Raising the effects' volume later
    // doesn't clear it; a press of the speaker does.
    if (AreEffectsOff()) Prefs::SetInt(kEmojiMuteKey, 1);
    Set_SpeakerSprite();
}

void GameHudController::Set_TournamentImage() {
    const auto onLogo = [this](const Asset<Sprite>& logo, const std::string&) {
        // Without a picture the image stays as it was, hidden or not.
        if (!logo) return;
        img_TournamentLogo->SetSprite(logo);
        img_TournamentLogo->SetActive(true);
    };
    // Kept by its address: a tournament moved to another ground (a match of the single-player
    // game) shows that ground's picture, not the one kept under the tournament's id.
    const Tournament& pot = DataBankManager::Instance()->Pot();
    SpriteDownloadManager::Instance->Get_TournamentCard_Sprite(pot.image, WhileAlive(this, onLogo),
                                                               pot.image);
}

void GameHudController::Set_SpeakerSprite() {
    img_SpeakerMode->SetSprite(Prefs::GetInt(kEmojiMuteKey) != 0 ? sprite_SpeakerOff
                                                                 : sprite_SpeakerOn);
}

void GameHudController::OnClick_Speaker() {
    // With the effects at 0 a press changes nothing, so the mute set in Awake holds.
    if (AreEffectsOff()) return;
    // A stored 1 becomes 0, and any other value becomes 1.
    Prefs::SetInt(kEmojiMuteKey, Prefs::GetInt(kEmojiMuteKey) != 1);
    SoundManager::instance->btnEmojiSound();
    Set_SpeakerSprite();
}

void GameHudController::SwitchControlsPanels() {
    playerBehaviour->SwitchControlsPanels();
}

void GameHudController::Show_2XPower_Player(int remainingCount) {
    playerBehaviour->Show_2XPowers(remainingCount);
}

void GameHudController::Show_2XPower_Opponent(int remainingCount) {
    opponentBehaviour->Show_2XPowers(remainingCount);
}

void GameHudController::Set_OpponentBowlerCard(const std::optional<PlayerCard>& card) {
    // Switched on before it is filled, since the card has a dressed figure drawn at once only
    // while it is active in the hierarchy. With no card the old data stays on the hidden node.
    opponent_BowlerCard->SetActive(card.has_value());
    if (card) opponent_BowlerCard->Set_Data(*card);
}

}  // namespace game
