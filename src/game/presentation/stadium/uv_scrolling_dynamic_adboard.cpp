/*
 * Moves the texture offset that the boards' materials share: u rolls the picture along, and v
 * chooses which band of it shows. A four, six or wicket slides v to its band and books a reset
 * that slides it back. Boundaries and resets also raise the event that the crowd and fireworks
 * follow; a wicket raises nothing itself. With `skipFourSix` set, boundaries and resets are
 * ignored and a routine drives u.
 */
#include "game/presentation/stadium/uv_scrolling_dynamic_adboard.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/foundation/config/game_data.h"

namespace game {

namespace {

// Values of v, a quarter of the texture apart; 0 is the band at rest.
constexpr float kSixBand = 0.25f, kFourBand = 0.5f, kWicketBand = 0.75f;
constexpr float kSlideSeconds = 0.25f, kBoundarySeconds = 4, kWicketSeconds = 7;

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

REGISTER(UVScrollingDynamicAdboard);

void UVScrollingDynamicAdboard::Awake() {
    instance = this;
    Load_AdboardMaterial();
}

void UVScrollingDynamicAdboard::Load_AdboardMaterial() {
    for (size_t i = 0; i < dlc_Materials.size(); ++i) {
        // Names and references are paired by index, so once one name has no reference the later
        // ones have none either, and loading stops.
        if (i >= dlcAssetReference.size()) {
            return log::Error("No board material is referenced for {}", dlc_Materials[i]);
        }
        // Materials that didn't load are left out, which lets Apply_UVOffset use each entry
        // without a check.
        if (dlcAssetReference[i].Get()) list_Materials.push_back(dlcAssetReference[i]);
    }
}

void UVScrollingDynamicAdboard::Start() {
    updateVVal(0);
    // Only one of the two ways of moving u is started here, as they would overwrite each other's
    // value.
    if (skipFourSix) {
        StartRoutine(NewUVRotation());
    } else if (GameData::adBoardAnimationEnabled) {
        startAnimating = true;
    }
}

void UVScrollingDynamicAdboard::Update() {
    if (!startAnimating) return;
    const float rolled = offSet.x + Time::Delta() * scrollSpeed;
    // Starts over from 0 and drops the excess: 0.98 plus a step of 0.03 gives 0, not 0.01.
    updateUVal(rolled >= 1 ? 0 : rolled);
}

Routine UVScrollingDynamicAdboard::NewUVRotation() {
    while (true) {
        // Runs u from 1 to 0, then from 2 to 1, where the first leg begins again. The jump from 0
        // to 2 is a whole number of widths, so it can't be seen on a repeating texture.
        for (const float from : {1.0f, 2.0f}) {
            tween::Number(this, from, from - 1, _rotationX, [this](float u) {
                updateUVal(u);
            }).Ease(Ease::Linear);
            // Waits for the length given to the tween, so that one leg follows another instead of
            // starting at once.
            co_await RealSeconds(_rotationX);
        }
    }
}

void UVScrollingDynamicAdboard::SetValueFor6() {
    FlashBoundary(6, kSixBand);
}

void UVScrollingDynamicAdboard::SetValueFor4() {
    FlashBoundary(4, kFourBand);
}

void UVScrollingDynamicAdboard::SetValueWicket() {
    Flash(kWicketBand, kWicketSeconds);
}

void UVScrollingDynamicAdboard::ResetValue() {
    log::Info("ResetValue: {}", FlagText(skipFourSix));
    if (skipFourSix) return;
    // Starts from the present v, so one reset serves each of the bands.
    SlideBand(offSet.y, 0);
    // Zero runs tells the listeners that the boundary is over.
    OnBountryHit.Raise(0);
}

void UVScrollingDynamicAdboard::FlashBoundary(int runs, float band) {
    log::Info("SetValueFor{}: {}", runs, FlagText(skipFourSix));
    if (skipFourSix) return;
    Flash(band, kBoundarySeconds);
    OnBountryHit.Raise(runs);
}

void UVScrollingDynamicAdboard::Flash(float band, float seconds) {
    SlideBand(0, band);
    // The time counts from the start of the slide: a boundary's 4 seconds leave about 3.75 at the
    // full band. The method is named by text, so renaming it means changing this string too.
    Invoke("ResetValue", seconds);
}

void UVScrollingDynamicAdboard::SlideBand(float from, float to) {
    tween::Number(this, from, to, kSlideSeconds, [this](float v) {
        updateVVal(v);
    }).Ease(Ease::Linear);
}

void UVScrollingDynamicAdboard::updateUVal(float value) {
    offSet.x = value;
    Apply_UVOffset();
}

void UVScrollingDynamicAdboard::updateVVal(float value) {
    offSet.y = value;
    Apply_UVOffset();
}

void UVScrollingDynamicAdboard::Apply_UVOffset() const {
    // Writes both parts each time, so a change of band doesn't disturb the rolling and the boards
    // stay in step.
    for (const Asset<Material>& material : list_Materials) material->offset = offSet;
}

}  // namespace game
