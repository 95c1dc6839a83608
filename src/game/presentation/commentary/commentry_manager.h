/*
 * Defines the cues of this commentary and the component that resolves them to numbered clips. A
 * cue leads to its numbers through GetCommentNumber, and a number leads to its clip through the
 * map that Initialize fills, so Initialize has to run before AudioClips is of use. Queued cues
 * gather in PlayList, which callers can read but not change. The numbering of the cues is tied to
 * the range given at the end of the header.
 */
#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The commentary of the older single-player modes. It keeps its cue table and its queue, but has
/// no voice: what is heard in a match is `CommentaryManager`.
class CommentryManager : public Behaviour {
public:
    // The values run without a gap from 0 to 186. A cue inserted in the middle shifts all those
    // after it, which matters wherever a cue is kept as a number. Salutation has to stay first: it
    // is the value of an empty CueClips entry.
    enum class Comment {
        Salutation,
        WeatherForecastRainy,
        WeatherForecastSunny,
        BeginToss,
        TossWonBatFirst,
        TossWonBowlFirst,
        PitchAssessment,
        BatsmenEntry,
        FirstBall,
        FirstBallBatsmanReady,
        InningsEnd,
        SecondInningsBegin,
        ShortRecessBegin,
        LongRecessBegin,
        RainInterruptionBegin,
        Sixer,
        HatrickSixers,
        Four,
        HatrickFour,
        HatrickDotBall,
        OverCompleteWithMoreRuns,
        OverCompleteWithLessRuns,
        OverCompleteWithNoBoundary,
        OverCompleteWithNoRuns,
        Wide,
        NoBall,
        Byes,
        FreeHit,
        Bowled,
        BowledInsideEdge,
        CaughtByFielder,
        NickToKeeper,
        CaughtByBowler,
        RunOut,
        KeeperAppeal,
        DirectStumpHit,
        OverThrow,
        OverThrowBoundary,
        LBWAppeal,
        LBWOut,
        NotOut,
        FieldingTeamAppeal,
        Out,
        BowlerHatrickWicket,
        DuckOut,
        OutBatsmanFrustrated,
        OutBatsmanProud,
        NextBatsmanEntry,
        DRSBattingTeamReview,
        DRSFieldingTeamReview,
        DRSReviewInProgress,
        DRSReviewNotTaken,
        BatsmanHurtBody,
        BatsmanHurtHead,
        // Twenty milestones in steps of 50, with values 54 to 73. Since they are evenly spaced, a
        // score's place can be worked out: 150 / 50 - 1 = 2, and Batsman150 is two places after
        // this one.
        Batsman50,
        Batsman100,
        Batsman150,
        Batsman200,
        Batsman250,
        Batsman300,
        Batsman350,
        Batsman400,
        Batsman450,
        Batsman500,
        Batsman550,
        Batsman600,
        Batsman650,
        Batsman700,
        Batsman750,
        Batsman800,
        Batsman850,
        Batsman900,
        Batsman950,
        Batsman1000,
        WellLeft,
        BatsmanStrugglingToScore,
        BatsmanDefended,
        BatsmanMissedAndSafe,
        FielderSavesRuns,
        FielderDiveToSave,
        FielderMissed,
        KeeperMissed,
        CaptainNotHappy,
        FielderMissedCatch,
        Replay,
        BowlingTeamHardWon,
        BowlingTeamEasyWon,
        BattingTeamHardWon,
        BattingTeamEasyWon,
        MatchTied,
        MOM,
        MOS,
        CaptainReceivesTrophy,
        MatchTiedCaptainShareTrophy,
        TestInningsEndDay_1,
        TestInningsEndDay_2,
        TestInningsEndDay_3,
        TestInningsEndDay_4,
        InTheAir,
        HitPads,
        SledgingBegin,
        SledgingEnd,
        RainWeatherChange,
        RainStartingDrizzle,
        RainStopPlay,
        RainComebackLater,
        P_CallTails,
        P_CallHeads,
        ResultIsTails,
        ResultIsHeads,
        StrokeGapShot,
        StrokeStraightDrive,
        StrokeOnDrive,
        StrokeOffDrive,
        StrokeCoverDrive,
        StrokeMidWicket,
        StrokeFineLeg,
        StrokeSquareCut,
        StrokeSweep,
        LoftHook,
        LoftHelicopter,
        LoftRevSweep,
        // From here to B5_Maiden each cue has a row in the built-in table. Cues outside this
        // stretch get clips only from cueClips, and an empty list when they have no entry there.
        BB_BatsmanReady,
        BB_SpinBowlerIntroNewBall,
        BB_PaceBowlerIntroNewBall,
        BB_CapBowlerIntroNewBall,
        BB_SpinBowlerIntro,
        BB_PaceBowlerIntro,
        BB_CapBowlerIntro,
        BB_ARBowlerIntro,
        BB_PTBowlerIntro,
        BB_WTBowlerIntro,
        BB_EcoBowlerIntro,
        BB_FreeHitGen,
        BB_FreeHitAttack,
        BB_FreehitFireBatsman,
        BB_HatrickBall,
        BB_AttackBall,
        B1_Six,
        B1_Four,
        B1_Wicket,
        B1_Rain,
        B2_0Run,
        B2_1Run,
        B2_2Runs,
        B2_Attack,
        B2_Rain,
        B3_0Run,
        B3_1Run,
        B3_2Runs,
        B3_Attack,
        B3_Rain,
        B3_HatrickSixes,
        B3_HatrickDots,
        B4_0Run,
        B4_1Run,
        B4_LT3Runs,
        B4_GT10Runs,
        B4_Attack,
        B4_AttackFireBatsman,
        B5_0Run,
        B5_1Run,
        B5_LT3Runs,
        B5_GT10Runs,
        B5_GT15Runs,
        B5_GT20Runs,
        B5_WicketBall,
        B5_Rain,
        B5_Attack,
        B5_AttackFireBatsman,
        B5_Maiden,
        P_TossBatFirst,
        P_TossBowlFirst,
        P_MomAwardSpeech,
        H_TossWin,
        H_Congrats,
        Misc_CallMoM,
        Playing11Player,
        Playing11Oppo,
        Sixer_Flat,
        Sixer_Tower,
        Sixer_Parabola,
        Batsman_1Run,
        Batsman_2Runs,
        Four_OneBounce,
        Four_TwoBounce,
        Batsman_NoRun
    };

