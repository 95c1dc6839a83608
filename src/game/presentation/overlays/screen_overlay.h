#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class SixDistanceCaption;

/// Flashes the runs of each ball of an online match.
class ScreenOverlay : public Behaviour {
public:
    enum class ScreenOverlayType { Text, Numbers };

    static inline Ref<ScreenOverlay> Instance;

    /// Set by the result screen; nothing more is shown.
    bool isMatchEnded = false;

    /// By the runs burst, or as plain text when the value has no graphic.
    void ShowOverlay(ScreenOverlayType type, int value, bool isWicket);
    /// Into `spr_NumbersList`; -1 for a value without a graphic.
    static int GetOverlayListIndex(int value);
    /// A slower, grander flash. The value must have a graphic.
    void StartTweeningOverlay(ScreenOverlayType type, int value, bool isWicket);
    void StopTweeningOverlay() { Seq_Overlay.Kill(); }

private:
    /// A start (x) and a length (y), in units of `duration`.
    using Beats = Vec2;

    void Awake() override { Instance = this; }
    void HideText() { OverlayTextParent->SetActive(false); }
    void InsertPop(const Ref<ui::Image>& image, float outerScale);
    void InsertFlare(const Ref<ui::Image>& image, Beats grow, float scale, Beats fadeIn,
                     Beats fadeOut);

    std::vector<Asset<Sprite>> spr_NumbersList;
    Ref<ui::Image> img_Bg, img_MatchScreen, img_Out;
    std::vector<Ref<ui::Image>> stars;
    /// Their animations restart for a ball that scored.
    std::vector<Ref<Node>> scoringBackgrounds;
    Ref<Node> OverlayTextParent, OverlayImageParent;
    Ref<ui::Label> OverlayText;
    Ref<SixDistanceCaption> SixDistance;
    /// One beat of the grander flash, in seconds.
    float duration = 1;
    Ease easeType = Ease::OutBack, EndeaseType = Ease::InQuad;
    tween::Sequence Seq_Overlay;

    REFLECT(ScreenOverlay, spr_NumbersList, img_Bg, img_MatchScreen, img_Out, stars,
            scoringBackgrounds, OverlayTextParent, OverlayImageParent, OverlayText, SixDistance,
            duration, easeType, EndeaseType, HideText);
};

}  // namespace game
