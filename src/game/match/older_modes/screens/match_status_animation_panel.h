#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

/// The older victory or defeat banner: wings of three pieces open round a centre that drops in,
/// hold for a while, and fold away again.
class MatchStatusAnimationPanel : public Behaviour {
public:
    enum class MatchStatus { Victory, Defeat };

    /// The pictures of one result.
    struct MatchStatusAnimationPanelReference {
        std::vector<Asset<Sprite>> spr_Left, spr_Right;
        Asset<Sprite> spr_Center, spr_Logo, spr_BgColor, spr_BaseColor, spr_OverlapColor,
            spr_StatusText;

        REFLECT(MatchStatusAnimationPanelReference, spr_Left, spr_Right, spr_Center, spr_Logo,
                spr_BgColor, spr_BaseColor, spr_OverlapColor, spr_StatusText);
    };

    void ShowPanel(MatchStatus status, std::function<void()> callback);
    void ShowPanel(bool victory, std::function<void()> callback);
    void AssignPanelReference(MatchStatus status);
    void StartAnimation(MatchStatus status, std::function<void()> callback);

    /// Seconds to set the banner up (S) and to hold it (V).
    float setupDuration = 1.2f, viewDuration = 2;

private:
    std::vector<Ref<ui::Image>> img_LeftSide, img_RightSide;
    Ref<ui::Image> img_Center, img_Logo, img_BgColor, img_BaseColor, img_OverlapColor,
        img_statusText, img_Smoke, img_Glow;
    Ref<ui::Rect> rect_Center;
    MatchStatusAnimationPanelReference VictoryRef, DefeatRef;
    Vec2 CenterStartPos{0, 800}, CenterEndPos{0, 0};
    tween::Sequence seq_MatchStatus;

    REFLECT(MatchStatusAnimationPanel, img_LeftSide, img_RightSide, img_Center, img_Logo,
            img_BgColor, img_BaseColor, img_OverlapColor, img_statusText, img_Smoke, img_Glow,
            rect_Center, VictoryRef, DefeatRef, CenterStartPos, CenterEndPos, setupDuration,
            viewDuration);
};

}  // namespace game
