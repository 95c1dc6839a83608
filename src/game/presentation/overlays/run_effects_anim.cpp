/*
 * Plays two displays: a short burst for the score of a ball, and a banner for the result of the
 * match. A score is turned into a pair of sprite indexes, and PlayBurst runs them on one sequence
 * that can be killed and restarted. The banner stops a running burst through Instance, brings in
 * its emblem, and loops two pairs of arrows until a delayed call ends them, switches the object
 * off and tells the caller.
 */
#include "game/presentation/overlays/run_effects_anim.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/match/match_mode.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/overlays/six_distance_caption.h"

namespace game {

/// Seconds: of an arrow's sweep, between the two arrows, and of a fade.
struct RunEffectsAnim::BannerLook {
    float sweep, delay, fade;
};

namespace {

// Indexes into runsSprites and effectSprites. The highest that SpritesOf gives are 16 and 7, so
// the lists need 17 and 8 entries to cover them all.
struct BurstSprites {
    int number, streak;
};

// Scores from -6 to 6 are shifted up by 6 to find their figure: 4 gives figure 10 and streak 4, 0
// gives 6 and 0, and -3 gives 3 with the loss streak 7. A score such as 7 gives nothing.
std::optional<BurstSprites> SpritesOf(int score) {
    constexpr int kLowestScore = -6, kLossStreak = 7;
    static const std::map<int, BurstSprites> kSpecial{
        {8, {13, 4}}, {10, {14, 5}}, {12, {15, 6}}, {RunEffectsAnim::kWicket, {16, kLossStreak}}};
    // Looked up before the range test, which would refuse 8, 10 and 12.
    if (kSpecial.contains(score)) return kSpecial.at(score);
    if (std::abs(score) > -kLowestScore) return std::nullopt;
    return BurstSprites{score - kLowestScore, score < 0 ? kLossStreak : score};
}

/// The runs' figure at rest, and at the height of its punch: it stands between the word that grades
/// a press and the warning above the timing bar, and leaves no larger than it punched.
constexpr float kRunsScale = 1.8f, kRunsPunch = 0.3f;

/// Of the streak that goes up; the other mirrors it.
const Vec2 kStreakStart{-945, -1263}, kStreakEnd{1322, 1004};

Ref<ui::Rect> RectOf(const Ref<ui::Image>& image) {
    return image->node->Get<ui::Rect>();
}

}  // namespace

REGISTER(RunEffectsAnim);

void RunEffectsAnim::Awake() {
    // Just a component that has the burst's object becomes Instance, so a banner on another
    // component can reach the burst through it.
    if (runEffectGO) Instance = this;
    if (!resultEffectGO) return;
    // Read before a sweep has moved the arrows. SweepArrows returns both arrows of a side to this
    // x, so a reading taken midway would shift the later showings.
    defaultValLeft = RectOf(LeftArrow1)->AnchoredPosition().x;
    defaultValRight = RectOf(RightArrow1)->AnchoredPosition().x;
}

void RunEffectsAnim::HideAllEffects() {
    if (runEffectGO) runEffectGO->SetActive(false);
    if (resultEffectGO) resultEffectGO->SetActive(false);
}

void RunEffectsAnim::HideRunsBurst() {
    runsSequence.Kill();
    if (runEffectGO) runEffectGO->SetActive(false);
}

// ---- The runs of a ball.

void RunEffectsAnim::ShowRunsEffectsIn(int scoreIndex) {
    // In World Cup mode, a score card that already reports a result suppresses the burst.
    if (IsWorldCupMode() && MatchVault::Current().scoreCard->CheckForResult()) return;
    const std::optional<BurstSprites> sprites = SpritesOf(scoreIndex);
    if (!sprites) return log::Error("There is no graphic for a score of {}", scoreIndex);

    runsImg->SetSprite(runsSprites.at(sprites->number));
    effectToUp->SetSprite(effectSprites.at(sprites->streak));
    effectToBottom->SetSprite(effectSprites.at(sprites->streak));
    if (SixDistance) SixDistance->ShowSixDistance();
    PlayBurst();
}

void RunEffectsAnim::PlayBurst() {
    // Left to run, an earlier burst would hide this one when it ended.
    runsSequence.Kill();
    // The previous burst ended faded out and enlarged, so opacity and scale are both set afresh.
    runsImg->SetAlpha(1);
    runsImg->node->SetLocalScale(Vec3(0));
    RectOf(effectToUp)->SetAnchoredPosition(kStreakStart);
    RectOf(effectToBottom)->SetAnchoredPosition(-kStreakStart);
    runEffectGO->SetActive(true);

    runsSequence = tween::NewSequence(this);
    // The streaks run from 0.1 to 1.6 s while the figure grows from 0.04 to 0.84 s. The appended
    // punch follows the latest end so far, at 1.6 s. From 3 s the figure swells to 1.8 + 0.3 = 2.1
    // and fades, and at 3.3 s the object is hidden.
    runsSequence.Insert(0.1f, tween::AnchorMove(RectOf(effectToUp), kStreakEnd, 1.5f))
        .Insert(0.1f, tween::AnchorMove(RectOf(effectToBottom), -kStreakEnd, 1.5f))
        .Insert(0.04f, tween::Scale(runsImg, kRunsScale, 0.8f))
        .Append(tween::PunchScale(runsImg, Vec3(kRunsPunch), 0.25f, 3, 1))
        .Insert(3, tween::Scale(runsImg, kRunsScale + kRunsPunch, 0.3f))
        .Insert(3, tween::Fade(runsImg, 0, 0.3f))
        .OnComplete([this] { runEffectGO->SetActive(false); });
}

void RunEffectsAnim::StopBurst() {
    runsSequence.Kill();
    if (runEffectGO) runEffectGO->SetActive(false);
}

// ---- The result.

void RunEffectsAnim::Start_Animation(bool didWeWon, float totalDuration,
                                     std::function<void()> onComplete) {
    // The banner switches this object off when it ends, so a later showing has to switch it on
    // again first.
    SetActive(true);
    PlayAnimation(didWeWon, totalDuration, std::move(onComplete));
}

void RunEffectsAnim::ShowVictory() {
    PlayAnimation(true, totalDurtionofAnim, {});
}

void RunEffectsAnim::ShowDefeat() {
    PlayAnimation(false, totalDurtionofAnim, {});
}

void RunEffectsAnim::PlayAnimation(bool isVictory, float totalDuration,
                                   std::function<void()> onComplete) {
    // The last ball's runs would still be growing behind the emblem.
    if (Instance) Instance->StopBurst();
    centerImg->SetSprite(isVictory ? vic_CenterImgSprite : def_CenterImgSprite);
    for (const auto& arrow : {LeftArrow1, LeftArrow2, RightArrow1, RightArrow2}) {
        arrow->SetSprite(isVictory ? vic_ArrowSprite : def_ArrowSprite);
        arrow->SetColor(kWhite.WithAlpha(0));
    }
    resultEffectGO->SetActive(true);

    tween::NewSequence(this)
        .Append(tween::Scale(centerImg, 1, 0.8f))
        .Join(tween::Fade(centerImg, 1, 0.5f))
        .OnComplete([this, isVictory] {
            // Started apart from the finished sequence, as a slow swell from 1 to 1.2 over ten
            // seconds behind which the particles play.
            tween::Scale(centerImg, 1.2f, 10);
            (isVictory ? victoryParticles : backSparks)->SetActive(true);
        });

    // One loop lasts the delay plus the sweep: 0.5 + 2 = 2.5 s for a victory, and 1.5 + 4 = 5.5 s
    // for a defeat.
    const BannerLook look = isVictory ? BannerLook{2, 0.5f, 0.3f} : BannerLook{4, 1.5f, 2};
    tween::Sequence left = SweepArrows(LeftArrow1, LeftArrow2, defaultValLeft, leftValue, look);
    tween::Sequence right =
        SweepArrows(RightArrow1, RightArrow2, defaultValRight, rightValue, look);
    // The sweeps loop forever, so they have to be killed here. The callback runs last, so that if
    // it shows the banner again, the new showing is not switched off straight after.
    tween::DelayedCall(this, totalDuration, [=, this]() mutable {
        left.Kill();
        right.Kill();
        SetActive(false);
        if (onComplete) onComplete();
    });
}

tween::Sequence RunEffectsAnim::SweepArrows(const Ref<ui::Image>& first,
                                            const Ref<ui::Image>& second, float from, float to,
                                            const BannerLook& look) {
    for (const auto& rect : {RectOf(first), RectOf(second)}) {
        rect->SetAnchoredPosition({from, rect->AnchoredPosition().y});
    }
    tween::Sequence sweep = tween::NewSequence(this);
    // For a victory the first arrow moves from 0 s and fades in at 0.5 s, as the second sets off.
    // At 1 s the first fades out while the second fades in, and at 1.5 s the second fades out too.
    sweep.Insert(0, tween::AnchorMoveX(RectOf(first), to, look.sweep))
        .Insert(look.delay, tween::AnchorMoveX(RectOf(second), to, look.sweep))
        .Insert(look.delay, tween::Fade(first, 1, look.fade))
        .Insert(look.delay + 0.5f, tween::Fade(second, 1, look.fade))
        .Insert(look.delay + 0.5f, tween::Fade(first, 0, look.fade))
        .Insert(look.delay + 1, tween::Fade(second, 0, look.fade))
        .Loops(tween::kForever);
    return sweep;
}

}  // namespace game
