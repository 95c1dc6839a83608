#include "game/presentation/cutscenes/intro_cutscene_controller.h"

#include "game/foundation/util/show_log.h"
#include "game/match/director/match_manager.h"

namespace game {

REGISTER(IntroCutscene_Controller);

void IntroCutscene_Controller::Play_CutScene() {
    SetActive(true);
    if (!_matchManager) _matchManager = FindByType<MatchManager>();
    if (!_matchManager) {
        ShowLog::Log("ERROR:::::::: dind;t find the matchmananger script broooo", LogColor::Red);
    }
    // A task: the match waits for the end even if the intro is hidden before it.
    StartTask(WaitForEnd());
}

Routine IntroCutscene_Controller::WaitForEnd() {
    co_await Seconds(cutsceneDuration);
    OnExpire_Cutscene();
}

void IntroCutscene_Controller::OnExpire_Cutscene() {
    if (_matchManager) _matchManager->OnExpire_IntroCutscene();
    SetActive(false);
}

}  // namespace game
