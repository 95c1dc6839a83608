/*
 * Decides whether a team may play with tradeable cards and, if not, tells the player what is
 * missing and offers a way to get it.
 */
#include "game/home/screen/tradeable_team.h"

#include <algorithm>

#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

bool TradeableTeam::Qualifies(std::span<const SaveCardData> team) {
    const auto isFilled = [](const SaveCardData& place) { return !place.orva_id.empty(); };
    // An empty team must be ruled out before front() and subspan(1) are used. A team of one gives
    // an empty rest, so it fails even with its first place filled; places 0 and 4 filled are
    // enough.
    return !team.empty() && isFilled(team.front()) &&
           std::ranges::any_of(team.subspan(1), isFilled);
}

// Returns at once with the answer; the popup's button acts later, through the callback moved into
// it.
bool TradeableTeam::Check(std::string refusal, std::string need,
                          std::function<void()> visitMarketplace, bool showCloseButton) {
    if (Qualifies(DataBankManager::Instance()->GetMyVRDTeam())) return true;
    // A button to a marketplace that is not there would only say so on the next popup.
    const bool hasMarketplace = DataBankManager::HasMarketplace();
    GenericPopup::instance->ShowPopup(
        {.Header = "NOTICE",
         .Content = hasMarketplace ? std::move(refusal)
                                   : need + "\n" + DataBankManager::NoMarketplaceText(),
         .YesButtonString = hasMarketplace ? "VISIT MARKETPLACE" : "OK",
         .YesButtonCallback = hasMarketplace ? std::move(visitMarketplace) : nullptr,
         .ShowCloseButton = showCloseButton});
    ORVA_SoundManager::Play_Foul();
    return false;
}

}  // namespace game
