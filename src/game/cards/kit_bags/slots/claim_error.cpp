#include "game/cards/kit_bags/slots/claim_error.h"

#include <string>

#include "engine/core/log.h"
#include "game/home/navigation/menu_actions.h"

namespace game {

void ShowClaimError(const APIResponse& reply, std::function<void()> onRefusal) {
    const std::string reason = reply.Error && reply.FromServer ? reply.Message() : "";
    // A refusal with a reason, such as too few gems, is told to the player and is no fault.
    if (reason.empty()) {
        log::Error("Kitbag Claim Error : {}", reply.ResponseMessage);
        return menu::ShowFailure(reply);
    }
    log::Info("Kitbag Claim refused: {}", reason);
    menu::ShowNotice(reason, "NOTICE", std::move(onRefusal));
}

}  // namespace game
