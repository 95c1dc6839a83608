#pragma once

namespace game {

/// The story that the bot's innings is to tell.
enum class AI_DIFFICULTY {
    AI_Lose,
    AI_Competitive_Lose,
    AI_Win,
    AI_Competitive_Win,
    AI_Random,
    AI_SlowStart_Win,
    AI_AggressiveStart_Win,
    AI_SlowStart_Lose,
    AI_AggressiveStart_Lose,
    AI_SupriseLose,
};

enum class PLAYER_CATEGORY { Amature, Beginer, Pro, Legend, Ultimate };

}  // namespace game
