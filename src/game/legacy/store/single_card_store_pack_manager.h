#pragma once

#include "engine/scene/behaviour.h"
#include "game/cards/records/player_card.h"
#include "game/cards/records/user_player_card.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PlayerCard_UiController;

/// A player card of the single-player store, sold for cash or unlocked by watching videos.
class SingleCardStorePackManager : public Behaviour {
public:
    /// No cards left for cash reads "PLAYER MAXED OUT", and the offer can't be pressed.
    void SetUpCashCard(std::string title, int cashAmt, UserPlayerCard userPlayerCard, int cardCount,
                       int index);
    /// The same, showing the card as one to unlock when `isThislockedCard`.
    void SetUpCashCard(std::string title, int cashAmt, UserPlayerCard userPlayerCard, int cardCount,
                       int index, bool isThislockedCard);
    void SetUpWatchVideoCard(std::string title, int index, int videosWatched, int videosToUnlock,
                             PlayerCard playerCard, bool isMenuPage);
    /// An owned card, shown as one still to unlock.
    void SetUpWatchVideoCard(std::string title, int index, int videosWatched, int videosToUnlock,
                             UserPlayerCard playerCard, bool isMenuPage);
    /// Reads the watched videos of this card's own position.
    void updateWatchVideoProgressBar();

    int MyIndex() const { return myIndex; }
    bool IsWatchVideo() const { return isWatchVideo; }

private:
    void ShowButtons(bool watchVideo);

    Ref<PlayerCard_UiController> m_PlayerCard_UiController;
    OptionalRef<ui::Label> titleText;
    Ref<ui::Label> cashAmtText, watchedVideoCountText;
    Ref<Node> cashButton, watchVideoButton;
    Ref<ui::Image> watchVideoProgressBar;

    bool isWatchVideo = false;
    int cashAmtRequired = 0, myIndex = 0, cashCardCount = 0;
    int videosWatchedCount = 0, videosToUnlockCount = 0;
    PlayerCard playerCard;
    UserPlayerCard userPlayerCard;

    REFLECT(SingleCardStorePackManager, m_PlayerCard_UiController, titleText, cashAmtText,
            watchedVideoCountText, cashButton, watchVideoButton, watchVideoProgressBar,
            updateWatchVideoProgressBar);
};

}  // namespace game
