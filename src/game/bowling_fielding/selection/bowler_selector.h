#pragma once

#include <map>
#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/cards/records/user_player_card.h"
#include "game/match/score/score.h"

namespace engine::ui {
class Button;
class Group;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class BowlerSelectorItem;
class GameScenePlayerCard_UiController;
class InGameUIManager;
class MatchManager;
class ScoreController;
class SkillBars;

/// The screen before each over of an online match. The user picks who bowls at the opponent; who
/// bowls at the user is drawn here against the bot, and read from the room against a player.
class BowlerSelector : public Behaviour {
public:
    using BOWLER_SELECTOR_CALLBACK = std::function<void(const MatchPlayer&)>;
    using Rows = std::vector<Ref<BowlerSelectorItem>>;

    static inline Event<> OnRotateGroundCallBack;

    /// The bowlers who may bowl at the user, which are never shown, and the user's own.
    Rows items, items_live;
    Ref<BowlerSelectorItem> bowlerItem, bowlerItem_live;
    bool isOppoDataReceived = false;

    // ---- For each over, in this order.
    void Reset();
    void InitializeBowlerSelectionScreen(const Score::Team& team, bool enableSelection,
                                         BOWLER_SELECTOR_CALLBACK callback,
                                         bool displayOnly = false);
    /// With the user's side.
    void InitializeBowlerSelectionScreenFYRLive(Score::Team& team);
    void ShowOversDescription(bool show);
    void Show(bool enable);

    void ItemSelected(Ref<BowlerSelectorItem> row, bool selected);
    /// Opens the ball cards at that ball of the over, from 1.
    void OnBallNftSelected(int ball);
    /// Puts that card on the ball, or takes it off the one that has it.
    void BallSelectionButtonPress(int cardType);
    /// The user's choice is final.
    void OnOK();

    // ---- The opponent's choice.
    /// Reads entries such as "3_2": card 2 on ball 3. Malformed and repeated ones are skipped.
    static std::map<int, int> ReadBallCards(const std::vector<std::string>& entries);
    /// The countdown's heading, from the overs bowled, the super over and the over label.
    static std::string_view OverStartMessage(int oversComplete, bool isSuperOver,
                                             std::string_view overLabel);
    void SetOppoBowler(const MatchPlayer& player);
    void Set_SelectedBowlerUi(int index);

    Ref<BowlerSelectorItem> GetItem(int playerId) const {
        return Find(items, bowlerItem, playerId);
    }
    Ref<BowlerSelectorItem> GetItemFYRLive(int playerId) const {
        return Find(items_live, bowlerItem_live, playerId);
    }
    void EnableUnToggledItems(bool enable);
    void RotateStadium() { OnRotateGroundCallBack.Raise(); }

private:
    static Ref<BowlerSelectorItem> Find(const Rows& rows, const Ref<BowlerSelectorItem>& chosen,
                                        int playerId);
    Ref<BowlerSelectorItem> MakeRow(const Score::Team& team, const MatchPlayer& player,
                                    Ref<Node> parent);
    /// After the last regular over.
    bool IsFinalStage() const;
    bool IsFirstTutorialOver() const;
    void AutoSelectBowler(int maxOversPerBowler);
    void AutoSelectBowler_FYRLive(int maxOversPerBowler);
    void ChooseOwn(Ref<BowlerSelectorItem> row);
    void Set_Team_Ui();
    /// The kit of the side that bowls at the user, as its fielders wear it this over.
    std::string FieldingKit() const;
    void SetSelectedBowlerData();
    void SyncDataVisibility(bool isShow);
    void ShowHeader();
    void ShowBallCards();
    Routine Countdown();

    void CheckCurrentUsers();
    void OnOppoBowlerSelected();
    void SendOwnChoice(int over);
    void ApplyOpponentChoice(const std::string& record);
    void EndSelection(const MatchPlayer& keptBowler);
    void StartGame();
    void ApplyPremiumKits();

    Ref<MatchManager> matchManager;
    Ref<ScoreController> scoreController;
    Ref<InGameUIManager> inGameUIManager;
    Ref<BowlerSelectorItem> item;
    /// Parents of the user's rows and of the hidden ones.
    Ref<Node> content, hiddenContent;
    /// The row of a player who holds no card, of the single-player game's team database, and
    /// their parent, which has room for a whole eleven.
    Ref<BowlerSelectorItem> squadItem;
    Ref<Node> squadContent;
    Ref<BowlerSelectorItem> selectedBowler, OppoBatsmen1;
    Ref<SkillBars> bowlerSkills, strikerSkills;
    OptionalRef<GameScenePlayerCard_UiController> selectedMyBatsman_MainUi,
        selectedOpponentBowler_MainUi;
    /// All that can be tapped.
    Ref<ui::Group> choices;
    Ref<Node> ballCards, BallTypeButtonView;
    std::vector<Ref<Node>> BallListTransformList;
    /// In the order of `BallNftTypes`, without `None`.
    std::vector<Ref<ui::Button>> BallTypeButtonList;
    Ref<Node> countdownGroup, obj_SyncData, tutorialPointer;
    OptionalRef<Node> obj_OversDescription;
    Ref<ui::Label> txtSelectTimer, overStartMessage, tapTOChangeBowler;
    Ref<ui::Image> timer_ProgressBar;
    OptionalRef<ui::Group> canvasGroupOfRunsUpdate;
    int COUNT_DOWN_TIME = 10;

    BOWLER_SELECTOR_CALLBACK bowlerSelectorCallback;
    /// Who bowled the user's last over; it outlives his row.
    std::optional<int> lastOwnBowlerId;
    int ballChoosen = 0;
    /// The room has taken the user's choice.
    bool propsSaving = false;
    tween::Tween timerTween;

    REFLECT(BowlerSelector, choices, ballCards, matchManager, scoreController, inGameUIManager,
            item, content, hiddenContent, squadItem, squadContent, selectedBowler, OppoBatsmen1,
            bowlerSkills, strikerSkills, selectedMyBatsman_MainUi, selectedOpponentBowler_MainUi,
            BallTypeButtonView, BallListTransformList, BallTypeButtonList, countdownGroup,
            obj_SyncData, tutorialPointer, obj_OversDescription, txtSelectTimer, overStartMessage,
            tapTOChangeBowler, timer_ProgressBar, canvasGroupOfRunsUpdate, COUNT_DOWN_TIME,
            OnBallNftSelected, BallSelectionButtonPress, OnOK, RotateStadium, CheckCurrentUsers,
            OnOppoBowlerSelected);
};

}  // namespace game
