#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
class Toggle;
}  // namespace engine::ui

namespace game {

/// The panel on which net practice's player picks who bats, the batsman's hand, and the bowler's
/// arm, style and side.
class NetPracticePlayerSelector : public Behaviour {
public:
    enum class Play { Batting, Bowling };

    struct Batsman {
        /// `LEFT` or `RIGHT`.
        std::string battingType;

        REFLECT(Batsman, battingType);
    };
    struct Bowler {
        /// `FAST`, `MEDIUM_FAST`, `OFF_SPIN` or `LEG_SPIN`.
        std::string bowlingStyle;
        /// The bowling arm, and the side of the stumps that he runs in from: `LEFT` or `RIGHT`.
        std::string bowlingType, bowlingSide;

        REFLECT(Bowler, bowlingStyle, bowlingType, bowlingSide);
    };

    static constexpr auto LEFT = "Left", RIGHT = "Right";
    static constexpr auto FAST = "Fast", MEDIUM_FAST = "MediumFast", OFF_SPIN = "OffSpin",
                          LEG_SPIN = "LegSpin";

    /// The same two records are handed over at every confirmation.
    using SELECT_PLAYERS = std::function<void(Play, Batsman&, Bowler&)>;

    /// Keeps the callback for the OK button, and shows the panel with the button saying what it
    /// leads to: "PLAY" as the nets open, "DONE" from the pause menu, to which it goes back.
    void Show(SELECT_PLAYERS callback, std::string_view confirmText = "PLAY");
    void OnOK();
    bool IsShown() const;

    void OnBattingToggle(bool on);
    void OnBowlingToggle(bool on);
    void OnBattingTypeLeftToggle(bool on);
    void OnBattingTypeRightToggle(bool on);
    void OnBowlingTypeLeftToggle(bool on);
    void OnBowlingTypeRightToggle(bool on);
    void OnBowlingStyleFastToggle(bool on);
    void OnBowlingStyleMediumFastToggle(bool on);
    void OnBowlingStyleOffSpinToggle(bool on);
    void OnBowlingStyleLegSpinToggle(bool on);
    void OnBowlingSideLeftToggle(bool on);
    void OnBowlingSideRightToggle(bool on);

    Play play = Play::Batting;
    Batsman batsman;
    Bowler bowler;

private:
    void Start() override;
    /// Each toggle on exactly when its value is the record's.
    void ShowValues();

    Ref<Node> content;
    OptionalRef<ui::Label> confirmLabel;
    Ref<ui::Toggle> battingToggle, bowlingToggle;
    Ref<ui::Toggle> battingTypeLeftToggle, battingTypeRightToggle;
    Ref<ui::Toggle> bowlingTypeLeftToggle, bowlingTypeRightToggle;
    Ref<ui::Toggle> bowlingStyleFastToggle, bowlingStyleMediumFastToggle;
    Ref<ui::Toggle> bowlingStyleOffSpinToggle, bowlingStyleLegSpinToggle;
    Ref<ui::Toggle> bowlingSideLeftToggle, bowlingSideRightToggle;

    SELECT_PLAYERS selectPlayersCallback;

    REFLECT(NetPracticePlayerSelector, content, confirmLabel, battingToggle, bowlingToggle,
            battingTypeLeftToggle, battingTypeRightToggle, bowlingTypeLeftToggle,
            bowlingTypeRightToggle, bowlingStyleFastToggle, bowlingStyleMediumFastToggle,
            bowlingStyleOffSpinToggle, bowlingStyleLegSpinToggle, bowlingSideLeftToggle,
            bowlingSideRightToggle, OnOK, OnBattingToggle, OnBowlingToggle, OnBattingTypeLeftToggle,
            OnBattingTypeRightToggle, OnBowlingTypeLeftToggle, OnBowlingTypeRightToggle,
            OnBowlingStyleFastToggle, OnBowlingStyleMediumFastToggle, OnBowlingStyleOffSpinToggle,
            OnBowlingStyleLegSpinToggle, OnBowlingSideLeftToggle, OnBowlingSideRightToggle);
};

}  // namespace game
