#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace game {

class MatchCard;
struct APIResponse;

/// The list of stadiums that are entered for coins. It is fetched each time it is shown.
class GameModesPanel : public Behaviour {
public:
    /// The look of a card.
    struct MatchCardData {
        Asset<Sprite> Bg;
        std::string infoContent;

        REFLECT(MatchCardData, Bg, infoContent);
    };

    const std::vector<Ref<MatchCard>>& Cards() const { return gameModesLobbiesObjects; }
    void OnPots(const APIResponse& reply);

private:
    void OnEnable() override;
    void ClearCards();
    void TeachFirstVisit();

    Ref<Node> gameModesScrollContent;
    Ref<ui::ScrollView> gameModeScrollRect;
    Ref<MatchCard> cardTemplate;
    /// One to a stadium; any further stadium takes the first.
    std::vector<MatchCardData> _matchCardDataList;
    std::vector<Ref<MatchCard>> gameModesLobbiesObjects;

    REFLECT(GameModesPanel, gameModesScrollContent, gameModeScrollRect, cardTemplate,
            _matchCardDataList);
};

}  // namespace game
