/*
 * Declares the prize box animation, with its scene references and the timings and positions that
 * can be set through reflection. The defaults below apply where the scene gives no value.
 * ShowLootBoxAnim is the full entry, which stores the outcome, resets the pieces and plays;
 * ShowWinDefeat plays with the outcome already stored.
 */
#pragma once

#include "engine/assets/asset.h"
#include "game/home/motion/staging.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
class Sparks;
}  // namespace ui
}  // namespace engine

namespace game {

class LevelOver_UIController;

/// A prize box that drops in, and opens on a win or cracks on a loss.
class VictoryUTBoxAnim : public Behaviour {
public:
    // Cuts off a run in progress and starts again. The coins are shown with two decimals, so 12.5
    // reads "12.50".
    void ShowLootBoxAnim(bool isPlayerWon, float totalUtCoins);
    /// Plays from wherever things stand.
    void ShowWinDefeat() { StartRoutine(Play()); }

private:
    void Start() override;
    void Reset();
    Routine Play();
    Routine Drop();
    Routine Open();
    Routine Crack();
    Routine RaiseBadge();
    void Bleach(float seconds);
    tween::Tween Shake(NodeOf what) const;

    // When absent, the animation ends without moving on to the result.
    OptionalRef<LevelOver_UIController> levelOver_UIController;
    Ref<Node> wholeVictoryPanel_RT, lootBox_RT, lootBox_BG_Drop, defeatShakeRect, crackedGroup_GO;
    Ref<ui::Image> lootBoxIcon, winLoseIcon;
    Ref<ui::Label> winLoseIcon_text, utTotalCoins;
    Asset<Sprite> _lootBoxClosed, _lootBoxOpenEmpty, _victoryIcon, _losingIcon;
    Ref<ui::Graphic> rays_dropBox, lootBox_bg, mainBg, screen_bleach, crackedGlowImage,
        crackedGroup_Image;
    Ref<ui::Sparks> winParticles, loseParticles, confettiParticles, bgParticles;
    std::vector<Ref<Node>> allUTCoins;
    // Order matters: even and odd places drift to opposite sides.
    std::vector<Ref<ui::Rect>> brokenPieces;
    Ref<ui::Rect> badgeSwordTearReflection_Rect;
    Vec2 tearInitialPoint, tearFinalPoint;

    // Both start 1500 up, and only their height is animated on the way down.
    Vec3 startAnimPos{0, 1500, 0}, startAnchorPos_ray{0, 1500, 0};
    Vec3 winLoseAnimResetPos, winLoseAnimSettlingPos;
    // Heights in local space: where the box lands, where it rises to with the badge, and where the
    // rays stop.
    float endYpos = 0, endYposFinal = 280, endAnchorPos_ray_pos1 = 0;
    float dropTime = 1, raysTravelTime = 0.15f, bgFadeInTime = 0.15f;
    float screenBleachTimer = 0.25f, screenBleachWaitTimer = 1;
    // badgeHopTime moves nothing; it only lengthens the wait at the end of Open.
    float winLoseMoveDuration = 0.4f, badgeHopTime = 0.2f;
    // The values named "Speed" are used as durations in seconds, so a larger one is slower.
    float crackGlowFadeInSpeed = 0.4f, crackBleachLightSpeed = 0.15f, swordBadgeTearSpeed = 0.3f,
          crackGraphicsDelay = 0.3f;
    // Shakes up and down only, as the other two axes are 0.
    Vec3 strength{0, 20, 0};
    int vibration = 8;
    float shakeTime = 0.25f;
    // Chooses between Open and Crack, and the badge, text and sparks that go with each.
    bool isPlayerWin = true;
    // The run begun by ShowLootBoxAnim, which lets Start see that it must not reset.
    RoutineHandle playing;

    REFLECT(VictoryUTBoxAnim, levelOver_UIController, wholeVictoryPanel_RT, lootBox_RT,
            lootBox_BG_Drop, defeatShakeRect, crackedGroup_GO, lootBoxIcon, winLoseIcon,
            winLoseIcon_text, utTotalCoins, _lootBoxClosed, _lootBoxOpenEmpty, _victoryIcon,
            _losingIcon, rays_dropBox, lootBox_bg, mainBg, screen_bleach, crackedGlowImage,
            crackedGroup_Image, winParticles, loseParticles, confettiParticles, bgParticles,
            allUTCoins, brokenPieces, badgeSwordTearReflection_Rect, tearInitialPoint,
            tearFinalPoint, startAnimPos, startAnchorPos_ray, winLoseAnimResetPos,
            winLoseAnimSettlingPos, endYpos, endYposFinal, endAnchorPos_ray_pos1, dropTime,
            raysTravelTime, bgFadeInTime, screenBleachTimer, screenBleachWaitTimer,
            winLoseMoveDuration, badgeHopTime, crackGlowFadeInSpeed, crackBleachLightSpeed,
            swordBadgeTearSpeed, crackGraphicsDelay, strength, vibration, shakeTime, isPlayerWin,
            ShowWinDefeat);
};

}  // namespace game
