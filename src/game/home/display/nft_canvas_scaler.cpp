/*
 * Scales canvases from a 1920 by 1080 design by following the screen's width, its height or an
 * even blend, chosen by aspect ratio.
 */
#include "game/home/display/nft_canvas_scaler.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr Vec2 kDesignSize{1920, 1080};
constexpr float kNarrowestWide = 1.6f, kWidestBetween = 1.7f;

void Match(ui::Canvas& canvas, float match) {
    const Vec2 scale = Screen::Size() / kDesignSize;
    // On a 2400 by 1080 screen the scales are 1.25 and 1: match 1 gives a reference of 2400 by
    // 1080, match 0 one of 1920 by 864.
    canvas.reference = Screen::Size() / (std::pow(scale.x, 1 - match) * std::pow(scale.y, match));
    canvas.FitToScreen();
}

}  // namespace

REGISTER(NFTCanvasScaler);

void NFTCanvasScaler::Set_Scale() {
    // Aspects from 1.6 to 1.7 inclusive take the even blend, whatever `canInverse` says.
    const bool wide = Screen::Aspect() >= kNarrowestWide;
    Match(*node->Get<ui::Canvas>(),
          wide && Screen::Aspect() <= kWidestBetween ? 0.5f : MatchFor(wide));
}

void NFTCanvasScaler::RescaleAllCavases() {
    for (const Ref<ui::Canvas>& canvas : FindAllByType<ui::Canvas>())
        Match(*canvas, MatchFor(Screen::Aspect() >= kNarrowestWide));
}

}  // namespace game
