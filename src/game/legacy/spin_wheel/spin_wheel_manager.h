#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
class Sparks;
}  // namespace engine::ui

namespace game {

class SpinWheelHandler;

/// The local fortune wheel: picks the segment, turns the wheel fast and then slower until that
/// segment stops under the pointer, flicks the pointer over each peg, and reports the segment.
class SpinWheelManager : public Behaviour {
public:
    struct SpinItem {
        std::string text;
        Asset<Sprite> icon;
        /// A weight; none below 0.
        int chance = 1;
        Color color = kWhite;

        REFLECT(SpinItem, text, icon, chance, color);
    };

    std::vector<SpinItem> items;
    /// Degrees a second, at full speed and at the stop.
    float spinSpeed = 900, minSpinSpeed = 40;
    int spinRounds = 5;
    float itemDegree = 30;
    float rotationSpin = 0, finalRotation = 0;
    int mSpinCount = 0;
    int selectedItem = 0;
    bool isSpinning = false, isSpinningFianl = false;

    void OnSpinButtonClick();
    void Spin();
    virtual void OnFinishedSpin();
    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    void AdjustHandleRotation();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Turn(float seconds);
    /// Writes each item's text, icon and colour into its slice.
    void DressSlices();

    Ref<SpinWheelHandler> spinHandler;
    Ref<ui::Button> startButton;
    Ref<Node> wheel, handle;
    /// One slice to each item, in order, each with `Text`, `Icon` and a `Face` to colour.
    std::vector<Ref<Node>> slices;
    bool reverseHandleRotation = false;
    OptionalRef<ui::Sparks> happyParticle;
    OptionalRef<AudioSource> beepAudio, winAudio;
    float mFinalSpinSpeed = 0;
    bool tickSFXPlayed = false;

    REFLECT(SpinWheelManager, items, spinSpeed, minSpinSpeed, spinRounds, spinHandler, startButton,
            wheel, handle, slices, reverseHandleRotation, happyParticle, beepAudio, winAudio,
            OnSpinButtonClick);
};

}  // namespace game
