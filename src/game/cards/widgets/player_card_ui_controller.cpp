/*
 * Shows one player card and answers questions about it from m_UserPlayerCard, the state that the
 * drawing, the getters and the clicks share. Owned cards enter through SetUpCard, which draws the
 * level, the picture and the upgrade bar. The other setups go through ShowMasterCard, which wraps
 * a bare record in an otherwise fresh user card and hides the upgrade bar, and then add what
 * differs. Print also removes the padlock, so these additions have to come after it.
 */
#include "game/cards/widgets/player_card_ui_controller.h"

#include "engine/core/text.h"
#include "game/batting/outcome/normalization.h"
#include "game/cards/records/card.h"
#include "game/cards/records/card_levels.h"
#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/widgets/card_picture.h"
#include "game/cards/widgets/player_card_face.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(PlayerCard_UiController);

namespace {

/// What it takes to unlock a card that has no level yet.
constexpr int kCopiesToUnlock = 10;

}  // namespace

void PlayerCard_UiController::SetUpCard(UserPlayerCard card) {
    // Stored before anything is drawn, because the name, the picture and the upgrade state below
    // are read from the member. The card must carry a playerCard, or value() throws on the next
    // line.
    m_UserPlayerCard = std::move(Normalization::NormalizeTo(card));
    const PlayerCard& master = m_UserPlayerCard.playerCard.value();
    face->Print(master, Get_PlayerName());
    face->SetLevel(std::to_string(m_UserPlayerCard.properties.currentLevel));
    RentalImg->SetActive(m_UserPlayerCard.isRental);
    txt_RentalTxt->SetColor(face->RarityColor(master.card_grade));
    Set_PlayerSprite();
    ShowUpgradeState();
}

void PlayerCard_UiController::ShowUpgradeState() {
    const int level = m_UserPlayerCard.properties.currentLevel;
    const auto [owned, needed] = m_UserPlayerCard.upgradable_cards;
    const bool atTop = level >= card_levels::kTopLevel;
    // A card without a level and a rented card do not count copies, so their bar is hidden and the
    // upgrade arrow stays off.
    const bool counts = level > 0 && !m_UserPlayerCard.isRental;
    const bool ready = counts && !atTop && owned >= needed;

    go_UpgradeBar->SetActive(counts);
    txt_RequaredCards->SetText(atTop ? "MAX" : fmt::format("{} / {}", owned, needed));
    // The comparison comes before the division, so 0 needed with 0 owned gives a full bar and no
    // division by zero. Otherwise 3 of 10 fills 0.3, and 1.0f keeps the division from being done
    // in integers.
    fillbar_UpgradeLevel->SetFillAmount(atTop || owned >= needed ? 1 : 1.0f * owned / needed);
    fillbar_UpgradeLevel->SetColor(ready ? readyColor : collectingColor);
    Show_UpgradeArrow(ready);
}

void PlayerCard_UiController::Show_UpgradeArrow(bool isActive) {
    // The upgrade and info buttons take turns: just one of them is active after each call.
    btn_Uprade->SetActive(isActive);
    btn_Info->SetActive(!isActive);
    go_UpgradeArrow->SetActive(isActive);
    go_UpgradeArrow->SetLocalScale(Vec3(1));
    // The former loop is ended first, so repeated calls do not stack motions on the same arrow.
    arrowMotion.Kill();
    if (!isActive) return;
    arrowMotion = tween::NewSequence(this);
    // The steps overlap: the width grows from 0 to 0.5 while the height starts at 0.35, and the
    // width shrinks again before the height has peaked at 0.85. The last step ends at 1.35, after
    // which the loop runs backwards and forwards until it is killed.
    arrowMotion.Insert(0, tween::ScaleX(go_UpgradeArrow, 1.05f, 0.5f))
        .Insert(0.35f, tween::ScaleY(go_UpgradeArrow, 1.2f, 0.5f))
        .Insert(0.5f, tween::ScaleX(go_UpgradeArrow, 1, 0.25f))
        .Insert(0.85f, tween::ScaleY(go_UpgradeArrow, 1, 0.5f))
        .Loops(tween::kForever, tween::Loop::Yoyo);
}

void PlayerCard_UiController::Set_PlayerSprite() {
    const PlayerCard& master = *m_UserPlayerCard.playerCard;
    const std::string& url = m_UserPlayerCard.orva_AssetUrl;
    // A basic card is drawn from an empty record, so its portrait depends on neither the player's
    // id nor the country.
    if (master.card_grade == CardLevel::Basic) return face->ShowLocalPortrait({});
    if (url.empty()) {
        log::Error("We didnt find the Image url for this player {}", master.name);
        return face->ShowLocalPortrait(master);
    }
    const std::string& id = m_UserPlayerCard.Get_Id(master.vrd);
    // The same id goes to Await and to the request, which ties the answer to the card shown now.
    SpriteDownloadManager::Instance->Get_Player_Sprite(url, face->picture->Await(id), id,
                                                       master.vrd);
}

void PlayerCard_UiController::ShowMasterCard(PlayerCard card) {
    Normalization::NormalizeTo(card);
    // Starts from a fresh user card, so that the id, level and copies of a card shown earlier do
    // not linger in the getters.
    m_UserPlayerCard = {};
    m_UserPlayerCard.playerCard = card;
    face->Print(card, card.name);
    face->SetLevel(std::to_string(card.cur_level));
    face->ShowLocalPortrait(card);
    RentalImg->SetActive(false);
    Setup_Welcome_KitbagCard();
}

void PlayerCard_UiController::Set_LockedCard(PlayerCard card) {
    ShowMasterCard(std::move(card));
    // Has to follow ShowMasterCard, whose Print unlocks the face.
    face->SetLocked(true);
}

