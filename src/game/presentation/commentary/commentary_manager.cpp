/*
 * Speaks a recorded line for a cue through a single audio source. Awake claims the shared instance
 * and reads the language and volume from the settings. Both ways of asking for a line end in
 * Speak, which stops what is playing, gathers the cue's recordings with LinesOf and plays one of
 * them. Clips are looked up on demand, and Update lets go of them when they end.
 */
#include "game/presentation/commentary/commentary_manager.h"

#include "engine/tween/tween.h"
#include "game/presentation/audio/stored_volume.h"
#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(CommentaryManager);

float CommentaryManager::StoredVolume() {
    return game::StoredVolume(keys_Playerprefs::Key_Commentary);
}

void CommentaryManager::Awake() {
    // A later copy removes itself and leaves the first in charge, before it has touched any
    // settings.
    if (Instance) return Destroy(this);
    Instance = this;

    const Language language{
        platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::key_CommentaryType), 0)};
    // With nothing stored the number is 0, English. Any number other than 0 or 1 ends at the Hindi
    // folder.
    currentCommentaryData = language == Language::ENGLISH ? englishCommentaryData
                            : language == Language::TAMIL ? tamilCommentaryData
                                                          : hindiCommentaryData;
    CanPlayCommentary = StoredVolume() != 0;
    audioSource->SetVolume(StoredVolume());
}

void CommentaryManager::Update() {
    // No line stays in memory once it has been spoken.
    if (audioSource->Clip() && !audioSource->IsPlaying()) audioSource->SetClip(nullptr);
}

void CommentaryManager::PlayComment(CommentTypes cue, float waitTime) {
    if (!CanPlayCommentary) return;
    // Whether commentary is allowed is tested when the cue is asked for, not again when the delay
    // runs out.
    if (waitTime <= 0) return Speak(cue, std::nullopt);
    tween::DelayedCall(this, waitTime, [this, cue] { Speak(cue, std::nullopt); });
}

void CommentaryManager::PlaySpecificCommentary(CommentTypes cue, int index) {
    Speak(cue, index);
}

std::vector<Asset<AudioClip>> CommentaryManager::LinesOf(CommentTypes cue) const {
    const std::string stem = fmt::format("{}/{}_", currentCommentaryData, enums::Name(cue));
    std::vector<Asset<AudioClip>> lines;
    // Counting starts at 1 and ends at the first gap: with _1, _2 and _4 present, two lines are
    // found.
    while (auto line = Asset<AudioClip>::Find(stem + std::to_string(lines.size() + 1))) {
        lines.push_back(std::move(line));
    }
    return lines;
}

void CommentaryManager::Speak(CommentTypes cue, std::optional<int> index) {
    // Stopping comes before the lookup, so even a cue without recordings cuts off the line in
    // progress.
    audioSource->Stop();
    log::Info("Commentary : {}", enums::Name(cue));
    const std::vector<Asset<AudioClip>> lines = LinesOf(cue);
    const int count = static_cast<int>(lines.size());
    if (count == 0) return;

    // The index counts from 0 while the recordings count from 1: with three lines, 1 plays _2, and
    // 3 or -1 falls back to _1.
    const int chosen = index ? *index : Random().Range(0, count);
    audioSource->SetClip(lines[chosen >= 0 && chosen < count ? chosen : 0]);
    audioSource->Play();
}

}  // namespace game
