#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/foundation/config/scene_names.h"
#include "game/prelude.h"

namespace game {

struct Tournament;

/// Receives a shared room link and leads the player to that room. One link is taken up a run.
class DynamicLinkInitializer : public Behaviour {
public:
    static inline Ref<DynamicLinkInitializer> Instance;

    /// A link is pending and may be followed.
    bool isDynamicLinkEnabled = false;

    /// The link's target; DynamicLinkCreator::ReadRoomLink reads it.
    std::string receivedDlLink;

    /// Fetches the link's tournament and loads the 1-vs-1 lobby as a joiner. `onNoRoom` runs
    /// instead if the link is malformed, of another type, or names no tournament.
    void ParseDynamicLink(std::function<void()> onNoRoom = {});

    /// Forgets the pending link.
    void Reset();

    /// Takes up the stored link as if it had just arrived.
    void HardCoreDynamicLinkPressInApp();

private:
    void Awake() override;
    void OnLinkReceived(const std::string& link);
    bool InLinkScene() const;
    void JoinRoom(Tournament tournament, const std::string& roomCode);

    /// The scenes in which a link is followed at once.
    std::vector<std::string> DynamicLinkEnabledSceneName{scene_names::kHome};

    REFLECT(DynamicLinkInitializer, DynamicLinkEnabledSceneName, HardCoreDynamicLinkPressInApp);
};

}  // namespace game
