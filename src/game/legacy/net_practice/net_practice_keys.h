#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class FielderMarker;
class NetPracticeBattingController;
class NetPracticeField;
class PitchIndicator;

/// Net practice by keys and gamepad, where a swipe or a drag has no button to stand in for it:
/// the arrows or the left stick aim a shot, and the match's keys play it, a stroke (right Shift
/// or the pad's A) or a loft (Enter or B), as the settings have them. While the user picks the
/// bowling spot the arrows move the spot, and Space, the stroke's key or A takes it. On the radar,
/// Tab or the pad's R1 picks up the next fielder's marker (putting back one that is carried), the
/// arrows carry it and Space or X drops it.
class NetPracticeKeys : public Behaviour {
public:
    static constexpr auto kPlayKey = "Space", kPlayPadButton = "PadA", kLoftPadButton = "PadB";
    static constexpr auto kPickKey = "Tab", kPickPadButton = "PadR1", kDropPadButton = "PadX";

    /// Where the keys point, y up; zero when none is held.
    static Vec2 Aim();
    /// The arrows pressed in this frame, as a direction.
    static Vec2 PressedArrows();
    /// Where a carried marker goes from `from` in one frame: `distance` along the aim (a diagonal
    /// no further), and never more than `limit` from the middle of the ground, so that holding
    /// the keys too long leaves him at the rope rather than beyond it, where no drop is allowed.
    static Vec3 Carry(Vec3 from, Vec2 aim, float distance, float limit);
    /// Where a carried marker that the arrows have let go of drifts in one frame: at most
    /// `distance` towards the nearest of `places` within `range` over the ground, so that a hold
    /// that stops between two places of the deep still ends on one; where it is, with none.
    static Vec3 Settle(Vec3 from, const std::vector<Vec3>& places, float distance, float range);

private:
    void OnEnable() override;
    void Update() override;
    void SetField(Vec2 aim);
    /// The places for the carried marker to settle on: those where no other fielder stands.
    std::vector<Vec3> FreePlaces() const;

    Ref<NetPracticeBattingController> battingController;
    Ref<PitchIndicator> pitchIndicator;
    /// The touch area for the spot, up while it is being chosen.
    Ref<Node> pitchPad;
    OptionalRef<NetPracticeField> field;
    /// Says which keys play the shots.
    OptionalRef<ui::Label> battingHint;
    /// The settings that name the match's batting keys, and the keys where they name none.
    std::string strokeSetting = "stroke", strokeKey = "RightShift";
    std::string loftSetting = "loft", loftKey = "Return";
    /// Screen heights a second that the spot moves while an arrow is held, and the share of a
    /// height that each press moves it at once, so that a tap of a key is seen to move it.
    float spotSpeed = 0.3f, spotStep = 0.01f;
    /// Units a second that a fielder's marker moves.
    float markerSpeed = 320;
    /// How far out the keys carry a marker: inside the rope, within reach of the places in the
    /// deep.
    float carryLimit = 650;
    /// How far a let-go marker looks for a free place to settle on, and how fast it goes there.
    /// Two places of the deep are about 220 apart, and with the nearer taken the other is up to
    /// about 150 away; between the ring and the deep, 200 from each, it stays.
    float settleRange = 160, settleSpeed = 600;

    OptionalRef<FielderMarker> held;
    int nextMarker = 0;
    std::string boundStroke, boundLoft;

    REFLECT(NetPracticeKeys, battingController, pitchIndicator, pitchPad, field, battingHint,
            strokeSetting, strokeKey, loftSetting, loftKey, spotSpeed, spotStep, markerSpeed,
            carryLimit, settleRange, settleSpeed);
};

}  // namespace game
