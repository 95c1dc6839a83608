/*
 * Runs a star-rating popup. Opening it clears the count, a press on a star stores a new count and
 * redraws, and the rate button closes the popup and opens an address chosen by that count.
 * SetStars only draws, so callers set rateStarCount beside it.
 */
#include "game/legacy/share/rate_us_script.h"

#include "engine/render/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/sfx_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/settings.h"

namespace game {

REGISTER(RateUsScript);

void RateUsScript::ShowRatePopUp() {
    SFXManager::Click();
    node->SetActive(true);
    rateStarCount = 0;
    SetStars(0);
}

void RateUsScript::SetStars(int count) {
    for (size_t i = 0; i < starButtons.size(); ++i) {
        starButtons[i]->SetSprite(static_cast<int>(i) < count ? starGlow : starDull);
    }
    // The label changes between 3 and 4 stars, the same split by which OnRateButtonClick picks the
    // address, so the two must change together.
    rateButtonText->SetText(count == 0 ? "Select Stars" : count <= 3 ? "Feedback" : "Rate");
    canvasGroup->SetAlpha(count == 0 ? 0.5f : 1);
    canvasGroup->SetInteractable(count != 0);
}

void RateUsScript::OnStarButtonClick(int count) {
    SFXManager::Click();
    rateStarCount = count;
    SetStars(count);
}

void RateUsScript::OnCloseButtonClick() {
    SFXManager::Click();
    node->SetActive(false);
}

void RateUsScript::OnRateButtonClick() {
    // Zero means that no star is chosen yet: the popup stays open.
    if (rateStarCount == 0) return;
    const protocol::Settings& settings = protocol::Settings::Current();
    SFXManager::Click();
    node->SetActive(false);
    // With no browser, the notice gives the address in its place.
    DataBankManager::OpenInBrowser(rateStarCount >= 4 ? settings.siteUrl
                                                      : "mailto:" + settings.supportMail);
}

}  // namespace game
