/*
 * Shows one possible drop by switching on a single face and filling in its widgets. The SetUp
 * methods go through ShowFace first, which also resets the extras that only cards use, so a line
 * can be reused for another drop.
 */
#include "game/cards/kit_bags/local/kit_bag_single_drop_ui_manager.h"

namespace game {

REGISTER(KitBagSingleDropUiManager);

void KitBagSingleDropUiManager::ShowFace(const Ref<Node>& face) {
    // A null face matches none of the nodes, which is how ShowEmpty hides them all.
    for (const Ref<Node>& each : {questionMark, coinsImgObj, cashImgObj, cardImgObj, bunchImgObj})
        each->SetActive(each == face);
    obj_NewTag->SetActive(false);
    jerseyNumText->SetText({});
}

void KitBagSingleDropUiManager::SetUpCoins(int quantity) {
    ShowFace(coinsImgObj);
    coinsText->SetText(fmt::format("+{}", quantity));
}

void KitBagSingleDropUiManager::SetUpCash(int quantity) {
    ShowFace(cashImgObj);
    cashText->SetText(fmt::format("+{}", quantity));
}

void KitBagSingleDropUiManager::ShowCard(int quantity, const Card& card, bool isNew,
                                         const std::string& picture) {
    ShowFace(cardImgObj);
    // Must come after ShowFace, which turns the tag off.
    obj_NewTag->SetActive(isNew);
    cardText->SetText(fmt::format("x{}", quantity));
    cardNameText->SetText(card.name);
    // Picture names count one higher than the enum: a grade with value 2 loads grade_3.
    cardGradeImg->SetSprite(Asset<Sprite>::Find(
        fmt::format("UI/Cards/CardGrade/grade_{}", static_cast<int>(card.card_grade) + 1)));
    cardInsideImg->SetSprite(Asset<Sprite>::Find(picture));
    // Without a sprite for this path the inner image is hidden, while name, grade and quantity
    // stay.
    cardInsideImg->SetActive(static_cast<bool>(cardInsideImg->GetSprite()));
}

void KitBagSingleDropUiManager::SetUpPlayerCard(int quantity, const PlayerCard& card, bool isNew) {
    ShowCard(quantity, card, isNew, "UI/Cards/Players/Unlocked/" + card.country);
    // Set last, because ShowCard blanks the number by way of ShowFace. Other kinds of card leave
    // it blank.
    jerseyNumText->SetText(card.jerseynum);
}

void KitBagSingleDropUiManager::SetUpJerseyCard(int quantity, const JerseyCard& card, bool isNew) {
    ShowCard(quantity, card, isNew, "UI/Cards/Shirts/" + card.jersey_texture_id);
}

void KitBagSingleDropUiManager::SetUpBunchOfPlayerCards(CardLevel grade, int quantity) {
    ShowFace(bunchImgObj);
    bunchQtyText->SetText(fmt::format("x{}", quantity));
    if (grade == CardLevel::Rare) bunchImg->SetSprite(bunchOfRarePlayersSprite);
    if (grade == CardLevel::Common) bunchImg->SetSprite(bunchOfCommonPlayersSprite);
}

}  // namespace game
