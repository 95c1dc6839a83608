#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class MatchManager;

/// On an inactive node whose timeline opens the match: the venue, or the batter walking in.
class IntroCutscene_Controller : public Behaviour {
public:
    /// Shows the intro, and tells the match when its time is up.
    void Play_CutScene();
    void OnExpire_Cutscene();

private:
    Routine WaitForEnd();

    float cutsceneDuration = 4;
    OptionalRef<MatchManager> _matchManager;

    REFLECT(IntroCutscene_Controller, cutsceneDuration, _matchManager, Play_CutScene);
};

}  // namespace game
