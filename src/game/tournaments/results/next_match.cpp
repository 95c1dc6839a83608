/*
 * Carries a player from a finished match towards the next one. The mode is stored and the network
 * checked first, and the result tells the caller whether to go on. The team check then makes two
 * server requests in turn, the second only if the first is accepted, and gives the pot to a
 * callback. Loading the scene is a separate step, so a caller can store the pot before it.
 */
#include "game/tournaments/results/next_match.h"

#include "engine/core/clock.h"
#include "engine/core/json_records.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game::next_match {

// The mode is stored before the network check, so it stays changed even when this returns false.
bool Request(GameMode mode) {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::result_next_match);
    DataBankManager::Instance()->SetGameMode(mode);
    return menu::IsOnline();
}

Routine CheckTeam(std::function<void(bool)> hold,
                  std::function<void(const std::optional<Tournament>&)> play) {
    const std::string potId = DataBankManager::Instance()->Pot()._id;
    hold(true);
    Pending<std::optional<APIResponse>> verdict;
    ServerManager::Instance->CheckMyTeam(potId, verdict);
    const std::optional<APIResponse> reply = co_await verdict;
    // A refusal releases the hold and ends here, so `play` does not run.
    if (!reply || reply->Error) {
        hold(false);
        co_return menu::ShowNotice(
            reply ? reply->Reason() : "This tournament is no longer available.", "PLEASE NOTE");
    }
    // An answer that can't be read stores default shots data, so the pointer is still set.
    DataBankManager::Instance()->availableShotsData = std::make_shared<AvailableShotsData>(
        json::TryRead<AvailableShotsData>(reply->ResponseData, json::Reading::Lenient)
            .value_or(AvailableShotsData()));

    Pending<std::optional<Tournament>> refreshed;
    ServerManager::Instance->GetTournament(potId, refreshed);
    const std::optional<Tournament> pot = co_await refreshed;
    hold(false);
    play(pot);
}

void LoadMatchmaking() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    scenes::Load(scene_names::kMatchmaking);
}

}  // namespace game::next_match
