/*
 * Holds the settings and state of the animated word. Times, end values and easing are reflected
 * data, so the look can change without touching the code that assembles the timeline. The public
 * methods range from whole announcements to the single steps they are made of, and those steps can
 * be called alone.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace game {

/// The big word that names a stroke's timing, or announces double runs.
class TimingMeter_LabelAnimator : public Behaviour {
public:
    /// Unset outside a match.
    static Ref<TimingMeter_LabelAnimator> Instance();

    void ShowAnimation_TimingStatus(ActionTime timing);
    void ShowAnimation_2XActivated();
    void Set_ShotStatus(ActionTime timing);
    // Shown in capitals on both copies of the word: "Too Early" becomes "TOO EARLY".
    void Set_TextAndColor(std::string_view title, Color color);
    // Replays whatever text was set last; the flag only chooses between the speed for a stroke and
    // that for double runs.
    void Start_Animation(bool isShotAnimation);
    // Hides and places the graphics but leaves the object's active state alone. ShotIndicator
    // calls it on waking, before a word has been shown.
    void Reset_StartingFrame();

private:
    // One step of the timeline: from insertTime on, a property goes to endValue within duration.
    struct TweenTrackData {
        float insertTime = 0, endValue = 0, duration = 0;
        Ease ease = Ease::Unset;

        REFLECT(TweenTrackData, insertTime, endValue, duration, ease);
    };
    struct AnimData_2XActivated {
        std::string title;
        Color color;
        float animationSpeed = 1;

        REFLECT(AnimData_2XActivated, title, color, animationSpeed);
    };

    void Insert(const TweenTrackData& track, tween::Tween tween);
    void InsertLineTracks();
    void InsertWordTracks();

    /// The outline of each grade's word: a deeper shade of the colour in which the timing bar
    /// draws that grade's stretch (`Match/TimingBar`). The two ends of the bar, too early and too
    /// late, share one of their own.
    Color color_Early, color_Good, color_Perfect, color_Late, color_TooFar;
    float startingScale = 0.15f, speed_ShotAnimation = 1;
    // The two line values are anchored x positions, not scales: the lines begin 300 to either side
    // of their anchors.
    int startingScale_LineTop = 300, startingScale_LineBottom = -300, punchVib = 10,
        punchElastic = 1;
    Ref<ui::Image> img_WhiteLine_Top, img_WhiteLine_Bottom;
    Ref<ui::Label> txt_ShotTiming, txt_ShotTiming_Bg;
    // The fades serve both lines; the moves are separate for top and bottom.
    TweenTrackData data_WhiteLine_FadeIn, data_WhiteLine_Pos_Top, data_WhiteLine_Pos_Down,
        data_WhiteLine_PosOut_Top, data_WhiteLine_PosOut_Down, data_WhiteLine_FadeOut;
    TweenTrackData data_ShotTiming_FadeIn, data_ShotTiming_ScalingBig,
        data_ShotTiming_ScaleBackToDefault, data_ShotTiming_Punch, data_ShotTiming_FadeOut,
        data_ShotTiming_ScaleOut;
    TweenTrackData data_ShotTimingBG_FadeIn, data_ShotTimingBG_AnchorPos, data_ShotTimingBG_FadeOut;
    AnimData_2XActivated animData_2XActivated;
    // Kept so that the next start can kill a run that has not finished.
    tween::Sequence seq_TimingAnimation;

    REFLECT(TimingMeter_LabelAnimator, color_Early, color_Good, color_Perfect, color_Late,
            color_TooFar, startingScale, speed_ShotAnimation, startingScale_LineTop,
            startingScale_LineBottom, punchVib, punchElastic, img_WhiteLine_Top,
            img_WhiteLine_Bottom, txt_ShotTiming, txt_ShotTiming_Bg, data_WhiteLine_FadeIn,
            data_WhiteLine_Pos_Top, data_WhiteLine_Pos_Down, data_WhiteLine_PosOut_Top,
            data_WhiteLine_PosOut_Down, data_WhiteLine_FadeOut, data_ShotTiming_FadeIn,
            data_ShotTiming_ScalingBig, data_ShotTiming_ScaleBackToDefault, data_ShotTiming_Punch,
            data_ShotTiming_FadeOut, data_ShotTiming_ScaleOut, data_ShotTimingBG_FadeIn,
            data_ShotTimingBG_AnchorPos, data_ShotTimingBG_FadeOut, animData_2XActivated);
};

}  // namespace game
