#include "game/tournaments/leaderboards/leader_board_player_details.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

// Inline pictures.
constexpr int kToken = 0, kCoin = 2, kGem = 3, kPoints = 4;

}  // namespace

Asset<Sprite> BoardAvatar(const std::string& index) {
    const auto& avatars = PlayerInfoAccessTable::Instance()->AvatarSprites;
    const auto found = avatars.find(index);
    return found != avatars.end() ? found->second : PlayerInfoAccessTable::Avatar(1);
}

int TeamStrength(const std::vector<SaveCardData>& team) {
    int strength = 0;
    for (const SaveCardData& card : team)
        strength += card.cardProperties.currentLevel * card.category;
    return strength;
}

PlayerLeaderboardDetails PlayerLeaderboardDetails::Of(const LeaderboardPlayerInfo& row, int rank) {
    return {.Spr_Profile = BoardAvatar(row.user_id.selectedAvatarProfilePic),
            .Name = row.user_id.nickName,
            .TeamStrength = std::to_string(game::TeamStrength(row.user_id.vrd_myTeamData)),
            .TotalPoints = row.points,
            .shouldHighlight = row.user_id._id == DataBankManager::Instance()->GetMyUserId(),
            .coins = row.coins,
            .rank = rank};
}

REGISTER(LeaderBoardPlayerDetails);

void LeaderBoardPlayerDetails::AssignPlayerData(const PlayerLeaderboardDetails& details,
                                                bool isMegaTournament) {
    Show(details, kPoints, kToken, {});
    txt_Coins->SetActive(!isMegaTournament);
}

void LeaderBoardPlayerDetails::AssignNvrdPlayerData(const PlayerLeaderboardDetails& details) {
    const bool onPodium = details.rank >= 1 && details.rank <= std::ssize(img_TopThreeImg);
    Show(details, kCoin, kGem, onPodium ? img_TopThreeImg[details.rank - 1] : Asset<Sprite>());
    txt_TeamStrength->SetActive(false);
}

void LeaderBoardPlayerDetails::Show(const PlayerLeaderboardDetails& details, int pointsIcon,
                                    int coinsIcon, const Asset<Sprite>& background) {
    SetActive(true);
    txt_rank->SetText(details.rank > 0 ? std::to_string(details.rank) : "");
    img_PlayerProfile->SetSprite(details.Spr_Profile);
    txt_PlayerName->SetText(text::Upper(details.Name));
    txt_TeamStrength->SetText(details.TeamStrength);
    txt_PlayerExp->SetText(fmt::format("<sprite={}> {}", pointsIcon, details.TotalPoints));
    txt_Coins->SetText(fmt::format("<sprite={}> {}", coinsIcon, details.coins));

    img_BG->SetSprite(details.shouldHighlight ? UserBg : background);
    img_BG->SetActive(details.shouldHighlight || background);
    for (const auto& label : {txt_rank, txt_PlayerName, txt_TeamStrength, txt_PlayerExp, txt_Coins})
        label->SetColor(details.shouldHighlight ? kBlack : kWhite);
}

}  // namespace game
