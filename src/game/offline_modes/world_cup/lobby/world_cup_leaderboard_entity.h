/*
 * Declares a leaderboard row that its owner hides with Reset and fills again with Initialize.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

struct LeaderboardPlayerInfo;

class WorldCupLeaderboardEntity : public Behaviour {
public:
    /// Fills and shows the row.
    void Initialize(int rank, const LeaderboardPlayerInfo& player, bool highlighted);
    // Only hides the row; its old texts stay until the next Initialize.
    void Reset() { SetActive(false); }

private:
    Ref<Node> highlight;
    Ref<ui::Label> rankText, playerNameText, playerLbPtsText, coinsText;
    Ref<ui::Image> playerProfileImage;

    REFLECT(WorldCupLeaderboardEntity, highlight, rankText, playerNameText, playerLbPtsText,
            coinsText, playerProfileImage);
};

}  // namespace game
