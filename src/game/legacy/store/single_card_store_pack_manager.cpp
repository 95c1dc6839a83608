/*
 * Fills one store card in either of two forms: bought for cash, or earned by watching videos. Each
 * form has an overload that does the common work and a second that unpacks a player's card for it.
 * Both set the position, the title and the matching button; the video form then reads its counter
 * by that position to draw the progress.
 */
#include "game/legacy/store/single_card_store_pack_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(SingleCardStorePackManager);

void SingleCardStorePackManager::SetUpCashCard(std::string title, int cashAmt,
                                               UserPlayerCard userPlayerCard, int cardCount,
                                               int index) {
    myIndex = index;
    if (titleText) titleText->SetText(std::move(title));
    isWatchVideo = false;
    ShowButtons(false);
    cashAmtRequired = cashAmt;
    cashAmtText->SetText(std::to_string(cashAmt));
    this->userPlayerCard = std::move(userPlayerCard);
    cashCardCount = cardCount;
    // A count of 0 means nothing is left at this position: the button goes, the title is replaced
    // and the widget stops taking clicks. This has to follow ShowButtons and the title above,
    // which would otherwise undo it.
    if (cardCount != 0) return;
    cashButton->SetActive(false);
    if (titleText) titleText->SetText("PLAYER MAXED OUT");
    if (const auto button = node->Get<ui::Button>()) button->SetInteractable(false);
}

void SingleCardStorePackManager::SetUpCashCard(std::string title, int cashAmt,
                                               UserPlayerCard userPlayerCard, int cardCount,
                                               int index, bool isThislockedCard) {
    // The card is passed as a copy here, because it is still needed below; only its last use moves
    // it.
    SetUpCashCard(std::move(title), cashAmt, userPlayerCard, cardCount, index);
    // Without a card the texts and the price are already set, but the card picture is left alone.
    if (!userPlayerCard.playerCard) return;
    playerCard = *userPlayerCard.playerCard;
    if (isThislockedCard)
        m_PlayerCard_UiController->Set_LockedCard(playerCard);
    else
        m_PlayerCard_UiController->SetUpCard(std::move(userPlayerCard));
}

void SingleCardStorePackManager::SetUpWatchVideoCard(std::string title, int index,
                                                     int videosWatched, int videosToUnlock,
                                                     PlayerCard playerCard, bool /*isMenuPage*/) {
    if (titleText) titleText->SetText(std::move(title));
    isWatchVideo = true;
    ShowButtons(true);
    myIndex = index;
    // The parameter hides the member of the same name and is empty of use after the move, so the
    // lines below read this->playerCard.
    this->playerCard = std::move(playerCard);
    videosWatchedCount = videosWatched;
    videosToUnlockCount = videosToUnlock;
    // The card to be earned shows as a locked card, never as an empty frame.
    if (m_PlayerCard_UiController) m_PlayerCard_UiController->Set_LockedCard(this->playerCard);
    // Comes last because it needs the position and the number of videos to unlock that were set
    // above.
    updateWatchVideoProgressBar();
}

void SingleCardStorePackManager::SetUpWatchVideoCard(std::string title, int index,
                                                     int videosWatched, int videosToUnlock,
                                                     UserPlayerCard playerCard, bool isMenuPage) {
    // Unlike the cash form, nothing at all is set up when there is no card.
    if (!playerCard.playerCard) return;
    SetUpWatchVideoCard(std::move(title), index, videosWatched, videosToUnlock,
                        *playerCard.playerCard, isMenuPage);
}

void SingleCardStorePackManager::updateWatchVideoProgressBar() {
    // Each position has a counter of its own; the third card reads the third.
    videosWatchedCount = DataBankManager::Instance()->Get_CurrentwatchedVideo_StoreCard(myIndex);
    watchedVideoCountText->SetText(fmt::format("{}/{}", videosWatchedCount, videosToUnlockCount));
    // The cast comes before the division: 2 of 5 fills 0.4, where whole numbers would give 0. An
    // offer that needs no videos shows an empty bar instead of dividing by zero.
    watchVideoProgressBar->SetFillAmount(
        videosToUnlockCount > 0 ? static_cast<float>(videosWatchedCount) / videosToUnlockCount : 0);
}

void SingleCardStorePackManager::ShowButtons(bool watchVideo) {
    cashButton->SetActive(!watchVideo);
    watchVideoButton->SetActive(watchVideo);
}

}  // namespace game
