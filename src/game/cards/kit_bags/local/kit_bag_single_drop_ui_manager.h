/*
 * Declares a list line that shows one of five faces, or none. Its public methods each choose a
 * face, and those for single cards share ShowCard, differing mainly in the picture they pass.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/card.h"
#include "game/cards/records/player_card.h"

namespace game {

/// One line of a list of what a kit bag may drop: the prefab Cards/Local/Drop.
class KitBagSingleDropUiManager : public Behaviour {
public:
    // Coins and cash are written with a plus, as in "+50", while cards use an "x", as in "x2".
    void SetUpCoins(int quantity);
    void SetUpCash(int quantity);
    void SetUpPlayerCard(int quantity, const PlayerCard& card, bool isNew);
    /// Only rookies and rare cards have a picture of their own.
    void SetUpBunchOfPlayerCards(CardLevel grade, int quantity);
    // Bats and helmets use one fixed icon for the whole kind, so the card itself supplies just the
    // name and grade.
    void SetUpBatCard(int quantity, const BatCard& card, bool isNew) {
        ShowCard(quantity, card, isNew, "UI/Icons/Bat");
    }
    void SetUpHelmetCard(int quantity, const HelmetCard& card, bool isNew) {
        ShowCard(quantity, card, isNew, "UI/Icons/Shield");
    }
    void SetUpJerseyCard(int quantity, const JerseyCard& card, bool isNew);
    void ShowQuestionMark() { ShowFace(questionMark); }
    // Hides the question mark too, unlike ShowQuestionMark, which keeps that one face.
    void ShowEmpty() { ShowFace(nullptr); }

private:
    // Call this before setting the new tag or the jersey number, since it clears both.
    void ShowFace(const Ref<Node>& face);
    // Takes the base Card, so the caller has to work out any picture path that depends on the kind
    // of card.
    void ShowCard(int quantity, const Card& card, bool isNew, const std::string& picture);

    // The first five are the faces; obj_NewTag is an extra that ShowCard controls.
    Ref<Node> questionMark, coinsImgObj, cashImgObj, cardImgObj, bunchImgObj, obj_NewTag;
    Ref<ui::Image> cardGradeImg, cardInsideImg, bunchImg;
    Ref<ui::Label> coinsText, cashText, cardText, cardNameText, bunchQtyText, jerseyNumText;
    Asset<Sprite> bunchOfRarePlayersSprite, bunchOfCommonPlayersSprite;

    REFLECT(KitBagSingleDropUiManager, questionMark, coinsImgObj, cashImgObj, cardImgObj,
            bunchImgObj, obj_NewTag, cardGradeImg, cardInsideImg, bunchImg, coinsText, cashText,
            cardText, cardNameText, bunchQtyText, jerseyNumText, bunchOfRarePlayersSprite,
            bunchOfCommonPlayersSprite);
};

}  // namespace game
