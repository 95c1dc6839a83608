#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/score/score.h"
#include "game/prelude.h"

namespace game {

class BatsmanSelectorItem;
class BattingController;

/// Chooses the opening pair, and the next batsman after a dismissal. The live formats take its
/// proposal at once, so it is never seen there.
class BatsmanSelector : public Behaviour {
public:
    using Item = Ref<BatsmanSelectorItem>;

    static constexpr auto STRIKER = "STRIKER", NON_STRIKER = "NON STRIKER";

    Item strikerItem, nonStrikerItem;

    void Reset();
    void InitializeBatsmenSelectionScreen(const Score::Team& team, bool enableManualSelection,
                                          bool enableSelection);
    void ItemSelected(Item chosen, bool selected);
    void Show(bool enable);
    void OnOK();
    /// Confirms when the countdown runs out.
    Routine AutoSelectTimer();
    /// Unset for an unknown id.
    Item GetItem(int playerId) const;

private:
    static constexpr int BATSMAN_SELECTION_COUNT = 2;

    void AddRow(const MatchPlayer& player, const Score::BatsmanScore& card);
    void AutoSelectBatsman(bool enableManualSelection);
    void EnableUnToggledItems(bool enable);
    void ChooseOpener(Item chosen, bool selected);
    void ChooseNewBatsman(Item chosen);

    Item item;
    Ref<Node> content;
    Ref<BattingController> battingController;
    int COUNT_DOWN_TIME = 10;

    std::vector<Item> items;
    /// The striker's place is filled.
    bool isStriker = false;
    int itemToggleCount = 0, batsmanOutCount = 0, timeLeft = 0;
    MatchPlayer newBatsmanProfile;

    REFLECT(BatsmanSelector, item, content, battingController, COUNT_DOWN_TIME, OnOK);
};

}  // namespace game
