#include "game/cards/kit_bags/slots/claim_error.h"

#include <string>

#include "game/home/popups/generic_popup.h"

namespace game {

void ShowClaimError(const APIResponse& reply, std::function<void()> onRefusal) {
    const std::string reason = reply.Error ? reply.Message() : "";
    log::Error("Kitbag Claim Error : {}", reason);
    GenericPopup::instance->ShowPopup(
        {.Header = "NOTICE",
         .Content = reason.empty() ? "SOMETHING WENT WRONG\nPLEASE TRY AGAIN LATER." : reason,
         .YesButtonString = "OK",
         .YesButtonCallback = reason.empty() ? nullptr : std::move(onRefusal)});
}

}  // namespace game
