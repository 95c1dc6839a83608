#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/behaviour.h"
#include "game/batting/batting_enums.h"
#include "game/prelude.h"

namespace game {

/// The camera of staged shots. It hangs under a rig, and a shot is a state of the rig's animator.
class CutSceneCamera : public Behaviour {
public:
    enum class Shot {
        DRSBatsmenFocus,
        DRSFieldersFocus,
        DRSBatsmenCloseUp,
        DRSFieldersCloseUp,
        FieldersEntry,
        BatsmenEntry,
        BowlerIntro,
        BowlerWicketCelebration,
        BatsmanExitShame,
        BatsmanExitFrustrated,
        BatsmanExitProud,
        BatsmanEnter,
        GroundCompleteView,
        RetireBatsmanEnter,
        RetireBatsmanExit,
        StrikerRelaxing,
        BatsmenDiscussion,
        BowlerSledgingBatsman,
        FocusPitchForMatchInfo,
        PlayersExit_Neutral,
        PlayersExit_BattingTeamWon,
        PlayersExit_BowlingTeamWon,
        PlayersExit_HandShake,
        BatsmanShowOff_HalfCentury,
        BatsmanShowOff_FullCentury,
        BowlerShowOff_HatrickWickets,
        CheerLeadersDanceFocus,
        DugoutFocus,
        CommentaryFocusEnglish,
        CommentaryFocusHindi,
        PlayersExit_Rain,
        FocusRainCover
    };

    void Enable(bool enable) { SetActive(enable); }
    Ref<VirtualCamera> GetCamera() const { return camera; }
    void Reset() {
        placed.reset();
        shown.reset();
        animator->Play(idleAnimationStr);
    }
    /// The rig's shot that it shows; unset at rest, or for a shot placed in front of a player.
    std::optional<Shot> ShownShot() const { return shown; }

    /// One of the shot's moves, drawn at random, through the shot's lens.
    void Play(Shot shot);
    void DRSBatsmenFocus() { Play(Shot::DRSBatsmenFocus); }
    void DRSFieldersFocus() { Play(Shot::DRSFieldersFocus); }
    void DRSBatsmenCloseUp() { Play(Shot::DRSBatsmenCloseUp); }
    void DRSFieldersCloseUp() { Play(Shot::DRSFieldersCloseUp); }
    void BowlerWicketCelebration() { Play(Shot::BowlerWicketCelebration); }
    void StrikerRelaxing() { Play(Shot::StrikerRelaxing); }
    void FocusPitchForMatchInfo() { Play(Shot::FocusPitchForMatchInfo); }
    void BatsmanExit(BatsmanMood mood);

    // Shots that leave the rig, and stand in front of a player.
    void PlayerNotHappy(Ref<Node> player, Ref<Node> lookTarget) {
        Place(player, lookTarget, {20, 10, 40});
    }
    void BowlerFieldSetup(Ref<Node> player, Ref<Node> lookTarget) {
        Place(player, lookTarget, {40, 15, 40});
    }
    /// All of a bowler who leaps and flings his arms wide, close enough to fill the picture.
    void BowlerShowingOff(Ref<Node> player, Ref<Node> lookTarget) {
        Place(player, lookTarget, {45, 12, 40});
    }
    /// All of a batsman, far enough in front of him for the steps that he takes as he reacts.
    void BatsmanReacting(Ref<Node> player, Ref<Node> lookTarget) {
        Place(player, lookTarget, {55, 15, 32});
    }
    /// Wide enough for both of them head to toe.
    void CaptainBowlerDiscussion(Ref<Node> stage, Ref<Node> lookTarget) {
        Place(stage, lookTarget, {40, 15, 40});
    }

private:
    struct ShotMoves {
        Shot shot{};
        std::vector<std::string> states;
        REFLECT(ShotMoves, shot, states);
    };
    struct Stand {
        float ahead, above, fov;
    };

    void Place(Ref<Node> player, Ref<Node> lookTarget, Stand stand);
    /// A placed shot holds its stand whatever the rig above it does.
    void LateUpdate() override;

    /// Where a placed shot stands and whom it aims at, as he moves; unset for the rig's own
    /// shots.
    struct Placed {
        Vec3 eye;
        Ref<Node> player, lookTarget;
    };
    std::optional<Placed> placed;
    std::optional<Shot> shown;

    Ref<VirtualCamera> camera;
    Ref<Animator> animator;
    std::string idleAnimationStr;
    std::vector<ShotMoves> shots;

    REFLECT(CutSceneCamera, camera, animator, idleAnimationStr, shots, Play, Reset);
};

}  // namespace game
