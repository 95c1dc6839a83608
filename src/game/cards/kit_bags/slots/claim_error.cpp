#include "game/cards/kit_bags/slots/claim_error.h"

#include <string>

#include "engine/core/log.h"
#include "game/home/navigation/menu_actions.h"

namespace game {

void ShowClaimError(const APIResponse& reply, std::function<void()> onRefusal) {
    const std::string reason = reply.Error ? reply.Message() : "";
    log::Error("Kitbag Claim Error : {}", reason);
    if (reason.empty()) return menu::ShowFailure(reason);
    menu::ShowNotice(reason, "NOTICE", std::move(onRefusal));
}

}  // namespace game
