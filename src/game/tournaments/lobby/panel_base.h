#pragma once

#include <variant>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/records/orva_user_data.h"
#include "game/tournaments/records/tournament.h"

namespace game {

/// A panel of the tournament scene.
class PanelBase : public Behaviour {
public:
    /// Nothing, the pot of the details panel, or the user's winnings.
    using Data = std::variant<std::monostate, Tournament, std::vector<SinglePotWin>>;

    /// Shows the panel.
    virtual void Enable(const Data& data) = 0;
    /// Plays its opening motion.
    virtual void OnPopupOpen() = 0;
    /// Unset when going back leaves the scene.
    Ref<PanelBase> BackPanel() const { return _backPanel; }

protected:
    OptionalRef<PanelBase> _backPanel;

    REFLECT(PanelBase, _backPanel);
};

}  // namespace game
