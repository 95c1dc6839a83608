#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// On the busy indicator: once the player has waited a few seconds, says that the server is slow
/// and offers a way to stop waiting, by its button or by Escape.
class SlowAnswerNotice : public Behaviour {
public:
    void StopWaiting();

private:
    void OnEnable() override;
    void Update() override;
    Routine ShowWordsInAWhile();

    /// The words and the button, hidden while the wait is short.
    Ref<Node> words;
    /// Real seconds of waiting before the words come.
    float slowSeconds = 5;

    REFLECT(SlowAnswerNotice, words, slowSeconds, StopWaiting);
};

}  // namespace game
