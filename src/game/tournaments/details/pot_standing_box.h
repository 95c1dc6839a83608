#pragma once

#include "engine/scene/behaviour.h"
#include "game/session/records/leaderboard_replies.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

struct Tournament;

/// Cut, not rounded, after two decimals: 2 of 3 is "66.66". "0" without matches.
std::string WinPercentageText(int wins, int matches);

/// The user's own figures in one pot.
class PotStandingBox : public Behaviour {
public:
    /// Without statistics, the figures of a user who has not played.
    void Show(const Tournament& pot, const std::optional<TournamentUserStats>& stats);

private:
    Ref<ui::Label> matchesText, winsText, percentageText, mmrText, rankText, pointsText;
    /// These are shown and hidden with their parents.
    Ref<ui::Label> coinsText, bestOfText, matchesLeftText;
    Ref<ui::Image> coinImage;
    Ref<Node> prizePoolButton, normalisationNote;

    REFLECT(PotStandingBox, matchesText, winsText, percentageText, mmrText, rankText, pointsText,
            coinsText, bestOfText, matchesLeftText, coinImage, prizePoolButton, normalisationNote);
};

}  // namespace game
