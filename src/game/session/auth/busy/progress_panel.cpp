/*
 * Passes the progress it is given straight to a slider, while a routine started on each enable
 * shows three texts in turn, without end and regardless of that progress.
 */
#include "game/session/auth/busy/progress_panel.h"

#include <array>

#include "engine/ui/slider.h"

namespace game {
namespace {

constexpr float kSecondsForEachText = 1.5f;

}  // namespace

REGISTER(ProgressPanel);

void ProgressPanel::LoadingProgress(float progress) {
    _loadingSlider->SetValue(progress);
}

Routine ProgressPanel::LoadProgressBar() {
    const std::array texts{_loadingText1, _loadingText2, _loadingText3};
    for (size_t shown = 0;; shown = (shown + 1) % texts.size()) {
        // Switches the previous text off in the same pass: shown runs 0, 1, 2, 0.
        for (const Ref<Node>& line : texts) line->SetActive(line == texts[shown]);
        co_await RealSeconds(kSecondsForEachText);
    }
}

}  // namespace game
