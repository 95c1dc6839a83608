#pragma once

#include "engine/scene/behaviour.h"
#include "game/tournaments/records/tournament.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// One line of the prize pool.
class PrizePoolLeaderboardEntity : public Behaviour {
public:
    void Set_Status(std::string rank, std::string price);

private:
    Ref<ui::Label> txt_Rank, txt_Price;

    REFLECT(PrizePoolLeaderboardEntity, txt_Rank, txt_Price);
};

/// What a paid pot costs and what each rank wins.
class PrizePoolPopup : public Behaviour {
public:
    void Setup_Popup(const Tournament& tournament);
    void Onclick_Close();

private:
    Ref<PrizePoolLeaderboardEntity> sample_PrizepoolRank;
    Ref<Node> rt_ContantParent, go_EntryButton, go_Register, go_Loadingcircel;
    Ref<ui::Image> img_Logo;
    Ref<ui::Label> txt_TournamentTitle, txt_EntryFee, txt_TotalWinnings;

    REFLECT(PrizePoolPopup, sample_PrizepoolRank, rt_ContantParent, go_EntryButton, go_Register,
            go_Loadingcircel, img_Logo, txt_TournamentTitle, txt_EntryFee, txt_TotalWinnings,
            Onclick_Close);
};

}  // namespace game
