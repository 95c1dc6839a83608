/*
 * Turns on a career card's lock and writes its price and description.
 */
#include "game/legacy/career/select_career_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"

namespace game {

REGISTER(SelectCareerUI);

namespace {

// White leaves the image's own colours alone, and an alpha of 0.7 lets 30% of the card through.
constexpr Color kSeeThroughLock{1, 1, 1, 0.7f};

}  // namespace

void SelectCareerUI::SetLockDetails(int ID, int unlockPrice, const std::string& description,
                                    bool isOpacity) {
    lockObject->SetActive(true);
    careerID = ID;
    unlockCost->SetText(unlockPrice == 0 ? "Unlock" : std::to_string(unlockPrice));
    lockDescription->SetText(description);
    // Without the flag the colour stays as it is, not reset to opaque.
    if (isOpacity) lockObject->Get<ui::Image>()->SetColor(kSeeThroughLock);
}

}  // namespace game
