#include "game/tournaments/featured/mainscreen_tournament_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/featured/practice_mode_team_manager.h"
#include "game/tournaments/pot_pictures.h"

namespace game {

REGISTER(Mainscreen_TournamentController);

void Mainscreen_TournamentController::Start() {
    ServerManager::Instance->GetHomeScreenData(
        WhileAlive(this, &Mainscreen_TournamentController::OnHomeData));
    const auto pictures = SpriteDownloadManager::Instance;
    bgParticleEffect->SetActive(pictures && pictures->DynamicImageData &&
                                pictures->DynamicImageData->showHomeSceneParticleEffect);
    DataBankManager::Instance()->ResetSessionTournamentData();
}

void Mainscreen_TournamentController::OnHomeData(const std::optional<HomeScreenData>& data) {
    menu::ShowBusy(false);
    if (!data) return;
    m_HomeScreenData = *data;
    Set_TournamentStatus(data->vrdPotDetail);
    DataBankManager::Instance()->UpdateGems(data->nonVrdWallet.gems);
    DataBankManager::Instance()->UpdateVekCoins(data->nonVrdWallet.coins);
}

void Mainscreen_TournamentController::Set_TournamentStatus(const Tournament& pot) {
    countdown.Stop();
    if (pot.is_ongoing == 1) {
        txt_TitleOfTournamentButton->SetText("ONGOING TOURNAMENT");
        txt_timeRemaining->SetText("ENDS IN " + pot.TimeLeftText());
    } else if (pot.is_upcoming == 1) {
        txt_TitleOfTournamentButton->SetText("UPCOMING TOURNAMENT");
        txt_timeRemaining->SetText(pot.IsTournamentStarted() ? "STARTED"
                                                             : "STARTS IN " + pot.StartTimeText());
    } else {
        TournamentImage->SetActive(false);
        txt_timeRemaining->SetText("");
        return txt_TitleOfTournamentButton->SetText("NO TOURNAMENT");
    }
    countdown = StartRoutine(CountDown(pot));
    ShowPotPicture(pot, TournamentImage,
                   [image = TournamentImage] { tween::Fade(image, 1, 0.5f); });
}

Routine Mainscreen_TournamentController::CountDown(Tournament pot) {
    for (;;) {
        co_await RealSeconds(1);
        if (pot.IsTournamentEnded()) co_return txt_timeRemaining->SetText("TOURNAMENT COMPLETED");
        if (pot.is_ongoing == 1) {
            txt_timeRemaining->SetText("ENDS IN " + pot.TimeLeftText());
        } else if (pot.IsTournamentStarted()) {
            co_return txt_timeRemaining->SetText("TOURNAMENT STARTED");
        } else {
            txt_timeRemaining->SetText("STARTS IN " + pot.StartTimeText());
        }
    }
}

void Mainscreen_TournamentController::Set_PracticeMode_Torunament() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_Practice);
    const std::string& potId = m_HomeScreenData.nonVrdPotDetail._id;
    if (potId.empty()) return Show_NoPracticeMatchFound();
    menu::ShowBusy(true);
    ServerManager::Instance->GetTournament(
        potId, WhileAlive(this, &Mainscreen_TournamentController::OnPracticePot));
}

void Mainscreen_TournamentController::OnPracticePot(std::optional<Tournament> pot) {
    menu::ShowBusy(false);
    if (!pot || pot->_id.empty()) return Show_NoPracticeMatchFound();
    mpractModeTeamManager->TakePracticePot(*pot);
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_play_now, {{"game_mode", "practice"}});
    menu::LeaveFor(scene_names::kMatchmaking, true);
}

void Mainscreen_TournamentController::Show_NoPracticeMatchFound() {
    ORVA_SoundManager::Play_Foul();
    menu::ShowNotice("THE TRAINING MODE IS NOT AVAILABLE AT THE MOMENT. PLEASE VISIT LATER.",
                     "NOTICE", [] {
                         ORVA_SoundManager::Play_PopupClose();
                         menu::ShowBusy(false);
                     });
}

}  // namespace game
