#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/commentary/comment_types.h"

namespace game {

/// Speaks one line at a time in the player's language; a new cue cuts the line in progress. The
/// lines of a cue are the resources `<language's folder>/<Cue>_1`, `_2` and so on.
class CommentaryManager : public Behaviour {
public:
    static inline Ref<CommentaryManager> Instance;

    bool CanPlayCommentary = true;

    /// Any line of the cue, after `waitTime` scaled seconds.
    void PlayComment(CommentTypes cue, float waitTime = 0);
    /// That line, or the first when there is no such line.
    void PlaySpecificCommentary(CommentTypes cue, int index);
    /// The player's commentary setting, 0 to 1.
    static float StoredVolume();

private:
    void Awake() override;
    void Update() override;
    std::vector<Asset<AudioClip>> LinesOf(CommentTypes cue) const;
    /// Without an index it draws one.
    void Speak(CommentTypes cue, std::optional<int> index);

    std::string englishCommentaryData, tamilCommentaryData, hindiCommentaryData;
    std::string currentCommentaryData;
    Ref<AudioSource> audioSource;

    REFLECT(CommentaryManager, englishCommentaryData, tamilCommentaryData, hindiCommentaryData,
            audioSource);
};

}  // namespace game