void PlayerCard_UiController::Set_UpgradableCard(PlayerCard card, int cardQuantity,
                                                 bool doWeOwnThiscard) {
    ShowMasterCard(std::move(card));
    // ShowMasterCard has just hidden the bar, so it is switched on again here. It is always full,
    // as it carries a plain number of copies and no progress.
    go_UpgradeBar->SetActive(true);
    fillbar_UpgradeLevel->SetFillAmount(1);
    fillbar_UpgradeLevel->SetColor(collectingColor);
    txt_RequaredCards->SetText(std::to_string(cardQuantity));
    ShowTeamLabel(doWeOwnThiscard);
}

void PlayerCard_UiController::Set_FreeCard(PlayerCard card) {
    ShowMasterCard(std::move(card));
    face->SetLevel("0");
}

void PlayerCard_UiController::Set_PlayerCard_Gamescene(PlayerCard card) {
    ShowMasterCard(std::move(card));
}

void PlayerCard_UiController::Set_PlayerCard_Gamescene(UserPlayerCard card) {
    Normalization::NormalizeTo(card);
    ShowMasterCard(card.playerCard.value());
    // ShowMasterCard replaces the member with a bare record, so the whole user card is put back
    // afterwards. Set_PlayerSprite below needs it for the address and the id.
    m_UserPlayerCard = std::move(card);
    // With level 0 the face keeps the master record's cur_level, which ShowMasterCard has printed.
    if (const int level = m_UserPlayerCard.properties.currentLevel; level > 0)
        face->SetLevel(std::to_string(level));
    Set_PlayerSprite();
}

void PlayerCard_UiController::Setup_Welcome_KitbagCard() {
    go_UpgradeBar->SetActive(false);
    Show_UpgradeArrow(false);
}

void PlayerCard_UiController::FollowUpgrade(const UserPlayerCard& upgraded) {
    // Cards without an id would all match one another, so an empty id is ruled out first.
    if (!upgraded.orva_id.empty() && upgraded.orva_id == Get_ORVAId()) SetUpCard(upgraded);
}

std::string PlayerCard_UiController::Get_PlayerName() const {
    const auto& master = m_UserPlayerCard.playerCard;
    if (!master) return {};
    // The user card's own name counts only if vrd is set and the name is not empty; otherwise the
    // master record's name is used.
    return master->vrd && !m_UserPlayerCard.orva_Name.empty() ? m_UserPlayerCard.orva_Name
                                                              : master->name;
}

std::string PlayerCard_UiController::Get_PlayerCard_Rarity() const {
    const auto& master = m_UserPlayerCard.playerCard;
    return master ? PlayerCardFace::GradeLetters(master->card_grade) : "ROOKIE";
}

std::string PlayerCard_UiController::Get_Player_Speciality() const {
    const PlayerCard& master = m_UserPlayerCard.playerCard.value();
    if (master.battingskill <= 0) return master.bowlingtype;
    // Any style other than "right", an empty one included, reads as "Left Hand".
    return text::EqualsIgnoringCase(master.battingstyle, "right") ? "Right Hand" : "Left Hand";
}

int PlayerCard_UiController::CopiesNeeded() const {
    return m_UserPlayerCard.properties.currentLevel == 0
               ? kCopiesToUnlock
               : m_UserPlayerCard.upgradable_cards.total_needed;
}

int PlayerCard_UiController::CopiesOwned(int onTheFreeSide) const {
    const PlayerCard& master = m_UserPlayerCard.playerCard.value();
    // With vrd set the count comes from the data bank and the argument is ignored; otherwise the
    // argument is the answer.
    return master.vrd ? DataBankManager::Instance()->Get_UpgradableCardsCount(master.unique_id)
                      : onTheFreeSide;
}

std::string PlayerCard_UiController::Get_CardCount() const {
    return fmt::format("{} / {}", CopiesOwned(m_UserPlayerCard.upgradable_cards.user_owned),
                       CopiesNeeded());
}

float PlayerCard_UiController::Get_Fillbar_CardCount() const {
    const int needed = CopiesNeeded();
    // The result is not capped: 3 of 10 gives 0.3 and 12 of 10 gives 1.2, which
    // Is_CardUpgrade_Available accepts as at least 1. Nothing needed counts as full.
    return needed > 0
               ? 1.0f * CopiesOwned(m_UserPlayerCard.properties.currentCardsForNextLevel) / needed
               : 1;
}

void PlayerCard_UiController::OnClick_Info() {
    ORVA_SoundManager::Play_CardPopupOpen();
    if (!m_UserPlayerCard.playerCard) return log::Error("Card is null here in info ");
    CardScreen_UIController::instance->ShowInfo_Cricketrs(m_UserPlayerCard);
}

void PlayerCard_UiController::OnClick_Remove() {
    ORVA_SoundManager::Play_CardRemove();
    if (!isThisTeamCard) return;
    // With vrd set the card is removed by emptying its place, cardIndex; other cards are removed
    // by their _id.
    if (m_UserPlayerCard.playerCard.value().vrd)
        return m_CardScreenManager->UpdateTeamPlayer(std::nullopt, cardIndex);
    m_CardScreenManager->NVRD_TeamUpdate_RemovePlayer(m_UserPlayerCard._id);
}

void PlayerCard_UiController::OnClick_Swap() {
    Show_Buttons(false);
    const bool bats = m_UserPlayerCard.playerCard.value().battingskill > 0;
    m_CardScreenManager->Start_SwappingSystem(m_UserPlayerCard, isThisTeamCard, bats, cardIndex);
}

}  // namespace game
