#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tournaments/records/tournament.h"

namespace game {

class PublicLobbyPanel;

/// One battle in the list. A public one is joined; a private one is also created.
class OneVsOneTourCard : public Behaviour {
public:
    void Initialize(Tournament battle);
    /// Its countdown, or why it has none.
    static std::string StatusOf(const Tournament& battle);

    void OnTournamentCardClicked();
    void OnPublicJoinClicked();
    void OnPrivateJoinClicked();
    void OnPrivateCreateClicked();

private:
    void Awake() override;
    void ShowPictures();
    void RefreshStatus();

    Ref<ui::Label> titleText, oversText, statusText, batTypeText;
    OptionalRef<ui::Label> entryFeesText, rewardText;
    Ref<ui::Image> icon, bg;
    Ref<Node> loadingIcon;
    Ref<ui::Button> joinButton;
    OptionalRef<ui::Button> createButton;
    Tournament tournament;
    Ref<PublicLobbyPanel> publicLobbyPanel;

    REFLECT(OneVsOneTourCard, titleText, oversText, statusText, batTypeText, entryFeesText,
            rewardText, icon, bg, loadingIcon, joinButton, createButton, RefreshStatus,
            OnTournamentCardClicked, OnPublicJoinClicked, OnPrivateJoinClicked,
            OnPrivateCreateClicked);
};

}  // namespace game
