/*
 * Declares a picker entry that holds its own copy of a player and lights up when given that
 * player's id.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/offline_modes/world_cup/cricket_team.h"
#include "game/prelude.h"

namespace game {

class WcPlayerCard;

/// One batsman in the picker.
class SingleBatsmanSelector : public Behaviour {
public:
    void SetUpTeam(const CricketTeam& country, const CricketPlayer& player);
    // Call it on each entry with the same id, so that the entry lit before goes dark.
    void HighlightIf(const std::string& orvaId) {
        selectedTeamImage->SetActive(batsman.orva_id == orvaId);
    }
    void OnSelectedWC();

private:
    Ref<Node> selectedTeamImage;
    Ref<WcPlayerCard> wcPlayerCard;
    CricketPlayer batsman;

    REFLECT(SingleBatsmanSelector, selectedTeamImage, wcPlayerCard, OnSelectedWC);
};

}  // namespace game
