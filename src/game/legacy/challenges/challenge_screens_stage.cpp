#include "game/legacy/challenges/challenge_screens_stage.h"

#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/challenges/begin_challenge_screen.h"
#include "game/legacy/challenges/end_challenge_screen.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ChallengeScreensStage);

void ChallengeScreensStage::Start() {
    // The challenges' own database.
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatChallenges);
    xmlGamePlayers->GetTeamsList();
    const Ref<ChallengeScreensStage> self = this;
    begin->RegisterCallback([self] {
        if (self) self->ShowStage();
    });
    end->RegisterCallback([self] {
        if (self) self->ShowStage();
    });
}

void ChallengeScreensStage::ShowBegin() {
    stage->SetActive(false);
    const std::string player = xmlGamePlayers->GetTeamNameFromId(playerTeamType, playerTeamId);
    const std::string opponent = xmlGamePlayers->GetTeamNameFromId(oppoTeamType, oppoTeamId);
    begin->SetText(
        fmt::format("{} need {} runs from {} overs against {}.", player, target, overs, opponent),
        fmt::format("SCORE {} IN {} OVERS", target, overs), challengeNumber, playerTeamType,
        playerTeamId, oppoTeamType, oppoTeamId);
    begin->Show(true);
}

void ChallengeScreensStage::ShowEnd(bool success) {
    stage->SetActive(false);
    end->SetMessage(success ? "SUCCESS" : "FAILED");
    end->SetChallengeRewards(challengeNumber, success ? runsWon : runsLost, difficulty);
    end->Show(true);
}

}  // namespace game
