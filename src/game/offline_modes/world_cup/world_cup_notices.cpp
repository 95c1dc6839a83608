/*
 * Puts the World Cup's messages, questions and fee payments on screen through the shared popup,
 * notice and busy indicator. Ask and PayFee deliver their outcome through callbacks, so work that
 * depends on the answer belongs in onAccept or onPaid, not after the call.
 */
#include "game/offline_modes/world_cup/world_cup_notices.h"

#include "game/home/navigation/menu_actions.h"
#include "game/home/popups/generic_popup.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game::world_cup {

void ShowWarning(std::string content, bool closeButton) {
    GenericPopup::instance->ShowPopup({.Header = "WARNING",
                                       .Content = std::move(content),
                                       .YesButtonString = "OK",
                                       .ShowCloseButton = closeButton});
}

void ShowReplyError(std::string header, const APIResponse& reply) {
    menu::ShowNotice(reply.Reason(), std::move(header));
}

void Ask(std::string header, std::string content, std::string decline, std::string accept,
         std::function<void()> onAccept) {
    const auto playClose = [] { ORVA_SoundManager::Play_PopupClose(); };
    // The popup's "Yes" slot is its first button, so the declining text goes there and onAccept
    // hangs on "No". Swapping the two callbacks would make a refusal carry out the action.
    GenericPopup::instance->ShowPopup({.Header = std::move(header),
                                       .Content = std::move(content),
                                       .YesButtonString = std::move(decline),
                                       .NoButtonString = std::move(accept),
                                       .YesButtonCallback = playClose,
                                       .NoButtonCallback = [=] {
                                           playClose();
                                           onAccept();
                                       }});
}

void PayFee(WorldCupDeductType fee, ReplyCallback onPaid) {
    const TournamentController& cup = *TournamentController::Instance;
    // A difficulty must already be set, as value() has no fallback for an empty one.
    const WorldCupDifficultyDetails& league = cup.worldCupDifficultyDetails.value();
    // Fixed before the request, so the reply deducts the price in force when the fee was asked
    // for. Other kinds of fee count as 0 and leave the local gems alone.
    const int gems = fee == WorldCupDeductType::Simulate  ? league.simFee
                     : fee == WorldCupDeductType::Rematch ? league.restartFee
                                                          : 0;
    menu::ShowBusy(true);
    ServerManager::Instance->WorldCupDeductFees(
        fee, league._id, cup.tournamentId, [=](const APIResponse& reply) {
            menu::ShowBusy(false);
            if (reply.Error) return ShowReplyError("NOTICE", reply);
            // UpdateGems is given the new total, not the difference: 50 gems and a fee of 20 pass
            // 30. The balance is read when the reply arrives, so changes made during the wait are
            // kept.
            if (gems > 0)
                DataBankManager::Instance()->UpdateGems(
                    DataBankManager::Instance()->User().nonVrdWallet.gems - gems);
            onPaid(reply);
        });
}

}  // namespace game::world_cup
