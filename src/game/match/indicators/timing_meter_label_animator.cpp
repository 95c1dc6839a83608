/*
 * Plays a short timeline in which a word pops up, two lines sweep past it and a second copy of the
 * word drifts behind. The callers first set the text and outline, then Start_Animation drops the
 * running timeline, puts the graphics back to their first frame and builds a new one from the
 * track data. The object is active only from that start until the timeline completes.
 */
#include "game/match/indicators/timing_meter_label_animator.h"

#include "engine/core/text.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/foundation/util/reference_manager.h"

namespace game {

REGISTER(TimingMeter_LabelAnimator);

Ref<TimingMeter_LabelAnimator> TimingMeter_LabelAnimator::Instance() {
    return ReferenceManager::Get<TimingMeter_LabelAnimator>();
}

void TimingMeter_LabelAnimator::ShowAnimation_TimingStatus(ActionTime timing) {
    Set_ShotStatus(timing);
    Start_Animation(true);
}

void TimingMeter_LabelAnimator::ShowAnimation_2XActivated() {
    Set_TextAndColor(animData_2XActivated.title, animData_2XActivated.color);
    Start_Animation(false);
}

void TimingMeter_LabelAnimator::Set_ShotStatus(ActionTime timing) {
    switch (timing) {
        case ActionTime::TooEarly: return Set_TextAndColor("Too Early", color_TooFar);
        case ActionTime::Early: return Set_TextAndColor("Early", color_Early);
        case ActionTime::Good:
        case ActionTime::Okay: return Set_TextAndColor("Good", color_Good);
        case ActionTime::Perfect: return Set_TextAndColor("Perfect", color_Perfect);
        case ActionTime::Late: return Set_TextAndColor("Late", color_Late);
        case ActionTime::OutOfRange:
        case ActionTime::Missed: return Set_TextAndColor("BALL MISSED", color_Late);
        // Takes TooLate, and also Null or a value not named above.
        default: return Set_TextAndColor("Too Late", color_TooFar);
    }
}

void TimingMeter_LabelAnimator::Set_TextAndColor(std::string_view title, Color color) {
    txt_ShotTiming->SetText(text::Upper(title));
    txt_ShotTiming_Bg->SetText(text::Upper(title));
    // The letters keep their own colour; only the outline and shadow tell the grades apart.
    txt_ShotTiming->outlineColor = txt_ShotTiming->shadowColor = color;
}

void TimingMeter_LabelAnimator::Reset_StartingFrame() {
    const auto hideAt = [](const Ref<ui::Graphic>& graphic, int x) {
        graphic->SetAlpha(0);
        ui::Rect::Of(graphic)->SetAnchoredPosition({x, 0});
    };
    // The fade-out of an earlier run tints this copy towards transparent black, so its colour is
    // taken afresh from the front word. This comes before the hiding below, since the copied
    // colour brings its own alpha along.
    txt_ShotTiming_Bg->SetColor(txt_ShotTiming->GetColor());
    hideAt(img_WhiteLine_Top, startingScale_LineTop);
    hideAt(img_WhiteLine_Bottom, startingScale_LineBottom);
    hideAt(txt_ShotTiming, 0);
    hideAt(txt_ShotTiming_Bg, 0);
    txt_ShotTiming->node->SetLocalScale(Vec3(startingScale));
}

void TimingMeter_LabelAnimator::Start_Animation(bool isShotAnimation) {
    // A run may still be going when the next word comes. It has to end before the reset, or its
    // tweens would go on moving the same graphics.
    seq_TimingAnimation.Kill();
    seq_TimingAnimation = tween::NewSequence(this);
    Reset_StartingFrame();
    SetActive(true);
    InsertLineTracks();
    InsertWordTracks();
    // The speed scales the whole timeline, delays included: at 2, a track inserted at 0.5 starts
    // after 0.25 seconds.
    seq_TimingAnimation
        .TimeScale(isShotAnimation ? speed_ShotAnimation : animData_2XActivated.animationSpeed)
        .OnComplete([this] { SetActive(false); });
}

void TimingMeter_LabelAnimator::Insert(const TweenTrackData& track, tween::Tween tween) {
    // The tracks are placed by their own time and not one after another, so they may overlap, and
    // the order of the Insert calls does not set the order of play.
    seq_TimingAnimation.Insert(track.insertTime, tween.Ease(track.ease));
}

void TimingMeter_LabelAnimator::InsertLineTracks() {
    // Both lines fade by the same two tracks, while each has its own pair of moves, in and out.
    const auto sweep = [this](const Ref<ui::Image>& line, const TweenTrackData& in,
                              const TweenTrackData& out) {
        for (const TweenTrackData& fade : {data_WhiteLine_FadeIn, data_WhiteLine_FadeOut})
            Insert(fade, tween::Fade(line, fade.endValue, fade.duration));
        for (const TweenTrackData& move : {in, out})
            Insert(move, tween::AnchorMoveX(ui::Rect::Of(line), move.endValue, move.duration));
    };
    sweep(img_WhiteLine_Top, data_WhiteLine_Pos_Top, data_WhiteLine_PosOut_Top);
    sweep(img_WhiteLine_Bottom, data_WhiteLine_Pos_Down, data_WhiteLine_PosOut_Down);
}

void TimingMeter_LabelAnimator::InsertWordTracks() {
    for (const TweenTrackData& fade : {data_ShotTiming_FadeIn, data_ShotTiming_FadeOut})
        Insert(fade, tween::Fade(txt_ShotTiming, fade.endValue, fade.duration));
    for (const TweenTrackData& scale :
         {data_ShotTiming_ScalingBig, data_ShotTiming_ScaleBackToDefault, data_ShotTiming_ScaleOut})
        Insert(scale, tween::Scale(txt_ShotTiming, scale.endValue, scale.duration));
    const TweenTrackData& punch = data_ShotTiming_Punch;
    Insert(punch, tween::PunchScale(txt_ShotTiming, Vec3(punch.endValue), punch.duration, punchVib,
                                    static_cast<float>(punchElastic)));

    const TweenTrackData &in = data_ShotTimingBG_FadeIn, &drift = data_ShotTimingBG_AnchorPos,
                         &out = data_ShotTimingBG_FadeOut;
    Insert(in, tween::Fade(txt_ShotTiming_Bg, in.endValue, in.duration));
    Insert(drift,
           tween::AnchorMoveX(ui::Rect::Of(txt_ShotTiming_Bg), drift.endValue, drift.duration));
    // Goes to a fixed colour, so of this track only the time, duration and ease count, and its
    // endValue is not read.
    Insert(out, tween::Tint(txt_ShotTiming_Bg, Color{0, 0, 0, 0}, out.duration));
}

}  // namespace game
