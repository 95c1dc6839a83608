#pragma once

#include "engine/scene/behaviour.h"
#include "game/session/records/leaderboard_replies.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

struct Tournament;

/// A row of the leaderboard on a pot's own page.
class PlayerInfoBox : public Behaviour {
public:
    void Enable(const LeaderboardPlayerInfo& row, int rank, bool highlight, const Tournament& pot);
    /// The rank is withheld between the pot's end and its final results.
    void ShowRank(const Tournament& pot);

private:
    /// The badges of the first three ranks.
    std::vector<Ref<Node>> rankBadges;
    Ref<ui::Label> _rankText, _playerNameText, _pointsText, _coinsText;
    Ref<ui::Image> _profileImage, _highlightImage, _coinImage;
    int _rank = 0;

    REFLECT(PlayerInfoBox, rankBadges, _rankText, _playerNameText, _pointsText, _coinsText,
            _profileImage, _highlightImage, _coinImage);
};

}  // namespace game
