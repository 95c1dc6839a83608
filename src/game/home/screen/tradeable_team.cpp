#include "game/home/screen/tradeable_team.h"

#include <algorithm>

#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

bool TradeableTeam::Qualifies(std::span<const SaveCardData> team) {
    const auto isFilled = [](const SaveCardData& place) { return !place.orva_id.empty(); };
    return !team.empty() && isFilled(team.front()) &&
           std::ranges::any_of(team.subspan(1), isFilled);
}

bool TradeableTeam::Check(std::string refusal, std::function<void()> visitMarketplace,
                          bool showCloseButton) {
    if (Qualifies(DataBankManager::Instance()->GetMyVRDTeam())) return true;
    GenericPopup::instance->ShowPopup({.Header = "NOTICE",
                                       .Content = std::move(refusal),
                                       .YesButtonString = "VISIT MARKETPLACE",
                                       .YesButtonCallback = std::move(visitMarketplace),
                                       .ShowCloseButton = showCloseButton});
    ORVA_SoundManager::Play_Foul();
    return false;
}

}  // namespace game
