#include "game/legacy/spin_wheel/spin_wheel_manager.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sparks.h"
#include "game/legacy/spin_wheel/spin_odds.h"
#include "game/legacy/spin_wheel/spin_wheel_handler.h"

namespace game {

REGISTER(SpinWheelManager);

namespace {

void SetAngle(const Ref<Node>& node, float degrees) {
    node->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void SpinWheelManager::Awake() {
    DressSlices();
}

void SpinWheelManager::Start() {
    if (!items.empty()) itemDegree = 360.0f / static_cast<float>(items.size());
}

void SpinWheelManager::DressSlices() {
    for (size_t i = 0; i < slices.size() && i < items.size(); ++i) {
        const SpinItem& item = items[i];
        if (const Ref<Node> text = slices[i]->Find("Text"))
            text->Get<ui::Label>()->SetText(item.text);
        if (const Ref<Node> icon = slices[i]->Find("Icon"))
            icon->Get<ui::Image>()->SetSprite(item.icon);
        if (const Ref<Node> face = slices[i]->Find("Face"))
            face->Get<ui::Image>()->SetColor(item.color);
    }
}

void SpinWheelManager::OnSpinButtonClick() {
    if (!IsWheelSpinning()) Spin();
}

void SpinWheelManager::Spin() {
    if (items.size() < 3) return log::Error("Minimum Items Count Is 3.");
    if (spinRounds < 3) return log::Error("Minimum Spin Count Is 3.");
    if (spinSpeed <= 0 || minSpinSpeed <= 0)
        return log::Error("Negative speed or 0 value will work.");
    startButton->SetInteractable(false);
    SetAngle(wheel, 0);
    SetAngle(handle, 0);
    mSpinCount = 0;
    rotationSpin = 0;
    std::vector<int> chances;
    for (const SpinItem& item : items) chances.push_back(item.chance);
    RandomGenerator& random = Random();
    const int weighted = SpinOdds::WeightedPick(chances, random.Range(0, 1000));
    selectedItem = SpinOdds::Choose(weighted, random);
    finalRotation = -0.5f * itemDegree - itemDegree * static_cast<float>(selectedItem);
    tickSFXPlayed = false;
    isSpinning = true;
    isSpinningFianl = false;
}

void SpinWheelManager::Update() {
    const float seconds = Time::Delta();
    if (IsWheelSpinning() && seconds > 0) Turn(seconds);
}

void SpinWheelManager::Turn(float seconds) {
    if (isSpinning) {
        rotationSpin -= spinSpeed * seconds;
        while (rotationSpin <= -360) {
            rotationSpin += 360;
            ++mSpinCount;
        }
        if (mSpinCount >= spinRounds - 2) {
            isSpinning = false;
            isSpinningFianl = true;
            rotationSpin = 0;
            mFinalSpinSpeed = spinSpeed;
        }
    } else {
        // Falls with the angle travelled, from full speed to the least at the stop.
        const float travelled =
            static_cast<float>(mSpinCount - spinRounds) * 360 + 720 - rotationSpin;
        const float share = 1 - travelled / (720 - finalRotation);
        mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * std::max(share, 0.0f);
        rotationSpin -= mFinalSpinSpeed * seconds;
        while (mSpinCount < spinRounds && rotationSpin <= -360) {
            rotationSpin += 360;
            ++mSpinCount;
        }
        if (mSpinCount >= spinRounds && rotationSpin <= finalRotation) {
            rotationSpin = finalRotation;
            isSpinningFianl = false;
        }
    }
    SetAngle(wheel, rotationSpin);
    AdjustHandleRotation();
    if (!IsWheelSpinning()) OnFinishedSpin();
}

void SpinWheelManager::AdjustHandleRotation() {
    float into = std::fmod(-rotationSpin, itemDegree);
    if (into >= 0.5f * itemDegree) {
        into = 0.5f * itemDegree;
        tickSFXPlayed = false;
    }
    const float quarter = 0.25f * itemDegree;
    float angle;
    if (into > quarter) {
        angle = 45 - (into - quarter) / quarter * 45;
    } else {
        angle = into / quarter * 45;
        if (!tickSFXPlayed) {
            tickSFXPlayed = true;
            if (beepAudio) beepAudio->Play();
        }
    }
    SetAngle(handle, reverseHandleRotation ? -angle : angle);
}

void SpinWheelManager::OnFinishedSpin() {
    spinHandler->OnSpinComplete(selectedItem);
    if (happyParticle) happyParticle->Play();
    startButton->SetInteractable(true);
    if (winAudio) winAudio->Play();
}

}  // namespace game
