/*
 * Requests the day's missions and turns the reply into one card for each, switching between the
 * list's timer and a notice for an empty list.
 */
#include "game/home/rewards/missions/objective_panel.h"

#include "engine/ui/label.h"
#include "game/foundation/util/rebuild_rows.h"
#include "game/home/rewards/missions/objective.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"

namespace game {

REGISTER(ObjectivePanel);

void ObjectivePanel::RequestList(ReplyCallback callback) {
    ServerManager::Instance->GetDailyObjectives(std::move(callback));
}

// Returns when the list expires. An unreadable reply returns nothing and leaves the cards as they
// were; an empty list also returns nothing, but clears the cards and shows the notice.
std::optional<DateTime> ObjectivePanel::ShowList(const APIResponse& reply) {
    const auto list = operations::Read<ObjectiveResponseData>(reply);
    if (!list) return std::nullopt;
    const std::vector<ObjectiveData>& missions = list->responseData;
    const auto cards = RebuildRows(objectiveParent, objective, missions.size());
    for (size_t i = 0; i < missions.size(); ++i) cards[i]->SetObjectiveUI(missions[i]);
    NoObjectivesPanel->SetActive(missions.empty());
    Timer->SetActive(!missions.empty());
    return missions.empty() ? std::nullopt : DateTime::Parse(list->expiresAt);
}

}  // namespace game
