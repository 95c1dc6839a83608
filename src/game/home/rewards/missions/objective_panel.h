#pragma once

#include "game/home/rewards/timed_list_panel.h"

namespace game {

class Objective;

/// Today's missions, and the time left to do them.
class ObjectivePanel : public TimedListPanel {
private:
    void RequestList(ReplyCallback callback) override;
    std::optional<DateTime> ShowList(const APIResponse& reply) override;

    Ref<Node> NoObjectivesPanel, objectiveParent, Timer;
    Ref<Objective> objective;

    REFLECT_DERIVED(ObjectivePanel, TimedListPanel, NoObjectivesPanel, objectiveParent, Timer,
                    objective);
};

}  // namespace game
