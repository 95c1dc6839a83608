#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/multiplayer/lobby/entry_panel.h"
#include "game/tournaments/records/tournament.h"

namespace game {

class OneVsOneTourCard;

/// The list of battles, fetched each time it is shown, and the way into a public one.
class PublicLobbyPanel : public EntryPanel {
public:
    /// An unknown id stands for the first battle.
    void JoinTournament(const std::string& clickedTourId);
    void RefreshPage(const std::string& clickedTourId);
    void OnJoinButtonClicked();
    /// False while an entry is being checked, whose pot must stay the session's.
    bool Choose(const std::string& tournamentId);

    OneVsOneLobbyManager& Manager() const { return *manager; }

private:
    void OnEnable() override;
    void BuildCards(std::vector<Tournament> battles);
    void ShowJoinButton(const Tournament& battle);

    Ref<OneVsOneTourCard> publicCardPrefab, privateCardPrefab;
    Ref<ui::Rect> contentTransform;
    Ref<Node> noTournamentObject, detailInfoTab;
    Ref<ui::Label> battleNameText, JoinButtonText, entryFeesText, rewardText;
    Asset<Sprite> spr_Entry, spr_Disable;
    std::vector<Tournament> allTournament;
    size_t CurrentSelectedTournamentIndex = 0;

    REFLECT_DERIVED(PublicLobbyPanel, EntryPanel, publicCardPrefab, privateCardPrefab,
                    contentTransform, noTournamentObject, detailInfoTab, battleNameText,
                    JoinButtonText, entryFeesText, rewardText, spr_Entry, spr_Disable,
                    OnJoinButtonClicked);
};

}  // namespace game
