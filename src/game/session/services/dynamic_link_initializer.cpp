/*
 * Leads from a received link to the lobby of its room. Once the dependency check reports the
 * services as available, it listens for links; one that comes in the sign-in scene is only stored
 * and flagged, while one in a link scene is followed at once. Following it means reading the
 * target, fetching the tournament, and storing that as the session tournament before the lobby
 * loads.
 */
#include "game/session/services/dynamic_link_initializer.h"

#include "engine/scene/objects.h"
#include "game/foundation/config/scene_names.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/dynamic_link_creator.h"
#include "game/session/services/platform_service_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/app_services.h"
#include "platform/services.h"

namespace game {

REGISTER(DynamicLinkInitializer);

void DynamicLinkInitializer::Awake() {
    // An object that does not become the instance must not subscribe, or one link could be handled
    // twice.
    if (!BecomePersistentInstance(Instance, this)) return;
    PlatformServiceManager::OnCheckDendenciesComplete.Add(this, [this](int status) {
        if (status != platform::AppServices::kAvailable) return;
        platform::Services::App().linkReceived.Add(this, &DynamicLinkInitializer::OnLinkReceived);
    });
}

void DynamicLinkInitializer::OnLinkReceived(const std::string& link) {
    receivedDlLink = link;
    // The link that started the game comes before the login, whose chain follows it.
    const bool beforeLogin = scenes::Current() == scene_names::kAuthentication;
    // In any other scene the link is stored but not flagged, and the listener stays, so a later
    // link can still be taken up.
    if (!beforeLogin && !InLinkScene()) return;
    isDynamicLinkEnabled = true;
    if (!beforeLogin) ParseDynamicLink();
    platform::Services::App().linkReceived.Remove(this);
}

bool DynamicLinkInitializer::InLinkScene() const {
    return std::ranges::count(DynamicLinkEnabledSceneName, scenes::Current()) > 0;
}

void DynamicLinkInitializer::HardCoreDynamicLinkPressInApp() {
    if (!InLinkScene()) return;
    isDynamicLinkEnabled = true;
    ParseDynamicLink();
}

void DynamicLinkInitializer::ParseDynamicLink(std::function<void()> onNoRoom) {
    if (!onNoRoom) onNoRoom = [] {};
    const auto link = DynamicLinkCreator::ReadRoomLink(receivedDlLink);
    if (!link) return onNoRoom();
    // The answer may come after this call has returned, so the lambda holds copies of the link and
    // the callback.
    ServerManager::Instance->GetTournament(
        link->tournamentId,
        WhileAlive(this, [=, this](const std::optional<Tournament>& tournament) {
            tournament ? JoinRoom(*tournament, link->roomCode) : onNoRoom();
        }));
}

void DynamicLinkInitializer::JoinRoom(Tournament tournament, const std::string& roomCode) {
    // The tournament is this method's own copy; the code must be in it before it is saved, since
    // the save takes the whole record.
    tournament.room_code = roomCode;
    DataBankManager::Instance()->EncryptSessionTournamentData(tournament);
    DataBankManager::oneVsOneConnectionType = DataBankManager::OneVsOneConnectionType::Join;
    StartRoutine(ServerManager::LoadSceneAsync(scene_names::kOneVsOne, true));
}

void DynamicLinkInitializer::Reset() {
    isDynamicLinkEnabled = false;
    receivedDlLink.clear();
}

}  // namespace game
