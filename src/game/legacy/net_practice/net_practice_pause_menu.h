#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class NetPracticeManager;
class NetPracticePlayerSelector;

/// Net practice's pause menu: resume, home, or choose the players again.
class NetPracticePauseMenu : public Behaviour {
public:
    void Enable(bool enable) { content->SetActive(enable); }
    bool IsShown() const { return content->ActiveSelf(); }

    void OnResumeClicked();
    void OnHomeClicked();
    /// The new players take over at once; the game stays paused until Resume.
    void OnSelectorClicked();

private:
    Ref<Node> content;
    Ref<NetPracticeManager> manager;
    Ref<NetPracticePlayerSelector> selector;

    REFLECT(NetPracticePauseMenu, content, manager, selector, OnResumeClicked, OnHomeClicked,
            OnSelectorClicked);
};

}  // namespace game
