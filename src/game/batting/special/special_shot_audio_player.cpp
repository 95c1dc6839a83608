/*
 * Builds a short list of clips for a special shot and plays them one after another on a single
 * audio source. `PlayComment` picks the clips and hands them to the `Speak` routine, whose handle
 * is kept so that a newer call can replace it.
 */
#include "game/batting/special/special_shot_audio_player.h"

#include "engine/audio/audio_source.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(SpecialShotAudioPlayer);

void SpecialShotAudioPlayer::Start() {
    specialShotAudioSource->SetVolume(CommentaryManager::StoredVolume());
}

void SpecialShotAudioPlayer::PlayComment(SpecialShotNames shot) {
    if (!CommentaryManager::Instance->CanPlayCommentary) return;
    const Batsman& batsman = *BattingController::instance->batsman1;
    const Asset<AudioClip> name = specialShotData->Find(shot).shotNameAudio;
    // These names are bound by position, so they depend on the order of the members in the
    // commentary data.
    const auto& [threeParts, twoParts] = specialShotCommentaryData;

    std::vector<Asset<AudioClip>> parts;
    // A premium player's special shot gets its name alone, with no line around it.
    if (batsman.isSpecialShot &&
        DataBankManager::Instance()->isPremiumPlayer(batsman.GetProfile().unique_id)) {
        parts = {name};
    } else if (Random().Range(0, 2) == 1) {
        parts = {Random().Pick(twoParts.startComments), name};
    } else {
        parts = {Random().Pick(threeParts.startComments), name,
                 Random().Pick(threeParts.endComments)};
    }
    // Two routines at once would swap clips on the same source, so the earlier one ends first.
    speaking.Stop();
    speaking = StartRoutine(Speak(std::move(parts)));
}

Routine SpecialShotAudioPlayer::Speak(std::vector<Asset<AudioClip>> parts) {
    for (const Asset<AudioClip>& part : parts) {
        specialShotAudioSource->SetClip(part);
        specialShotAudioSource->Play();
        // Setting the next clip has to wait until this one has finished.
        co_await Until([this] { return !specialShotAudioSource->IsPlaying(); });
    }
}

}  // namespace game
