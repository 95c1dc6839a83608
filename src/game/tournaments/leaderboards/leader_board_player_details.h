#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/session/records/leaderboard_replies.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The avatar that a leaderboard names, or a stand-in.
Asset<Sprite> BoardAvatar(const std::string& index);
/// Each card's level times its category.
int TeamStrength(const std::vector<SaveCardData>& team);

/// What a row of a leaderboard shows.
struct PlayerLeaderboardDetails {
    Asset<Sprite> Spr_Profile;
    std::string Name, TeamStrength, TotalPoints;
    bool shouldHighlight = false;
    std::string coins;
    /// 0 for a user without one.
    int rank = 0;

    /// Highlighted if it is the user's own.
    static PlayerLeaderboardDetails Of(const LeaderboardPlayerInfo& row, int rank);
};

/// A row of either side's full leaderboard.
class LeaderBoardPlayerDetails : public Behaviour {
public:
    void AssignPlayerData(const PlayerLeaderboardDetails& details, bool isMegaTournament);
    void AssignNvrdPlayerData(const PlayerLeaderboardDetails& details);

private:
    void Show(const PlayerLeaderboardDetails& details, int pointsIcon, int coinsIcon,
              const Asset<Sprite>& background);

    Ref<ui::Image> img_BG, img_PlayerProfile;
    Asset<Sprite> UserBg;
    /// The backgrounds of the first three ranks.
    std::vector<Asset<Sprite>> img_TopThreeImg;
    Ref<ui::Label> txt_rank, txt_PlayerName, txt_TeamStrength, txt_PlayerExp, txt_Coins;

    REFLECT(LeaderBoardPlayerDetails, img_BG, img_PlayerProfile, UserBg, img_TopThreeImg, txt_rank,
            txt_PlayerName, txt_TeamStrength, txt_PlayerExp, txt_Coins);
};

}  // namespace game
