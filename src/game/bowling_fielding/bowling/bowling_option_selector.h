#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BowlingSideController;
class FieldingProfileSelector;

enum class BallVariation {
    RightArm_Fast_Straight,
    RightArm_Fast_OutSwing,
    RightArm_Fast_InSwing,
    RightArm_Fast_LegBreak,
    RightArm_Fast_OffBreak,
    RightArm_Fast_ReverseSwing,
    LeftArm_Fast_Straight,
    LeftArm_Fast_OutSwing,
    LeftArm_Fast_InSwing,
    LeftArm_Fast_LegBreak,
    LeftArm_Fast_OffBreak,
    LeftArm_Fast_ReverseSwing,
    RightArm_MedFast_Straight,
    RightArm_MedFast_OutSwing,
    RightArm_MedFast_InSwing,
    RightArm_MedFast_LegBreak,
    RightArm_MedFast_OffBreak,
    LeftArm_MedFast_Straight,
    LeftArm_MedFast_OutSwing,
    LeftArm_MedFast_InSwing,
    LeftArm_MedFast_LegBreak,
    LeftArm_MedFast_OffBreak,
    RightArm_OffSpin_OffSpin,
    RightArm_OffSpin_TopSpin,
    RightArm_OffSpin_Doosra,
    RightArm_OffSpin_Drifter,
    RightArm_OffSpin_Carrom,
    RightArm_OffSpin_Arm,
    LeftArm_OffSpin_OffSpin,
    LeftArm_OffSpin_TopSpin,
    LeftArm_OffSpin_Doosra,
    LeftArm_OffSpin_Drifter,
    LeftArm_OffSpin_Carrom,
    LeftArm_OffSpin_Arm,
    RightArm_LegSpin_LegSpin,
    RightArm_LegSpin_TopSpin,
    RightArm_LegSpin_Googly,
    RightArm_LegSpin_Drifter,
    RightArm_LegSpin_Flipper,
    LeftArm_LegSpin_LegSpin,
    LeftArm_LegSpin_TopSpin,
    LeftArm_LegSpin_Googly,
    LeftArm_LegSpin_Drifter,
    LeftArm_LegSpin_Flipper
};

/// The buttons with which a user who bowls picks the variation of the next ball.
class BowlingOptionSelector : public Behaviour {
public:
    using Option = BallVariation;
    using CALLBACK = std::function<void(Option)>;

    CALLBACK callback;

    /// Drops the callback and the buttons.
    void Reset();
    void AddOptions(const std::vector<Option>& options);
    void ShowBowlingOptionSelector(bool show) { SetActive(show); }

private:
    void Update() override;

    Ref<Node> content, buttonTemplate;
    Ref<FieldingProfileSelector> fieldingProfileSelector;
    std::vector<Ref<BowlingSideController>> sides;

    REFLECT(BowlingOptionSelector, content, buttonTemplate, fieldingProfileSelector, sides);
};

}  // namespace game
