#pragma once

#include <optional>
#include <vector>

#include "game/batting/outcome/player_output_matrix.h"

namespace game {

/// A bot's innings, drawn ball by ball from weighted tables.
class BotInnings {
public:
    enum class IsDifficulty { Easy, Medium, Hard };

    struct Delivery {
        IsDifficulty difficulty{};
        int batsmanGrade = 0;
        /// From 1.
        int number = 0;
        int ballsRemaining = 0;
        /// A newcomer meets a gentler bot.
        bool isTraining = false;
        /// One of the user's fielding cards takes it, whatever is drawn.
        bool isPremiumCatch = false;
    };
    struct Outcome {
        int runs = 0;
        bool isWicket = false, usedPowerUp = false;
    };

    int batOutValue = 0, noOf2xAvailable = 0;
    BoundaryCapping fourCaps, sixCaps;
    int fourCount = 0, sixCount = 0, x2Count = 0, wicketCount = 0;
    int maxWicketCount = 0, maxFourCount = 0, maxSixCount = 0;

    Outcome Play(const Delivery& delivery);

private:
    bool IsPlannedSix(int ballNumber);
    int DrawRuns(const Delivery& delivery) const;
    bool UsePowerUp(int ballsLeft);

    /// A hard bot hits its sixes on these balls, drawn at its first.
    std::optional<std::vector<int>> ballToHittedSix;
};

}  // namespace game
