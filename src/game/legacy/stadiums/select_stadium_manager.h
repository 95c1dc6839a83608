#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class StadiumScrollController;
class StadiumStoreManager;
class TopbarManager;

/// The stadium screen of the single-player game: a ground, its pitch and the time of day, and
/// the coins to own a ground for good or to rent it for one match.
class SelectStadiumManager : public Behaviour {
public:
    /// The cell under the centre mark lies this far along from the list's left edge.
    static constexpr float kCentreMark = 500;
    static constexpr int kFixedPitchType = 4, kPitchTypeInstead = 2;
    // Coins of this game are never sold, so the messages say where they are earned.
    static constexpr auto kNotEnoughToUnlock =
        "NOT ENOUGH COINS TO UNLOCK THIS STADIUM! EARN THEM WITH THE DAILY SPIN, THE FREE GIFT "
        "AND CHALLENGES ON THE HOME SCREEN.";
    static constexpr auto kNotEnoughToRent =
        "NOT ENOUGH COINS TO RENT THIS STADIUM! EARN THEM WITH THE DAILY SPIN, THE FREE GIFT AND "
        "CHALLENGES ON THE HOME SCREEN.";

    /// The ground's name as the list shows it: "DUBAI".
    static std::string StadiumName(const std::string& stadiumId);
    /// Where the match of that format is played if this ground is chosen, as the screen says it
    /// under its title: the live match has only some of the single-player game's grounds.
    static std::string VenueLine(int matchFormat, const std::string& stadiumId);

    void OnStadiumSelected(const std::string& stadiumId);
    static bool IsStadiumUnlocked(const std::string& stadiumId);
    void CheckIfCoinsAvailable(const std::string& stadiumId);
    void ShowUnlockStadiumPopup(const std::string& stadiumId);
    void ShowCoinsNotEnoughtPopup(const std::string& message);
    void ShowRentStadiumPopup();
    void OnUnlockYesClicked();
    void RentStadium();
    void OnRentYesSelected();
    void OnPitchTypeNextClicked();
    void OnPitchTypePrevClicked();
    void OnMatchTimeNextClicked();
    void OnMatchTimePrevClicked();
    void LoadSquadManagement();
    void LoadPreviousScene();
    void CloseUnlockStadiumPopup();
    void CloseRentStadiumPopup();
    void CloseNotEnoughPopup();
    bool isAllStadiumUnlocked() const;
    void PrintUnlockedStadiums() const;
    /// The set-up scene of a match format; empty for one without.
    static std::string PreviousSceneOf(int matchFormat);
    /// Pitch 4 only suits the three grounds of the street, the school and the club.
    static bool HasFixedPitch(const std::string& stadiumId);

    int stadiumIndex = 0, oldIndex = -1;
    std::string curStadiumId, curUnlockStadiumId;
    int pitchTypeIndex = 0, matchTimeIndex = 0;
    int RENT_COINS = 5000;

    Ref<Node> stadiumPanel, unlockPopup, notEnoughPopup, rentPopup, coinsPanel;
    Ref<ui::Label> notEnoughText, rentPriceText, unlockPriceText;
    /// The questions, which name the ground that they are about.
    Ref<ui::Label> unlockText, rentText;
    Ref<Node> nextButton, rentButton;
    Ref<ui::Button> pitchNextButton, pitchPrevButton, timeNextButton, timePrevButton;
    Ref<ui::Label> pitchText, timeText;
    /// Where the match is played, for the ground under the mark.
    OptionalRef<ui::Label> venueText;
    Ref<ui::Image> pitchPicture;
    std::vector<Asset<Sprite>> PitchSprites;
    std::vector<Ref<Node>> matchTimeON, matchTimeOFF;
    Ref<StadiumScrollController> scrollController;
    Ref<TopbarManager> topbarManager;
    Ref<StadiumStoreManager> stadiumStoreManager;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Click();
    void CheckUnlockStatus();
    void CheckBackKey();
    void ShowPitch();
    void ShowTime();
    static void Step(int& index, int last, int step, ui::Button& next, ui::Button& prev);

    Ref<Node> sfx;

    REFLECT(SelectStadiumManager, stadiumPanel, unlockPopup, notEnoughPopup, rentPopup, coinsPanel,
            notEnoughText, rentPriceText, unlockPriceText, unlockText, rentText, nextButton,
            rentButton, pitchNextButton, pitchPrevButton, timeNextButton, timePrevButton, pitchText,
            timeText, venueText, pitchPicture, PitchSprites, matchTimeON, matchTimeOFF,
            scrollController, topbarManager, stadiumStoreManager, OnStadiumSelected,
            CheckIfCoinsAvailable, ShowRentStadiumPopup, OnUnlockYesClicked, RentStadium,
            OnRentYesSelected, OnPitchTypeNextClicked, OnPitchTypePrevClicked,
            OnMatchTimeNextClicked, OnMatchTimePrevClicked, LoadSquadManagement, LoadPreviousScene,
            CloseUnlockStadiumPopup, CloseRentStadiumPopup, CloseNotEnoughPopup,
            PrintUnlockedStadiums);
};

}  // namespace game
