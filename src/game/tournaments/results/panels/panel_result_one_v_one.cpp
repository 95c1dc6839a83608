/*
 * Shows the prize of a 1-vs-1 match and the ways on that its room type allows. Status messages and
 * the rematch countdown arrive later through their own methods, and change only the controls they
 * concern. A search for a new opponent goes through the base class's team check.
 */
#include "game/tournaments/results/panels/panel_result_one_v_one.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/util/string_utils.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/prizes/prize_lines.h"
#include "game/tournaments/results/next_match.h"

namespace game {

REGISTER(PanelResult_OneVOne);

void PanelResult_OneVOne::ShowDetails(const LevelOverData& data) {
    // The prize comes in dollars, and is paid in the tokens that the lobby showed.
    txt_WinningAmount->SetText(PointsText(data.OneVOne_winning_amount));
    const RoomType room = DataBankManager::Instance()->Pot().GetOneVsOneRoomType();
    btn_Rematch->SetActive(false);
    // A public room offers another opponent and a private one shows the status line; a room of
    // neither type shows neither.
    btn_FindAnotherMatch->SetActive(room == RoomType::Public);
    txt_Status->SetActive(room == RoomType::Private);
}

void PanelResult_OneVOne::Set_RequestingUI() {
    btn_Rematch->SetInteractable(false);
}

void PanelResult_OneVOne::Show_Message(const std::string& message) {
    txt_Status->SetText(message);
}

void PanelResult_OneVOne::Start_WaitingAnimation() {
    btn_Home->SetInteractable(false);
    txt_currentTimerCount->SetActive(true);
    // The number and the circle both run for `maxWaitTimer`, and the linear ease keeps the circle
    // level with the count: at 5 seconds, each second takes a fifth of it.
    StringUtils::CountToValue(txt_currentTimerCount, maxWaitTimer, 0, maxWaitTimer);
    tween::Fill(img_TimerCount_loadingCircle, 0, maxWaitTimer).Ease(Ease::Linear);
}

void PanelResult_OneVOne::OnClick_FindNewMatch() {
    if (!next_match::Request(GameMode::OneVsOne)) return;
    FindNewMatch(btn_FindAnotherMatch, [](const Tournament& pot) {
        DataBankManager::Instance()->EncryptSessionTournamentData(pot._id);
    });
}

}  // namespace game
