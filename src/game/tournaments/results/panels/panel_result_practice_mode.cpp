#include "game/tournaments/results/panels/panel_result_practice_mode.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/match/director/match_road.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/tournaments/results/next_match.h"

namespace game {

REGISTER(PanelResult_PracticeMode);

void PanelResult_PracticeMode::ShowDetails(const LevelOverData&) {
    const bool singlePlayer = MatchRoad::Current() != nullptr;
    for (const Ref<Node>& item : practiceOnly) item->SetActive(!singlePlayer);
    for (const Ref<Node>& item : singlePlayerOnly) item->SetActive(singlePlayer);
    if (title && singlePlayer) title->SetText("Match");
}

void PanelResult_PracticeMode::OnClick_FindAnotherMatch() {
    if (!next_match::Request(GameMode::PracticeMode)) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    next_match::LoadMatchmaking();
}

}  // namespace game
