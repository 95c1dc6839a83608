#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/cards/records/card.h"
#include "game/cards/records/player_card.h"

namespace game {

class CardPicture;
class ShineSweep;
class SO_PlayerCardSprites;
class So_SpriteWithId;

/// The printed side of a player card. It takes no touches.
class PlayerCardFace : public Behaviour {
public:
    /// "RO", "RA", "EP", "LG" or "BASIC".
    static std::string GradeLetters(CardLevel grade);

    /// Everything but the picture and the level.
    void Print(const PlayerCard& card, const std::string& name);
    void SetLevel(std::string level);
    /// Drains the colour and hangs a padlock on it.
    void SetLocked(bool locked);
    /// The portrait that ships with the game.
    void ShowLocalPortrait(const PlayerCard& card);
    Color RarityColor(CardLevel grade) const;

    Ref<CardPicture> picture;

private:
    Ref<SO_PlayerCardSprites> mSoPlayerCardSprites;
    Ref<So_SpriteWithId> m_PlayerFaceSprites;
    Ref<ui::Image> img_cardBG, img_Border, img_Role, img_Flag;
    Ref<ui::Label> txt_Name, txt_Rarity, txt_Cardlevel;
    Ref<Node> go_lockedUi;
    Ref<ShineSweep> foil;

    REFLECT(PlayerCardFace, picture, mSoPlayerCardSprites, m_PlayerFaceSprites, img_cardBG,
            img_Border, img_Role, img_Flag, txt_Name, txt_Rarity, txt_Cardlevel, go_lockedUi, foil);
};

}  // namespace game
