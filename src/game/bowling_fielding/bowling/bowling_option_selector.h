#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BowlingOption;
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

/// The buttons with which a user who bowls picks the variation of the next ball. While they are
/// shown, a press also reaches the radar's button and the two side markers.
class BowlingOptionSelector : public Behaviour {
public:
    using Option = BallVariation;
    using CALLBACK = std::function<void(Option)>;

    struct BOIcons {
        Option option{};
        Asset<Sprite> icon;

        REFLECT(BOIcons, option, icon);
    };

    /// Keys for the buttons, in their order: a number on the keyboard, and a pad's button.
    static constexpr std::array<std::string_view, 6> kPadButtons{"PadX",  "PadY",  "PadB",
                                                                 "PadL1", "PadR1", "PadL2"};

    CALLBACK callback;

    /// Drops the callback and the buttons.
    void Reset();
    void AddOptions(const std::vector<Option>& options);
    void AddOption(Option option);
    void RegisterCallback(CALLBACK value) { callback = std::move(value); }
    void ShowBowlingOptionSelector(bool value);
    void OptionSelected(Option option);

    bool IsShown() const { return show; }
    int OptionCount() const { return static_cast<int>(bowlingOptions.size()); }
    const std::vector<Ref<BowlingOption>>& Options() const { return bowlingOptions; }

private:
    void Update() override;

    Ref<Node> holder;
    /// A dormant button with a `BowlingOption`.
    Ref<Node> bowlingOptionPrefab;
    Ref<Node> optionsHolder;
    std::vector<BOIcons> icons;
    Ref<FieldingProfileSelector> fieldingProfileSelector;
    /// What holds the two markers; the live match keeps them with the bowler's ends.
    OptionalRef<Node> bowlingSideHolder;
    Ref<BowlingSideController> leftBowlingSide, rightBowlingSide;

    std::vector<Ref<BowlingOption>> bowlingOptions;
    bool show = false;

    REFLECT(BowlingOptionSelector, holder, bowlingOptionPrefab, optionsHolder, icons,
            fieldingProfileSelector, bowlingSideHolder, leftBowlingSide, rightBowlingSide);
};

}  // namespace game
