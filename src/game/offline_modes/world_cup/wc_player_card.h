#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

struct CricketPlayer;
struct CricketTeam;

/// The card of a World Cup player, in the squad and in the batsman picker.
class WcPlayerCard : public Behaviour {
public:
    void UpdatePlayerDetails(const CricketTeam& country, const CricketPlayer& player);

private:
    Ref<ui::Image> cardBg, playerImg, roleIcon, flag;
    Ref<ui::Label> playerName, playerangle, bowlingTYpe;
    Asset<Sprite> batsmanIcon, bowlerIcon;

    REFLECT(WcPlayerCard, cardBg, playerImg, roleIcon, flag, playerName, playerangle, bowlingTYpe,
            batsmanIcon, bowlerIcon);
};

}  // namespace game
