#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Renderer;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class BattingController;
class BowlingController;

/// The celebration of a user who reaches a semi-final or a final, or wins the cup, in his own kit
/// and with his captain's looks.
class WinningCelebration : public Behaviour {
public:
    using CUP_CELEBRATION_COMPLETE = std::function<void()>;

    /// One showing, by the celebration's number.
    struct Showing {
        /// Empty leaves the text as it was.
        std::string text;
        enum class Who { None, Batsmen, Bowler } who = Who::None;
        std::string trigger;
        int cameraAnimation = 0;
        bool fireworks = false;
        float seconds = 0;
        /// The figure lifts the tournament's cup.
        bool liftsCup = false;
    };
    static Showing ShowingOf(int winningAnimationID);

    void OnShowWinning(int winningAnimationID, CUP_CELEBRATION_COMPLETE callBack);
    void SetSelectedObjectsForUICharacter();
    /// The cup in the figure's hand while the champion lifts it.
    Ref<Node> HeldCup() const { return heldCup; }

private:
    Routine Celebrate(Showing showing, CUP_CELEBRATION_COMPLETE callBack);
    static void ShowOnly(const std::vector<Ref<Node>>& choices, int index);
    /// Puts the figure on his mark, lit and posed, with the lens on its first frame.
    void Begin(const Showing& showing);
    /// The cup of the tournament being won, in the hand that the ceremony's captain lifts it with.
    void PutCupInHand(const Animator& figure);
    /// The head, hair and skin that the match gave its bowler, on the celebration's.
    void DressBowlerAsTheMatchDid();
    /// The kit that the match's striker bats in, the user's side's, on both of the celebration's
    /// figures: the batsman and the champion who lifts the cup.
    void DressInTheStrikersKit();

    Ref<Animator> obj_Bowler, obj_Batsmen;
    /// The kit's renderers: shirt, pads and bat.
    std::vector<Ref<Renderer>> UIJerseyMat, UIPadMat, UIBatMat;
    std::vector<Ref<Node>> UI_Helmets, UI_HairStyle, UI_beardStyle, UI_HairStyle_Bowler,
        UI_beardStyle_Bowler;
    std::string CameraAniamtion_1, CameraAniamtion_2, CameraAniamtion_3;
    Ref<Animator> cameraAnim;
    Ref<Node> obj_MPUI, obj_GamePlayEmoji, obj_Canvas;
    Ref<ui::Label> txt_NextRound;
    Ref<Node> objFireworks;
    /// Whose bowler the celebration's is dressed as.
    OptionalRef<BowlingController> bowlingController;
    /// Whose striker the celebration's batsmen are dressed as.
    OptionalRef<BattingController> battingController;
    /// The match's panels, as the celebration found them.
    std::array<bool, 2> matchInterfaceShown{true, true};
    Ref<Node> heldCup;

    REFLECT(WinningCelebration, obj_Bowler, obj_Batsmen, UIJerseyMat, UIPadMat, UIBatMat,
            UI_Helmets, UI_HairStyle, UI_beardStyle, UI_HairStyle_Bowler, UI_beardStyle_Bowler,
            CameraAniamtion_1, CameraAniamtion_2, CameraAniamtion_3, cameraAnim, obj_MPUI,
            obj_GamePlayEmoji, obj_Canvas, txt_NextRound, objFireworks, bowlingController,
            battingController);
};

}  // namespace game
