/*
 * Adapts one panel to two kinds of match, practice and single-player, told apart by whether a
 * match road is current. Each showing switches the parts and captions that belong to the kind. For
 * single-player it then replaces the base class's runs and wickets with the match's own
 * statistics. The next match is loaded directly, without the server's team check.
 */
#include "game/tournaments/results/panels/panel_result_practice_mode.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/match/score/score_texts.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/tournaments/results/next_match.h"

namespace game {

namespace {

/// The user bowls no ball on the single-player road: the wickets of his innings are his own.
constexpr auto kWicketsLost = "Wickets lost";

}  // namespace

REGISTER(PanelResult_PracticeMode);

void PanelResult_PracticeMode::ShowDetails(const LevelOverData&) {
    const bool singlePlayer = MatchRoad::Current() != nullptr;
    for (const Ref<Node>& item : practiceOnly) item->SetActive(!singlePlayer);
    for (const Ref<Node>& item : singlePlayerOnly) item->SetActive(singlePlayer);
    if (wicketsCaption) {
        // The caption is kept before it is first overwritten. Without the empty check, a second
        // showing could keep "Wickets lost" as the practice caption.
        if (takenCaption.empty()) takenCaption = wicketsCaption->Text();
        wicketsCaption->SetText(singlePlayer ? kWicketsLost : takenCaption);
    }
    if (!singlePlayer) return;
    if (title) title->SetText("Match");
    ShowSinglePlayerInnings();
}

void PanelResult_PracticeMode::ShowSinglePlayerInnings() {
    const Ref<MatchManager>& match = MatchManager::Instance;
    const std::optional<MatchStatistics> mine = match ? match->UserMatchStatistics() : std::nullopt;
    // With no match or no statistics, the numbers that the base class wrote stay.
    if (!mine) return;
    // The user bowls no ball on this road: the innings' wickets are those that fell.
    const int wickets = match->scoreController->VEKWicket();
    ShowNumber(txt_TotalRun, mine->runs);
    ShowNumber(txt_Wickets, wickets);
    if (!singlePlayerNote) return;
    if (plainNote.empty()) plainNote = singlePlayerNote->Text();
    const std::string cost = score_texts::WicketsCost(*mine, wickets);
    // The note is built from the kept words each time, so showing the panel again doesn't add the
    // cost twice.
    singlePlayerNote->SetText(cost.empty() ? plainNote : fmt::format("{} {}", cost, plainNote));
}

void PanelResult_PracticeMode::OnClick_FindAnotherMatch() {
    if (!next_match::Request(GameMode::PracticeMode)) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    next_match::LoadMatchmaking();
}

}  // namespace game
