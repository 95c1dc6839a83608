#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class BeginChallengeScreen;
class XMLGamePlayers;

/// The challenges of the single-player game ("SceneChallenges", from the home): the next one is
/// stated with its two teams of the challenge database, and its OK takes the player to the squads
/// and the match, with the challenge's teams, overs and difficulty.
class ChallengeStart : public Behaviour {
public:
    /// The runs that the challenge under way asks for; its number is "PREFS_CUR_CHALLENGE_ID".
    static constexpr auto kTargetKey = "PREFS_CUR_CHALLENGE_TARGET";

    /// States the challenge on the begin screen.
    void ShowBegin();
    void OnBack();

protected:
    void Start() override;
    /// Reads the challenge database and answers the begin screen's OK.
    void Prepare();
    /// What the begin screen's OK does.
    virtual void OnBegun();
    /// For the squad screen and the match that follow, and the challenge's end.
    void StoreMatchSettings() const;

    Ref<BeginChallengeScreen> begin;
    Ref<XMLGamePlayers> xmlGamePlayers;
    int challengeNumber = 1, target = 0, overs = 1, difficulty = 1;
    std::string playerTeamType = "ODI", playerTeamId, oppoTeamType = "ODI", oppoTeamId;

private:
    REFLECT(ChallengeStart, begin, xmlGamePlayers, challengeNumber, target, overs, difficulty,
            playerTeamType, playerTeamId, oppoTeamType, oppoTeamId, ShowBegin, OnBack);
};

}  // namespace game
