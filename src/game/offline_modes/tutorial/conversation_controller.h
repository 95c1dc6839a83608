#pragma once

#include "game/offline_modes/tutorial/tutorial_manager.h"

namespace game {

/// The lessons of the first-time tutorial. The screens give the cues, by the stored checkpoints.
class ConversationController : public Behaviour {
public:
    /// On, it starts again from its first step; off, every step counts as done.
    static void EnableTutorial(bool value);

private:
    using Action = std::function<void()>;
    using Nodes = std::vector<Ref<Node>>;

    void Awake() override;
    /// Shows the pages one after the other, and then runs `done`. With the tutorial off it only
    /// marks every step as done.
    void Teach(std::vector<TutorialManager::Page> pages, Action done = {});
    void SkipButtonClicked();

    void HiUserDialogue(Ref<Node> button);
    void MyTeamSelection(const Nodes& myTeam, Ref<Node> button);
    void TournamentSelection(Ref<Node> tournament, const Action& enterClicked);
    void GameSceneSelection(Ref<Node> direction, Ref<Node> loftButton, Ref<Node> strokeButton,
                            Ref<Node> twoXButton);
    void ClickHome(Ref<Node> homeButton, Ref<Node> coachPicture);
    void TurnOnTutorialBeforeKitBag();
    void OpenKitBag(Ref<Node> kitBag, const Action& onclick);
    void UnlockKitbag(Ref<Node> unlockButton);
    void SkipByGems(Ref<Node> slot, const Action& onclick);
    void PayByGem(Ref<Node> payButton, bool canPay, const Action& otherwise);
    void ExploreHelp(const Nodes& buttons);

    Ref<TutorialManager> _manager;
    /// The batting lesson is given once, though its cue comes before every ball.
    bool _isGameTutorialsStarted = false;

    REFLECT(ConversationController, _manager, SkipButtonClicked);
};

}  // namespace game