    /// Looks up every clip that the cue table names.
    void Initialize();
    /// The numbers of the cue's clips.
    std::vector<int> GetCommentNumber(Comment cue) const;
    /// A cue to be spoken at once: this component has no voice, so nothing is heard.
    void Play(Comment /*cue*/) {}
    /// Ignored when it ends on the same cue as the last call did.
    void Queue(const std::vector<Comment>& comments);
    // Changes the stored setting as well as the source. The value is passed on as given, with no
    // clamping here.
    void SetVolume(float vol);
    // Tells only whether the source is sounding; cues waiting in the play list do not count.
    bool IsPlaying() const { return audioSource->IsPlaying(); }
    // A pitch of 1 is the clip's own speed.
    void SpeedBack() { audioSource->pitch = 1; }

    // This and the map below are live references, not copies. A later Queue or Initialize changes
    // what the caller sees and can invalidate iterators into the list.
    const std::vector<Comment>& PlayList() const { return playList; }
    const std::map<int, Asset<AudioClip>>& AudioClips() const { return audioClips; }

private:
    // One row of the table that is filled in as data. GetCommentNumber takes the row found for a
    // cue as the full answer, so its clips replace the built-in ones and are not added to them.
    struct CueClips {
        Comment cue{};
        std::vector<int> clips;
        REFLECT(CueClips, cue, clips);
    };

    void Awake() override;

    // Must be set before Awake, which uses it through SetVolume without a check.
    Ref<AudioSource> audioSource;
    /// These come before the built-in ball-by-ball table.
    std::vector<CueClips> cueClips;
    // In the order queued, and a cue may occur more than once. Only Initialize takes entries out,
    // by emptying the list.
    std::vector<Comment> playList;
    // Keyed by clip number, not by cue, because several cues may share a clip: B2_1Run leads to
    // 1023, and 1023 to the clip. A number whose clip was not found still gets an entry, so test
    // the asset and not just the key.
    std::map<int, Asset<AudioClip>> audioClips;
    // The last cue of the list that Queue last accepted; ignored calls leave it unchanged.
    Comment lastPlayedComment = Comment::Salutation;

    REFLECT(CommentryManager, audioSource, cueClips, SetVolume);
};

}  // namespace game

// The second number equals the count of cues, one more than the value of Batsman_NoRun, 186. It
// has to grow with the enumeration when cues are added. The specialization stands in the header so
// that it is seen before code that lists the cues, such as Initialize.
template <>
inline constexpr std::pair<int, int> engine::enums::kRange<game::CommentryManager::Comment>{0, 187};
