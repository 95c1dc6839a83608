#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

class CountryView;
class SingleBatsmanSelector;
class UIAnimationManager;
class WcPlayerCard;
struct CricketPlayer;

/// The World Cup's own screens in the match scene: venue, target, batsman picker, the chase strip
/// and the result. In any other mode it shows nothing.
class WorldCupInGameUIManager : public Behaviour {
public:
    static inline Ref<WorldCupInGameUIManager> instance;

    // Switched and filled by the director and the intros.
    Ref<Node> stadiumRotaionViewCam, ScoreCardObj, SuperOverTxt;
    Ref<Node> BatsmanStatsUI, WcBowlerStats;
    Ref<ui::Label> IntroBatsmanName, IntroBatsmanHand;
    /// A batsman has been picked, and has not walked in yet.
    bool showIntro = false;

    /// Shows the ground and the fixture until the first batsman is picked.
    void GameStartUIHandler();
    void OnGameOver();
    /// At the end of the victory scene.
    void OnResultPageDelay() { GameOverPanel->SetActive(true); }
    /// Highlights that batsman's row, and previews his card.
    void SelectBatsman(const CricketPlayer& batsman);

private:
    void Awake() override { instance = this; }
    void Start() override;

    void SetUIDatasAtStart();
    void ScoreCardOnOnUserScoreUpdate();
    void OnUserBall(int runs);
    void OffAllNonWcUI();
    void ShowControls(bool shown);

    void PlayButtonClicked();
    void StartmatchButtonClicked();
    void OpenBatsmanSelector();
    void ConfirmSelectedBatsman();

    void ShowFinalResult();
    void PlayVictoryCutScene();
    void ContinueClicked();
    void RestartClicked();

    /// Every view of the user's country and of the opponent's.
    std::vector<Ref<CountryView>> teamViews, oppoViews;
    /// Parts of the usual HUD.
    std::vector<Ref<Node>> ControlPanel, NonWorldCupUI;

    // The chase strip.
    Ref<ui::Label> myScoreText, OverText, targetText, BallsLeftText, txt_RunsNeededFromBalls,
        ReqRunRateText, SuperOverHeader;
    std::vector<Ref<Node>> UIToHideForSuperOver;

    // Venue, target and picker.
    Ref<UIAnimationManager> Intro1, Intro2;
    Ref<ui::Label> MV_VenueDate, MV_VenueName;
    Ref<ui::Label> txt_MTDFirstInnScoreInfo, txt_MTDFirstInnsOvers, txt_MTDSecondInnsTargetDetails;
    Ref<Node> batsmanSelectorPanel, batsmanSelectionContentParent;
    Ref<SingleBatsmanSelector> batsmanSelectorPrefab;
    Ref<WcPlayerCard> previewCard;
    std::vector<Ref<SingleBatsmanSelector>> batsmanSelectors;
    std::string selectedBatsmanOrvaId;

    // The result.
    Ref<Node> GameOverPanel, RestartButton, TrophyImg, WcCutSceneParent;
    Ref<ui::Label> TeamResult, TeamFinalScore, TeamFinalOversCompleted, restartButtonText;
    Ref<CountryView> FinalWinner;
    std::vector<Ref<Node>> NonFinalUI;

    REFLECT(WorldCupInGameUIManager, stadiumRotaionViewCam, ScoreCardObj, SuperOverTxt,
            BatsmanStatsUI, WcBowlerStats, IntroBatsmanName, IntroBatsmanHand, teamViews, oppoViews,
            ControlPanel, NonWorldCupUI, myScoreText, OverText, targetText, BallsLeftText,
            txt_RunsNeededFromBalls, ReqRunRateText, SuperOverHeader, UIToHideForSuperOver, Intro1,
            Intro2, MV_VenueDate, MV_VenueName, txt_MTDFirstInnScoreInfo, txt_MTDFirstInnsOvers,
            txt_MTDSecondInnsTargetDetails, batsmanSelectorPanel, batsmanSelectionContentParent,
            batsmanSelectorPrefab, previewCard, GameOverPanel, RestartButton, TrophyImg,
            WcCutSceneParent, TeamResult, TeamFinalScore, TeamFinalOversCompleted,
            restartButtonText, FinalWinner, NonFinalUI, PlayButtonClicked, StartmatchButtonClicked,
            OpenBatsmanSelector, ConfirmSelectedBatsman, ContinueClicked, RestartClicked);
};

}  // namespace game
