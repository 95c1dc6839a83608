#include "game/legacy/challenges/challenge_match_end.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/challenges/challenge_start.h"
#include "game/legacy/challenges/end_challenge_screen.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/match/director/match_manager.h"
#include "game/match/score/score_texts.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ChallengeMatchEnd);

using platform::Prefs;

bool ChallengeMatchEnd::Take(int made) {
    if (LegacyMatchRoad::Format() != GameData::kFormatChallenges) return false;
    const int target = Prefs::GetInt(ChallengeStart::kTargetKey);
    const int challenge = Prefs::GetInt(GameData::PREFS_CUR_CHALLENGE_ID, 1);
    log::Info("Challenge {} ended with {} runs of {}", challenge, made, target);
    end->RegisterCallback([self = Ref<ChallengeMatchEnd>(this)] {
        if (self) self->OnContinue();
    });
    end->SetMessage(IsMet(made) ? "SUCCESS" : kFailedText);
    // The score mode takes runs off for each wicket, so that the score is no count of runs: it
    // is called a score, and the runs made and what the wickets took are told beside it.
    const std::string cost = WicketsCost();
    runs->SetText(cost.empty() ? RunsLine(made, target)
                               : fmt::format("SCORE {}, {} NEEDED", made, target));
    if (costs) {
        costs->SetText(cost);
        costs->SetActive(!cost.empty());
    }
    // The difficulty multiplies the experience.
    end->SetChallengeRewards(challenge, made, GameData::StoredDifficulty());
    // Its top bar is the single-player game's, which names the player as its home does.
    LegacyMatchRoad::GiveNameBack();
    end->Show(true);
    return true;
}

std::string ChallengeMatchEnd::WicketsCost() {
    const Ref<MatchManager>& match = MatchManager::Instance;
    const std::optional<MatchStatistics> mine = match ? match->UserMatchStatistics() : std::nullopt;
    return mine ? score_texts::WicketsCost(*mine, match->scoreController->VEKWicket()) : "";
}

bool ChallengeMatchEnd::IsMet(int made) {
    return made >= Prefs::GetInt(ChallengeStart::kTargetKey);
}

std::string ChallengeMatchEnd::RunsLine(int made, int target) {
    return fmt::format("{} RUNS, {} NEEDED", made, target);
}

void ChallengeMatchEnd::LeaveRoad() {
    LegacyMatchRoad::End();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    if (DataBankManager::Instance()) DataBankManager::Instance()->SetGameMode(GameMode::None);
}

void ChallengeMatchEnd::OnContinue() {
    LeaveRoad();
    LegacySceneRouter::StartFormat(GameData::kFormatChallenges);
}

}  // namespace game
