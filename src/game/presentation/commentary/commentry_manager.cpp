/*
 * Turns commentary cues into clip numbers, looks the clips up and keeps a list of queued cues.
 * GetCommentNumber is the one place where a cue is resolved, and Initialize runs each cue through
 * it to fill the clip map for the chosen language. Queue only appends to the play list; nothing
 * here starts a clip.
 */
#include "game/presentation/commentary/commentry_manager.h"

#include "game/foundation/util/find.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using Comment = CommentryManager::Comment;
using enum Comment;

constexpr int kEnglish = 1, kHindi = 2;

struct SharedClips {
    std::vector<int> clips;
    std::vector<Comment> cues;
};

// A cue gets all the clips of the first row that lists it: B3_1Run gives 1023, and B2_Attack gives
// the six clips of the first row. A matching entry in cueClips hides the row here.
const SharedClips kBallByBall[] = {
    {{1001, 1002, 1004, 1005, 1006, 1007},
     {BB_AttackBall, B2_Attack, B3_Attack, B4_Attack, B5_Attack}},
    {{1003}, {B4_AttackFireBatsman, B5_AttackFireBatsman}},
    {{1008}, {BB_SpinBowlerIntroNewBall, BB_SpinBowlerIntro}},
    {{1009}, {BB_PaceBowlerIntroNewBall, BB_PaceBowlerIntro}},
    {{1010}, {BB_EcoBowlerIntro}},
    {{1012}, {BB_WTBowlerIntro}},
    {{1013}, {BB_ARBowlerIntro}},
    {{1014}, {BB_PTBowlerIntro}},
    {{1017}, {BB_CapBowlerIntroNewBall, BB_CapBowlerIntro}},
    {{1018}, {B1_Six}},
    {{1019}, {B1_Four}},
    {{1020}, {B1_Wicket}},
    {{1022}, {B2_0Run, B3_0Run}},
    {{1023}, {B2_1Run, B3_1Run, B4_1Run}},
    {{1024}, {B2_2Runs, B3_2Runs}},
    {{1025}, {B4_0Run}},
    {{1026}, {B3_HatrickDots}},
    {{1027}, {B3_HatrickSixes}},
    {{1028}, {B4_LT3Runs, B5_1Run}},
    {{1029}, {B4_GT10Runs}},
    {{1031}, {B5_GT10Runs}},
    {{1032}, {B5_GT15Runs}},
    {{1033}, {B5_0Run, B5_Maiden}},
    {{1034}, {B5_WicketBall}},
    {{1035}, {B5_LT3Runs, B5_GT20Runs}},
    {{1036}, {BB_BatsmanReady}},
    {{1037}, {BB_FreehitFireBatsman}},
    {{1040}, {BB_FreeHitGen}},
    {{1041}, {BB_FreeHitAttack}},
    {{1042}, {BB_HatrickBall}},
    {{1045}, {B1_Rain, B2_Rain, B3_Rain, B5_Rain}},
};

}  // namespace

REGISTER(CommentryManager);

void CommentryManager::Awake() {
    SetVolume(platform::Prefs::GetInt("audio", 1) == 1 ? 1 : 0);
}

// Each call also stores the level. Awake comes through here too, so the stored level becomes 1 or
// 0 at the start, depending on the "audio" setting.
void CommentryManager::SetVolume(float vol) {
    audioSource->SetVolume(vol);
    platform::Prefs::SetFloat("PREFS_COMM_VOL", vol);
}

void CommentryManager::Initialize() {
    const bool isHindi = platform::Prefs::GetInt("PREFS_COMMENTARY_LANG", kEnglish) == kHindi;
    const std::string folder = isHindi ? "sounds/commentary/hindi/" : "sounds/commentary/english/";
    // Without emptying the map, a second call after a change of language would find each number
    // already present and keep the old clips.
    playList.clear();
    audioClips.clear();
    for (const Comment cue : enums::Values<Comment>()) {
        for (const int number : GetCommentNumber(cue)) {
            // Cues share clips, as three of them do with 1023, so each number is looked up once.
            if (audioClips.contains(number)) continue;
            audioClips[number] = Asset<AudioClip>::Find(folder + std::to_string(number));
        }
    }
}

std::vector<int> CommentryManager::GetCommentNumber(Comment cue) const {
    if (const auto row = FindBy(cueClips, &CueClips::cue, cue)) return row->clips;
    for (const SharedClips& row : kBallByBall) {
        if (Holds(row.cues, cue)) return row.clips;
    }
    return {};
}

void CommentryManager::Queue(const std::vector<Comment>& comments) {
    if (comments.empty()) return;
    // Only the last cue is compared, but the whole list is dropped: after a call ending in Sixer,
    // a list of Four and Sixer adds nothing. Salutation is exempt because lastPlayedComment starts
    // with that value, and the very first greeting would otherwise be lost.
    if (comments.back() == lastPlayedComment && lastPlayedComment != Salutation) return;
    lastPlayedComment = comments.back();
    playList.insert(playList.end(), comments.begin(), comments.end());
}

}  // namespace game
