#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "game/cards/records/user_player_card.h"
#include "game/prelude.h"

namespace game {

struct MatchPlayer;

/// A player's card as the match shows it: the prefab Match/PlayerCard.
class GameScenePlayerCard_UiController : public Behaviour {
public:
    UserPlayerCard m_UserPlayerCard;

    void Set_Data(const UserPlayerCard& card);
    /// A card whose jersey is the kit that he wears, which may be another than his card's own.
    void Set_Data(PlayerCard masterCard);
    /// A player who holds no card, of the single-player game's team database: his name and his
    /// face on a basic card, with his kind of bowling or batting below.
    void Set_Player(const MatchPlayer& player, bool asBowler);
    /// The skin that his figure wears, whose middle is his face; unset for none.
    static Asset<Texture> FaceOf(const MatchPlayer& player);
    std::string Get_PlayerCard_Rarity() const;
    std::string Get_PlayerName() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// How the cards of one grade look.
    struct GradeLook {
        Color rarityColor;
        Asset<Sprite> inGameCardBG;

        REFLECT(GradeLook, rarityColor, inGameCardBG);
    };

    void Set_PlayerSprite();
    void ShowPicture(const Asset<Sprite>& picture);
    void Setup_CardUi(int level);
    Asset<Sprite> Get_LocalSprite() const;
    /// The kit that he wears on the field: his side's, else his card's own.
    const std::string& Kit() const;
    /// The built picture of him in `Kit()`, which is not his card's own; unset for none.
    Asset<Sprite> InKit() const;
    /// In a kit that is not his card's own: its built picture, else his figure dressed in it.
    /// False leaves him in his card's own picture.
    bool ShowInTheKitWorn();

    /// By `CardLevel`.
    std::vector<GradeLook> grades;
    Asset<Sprite> defaultSprite, batsmanSprite, bowlerSprite;
    Ref<ui::Image> img_cardBG, img_NFTPlayer, img_Role, img_Border;
    /// In place of the portrait, for a player who holds no card.
    OptionalRef<ui::RawImage> img_Face;
    /// In place of the portrait, for a man in a kit that no picture shows him in.
    OptionalRef<ui::RawImage> img_Figure;
    Ref<Node> img_LoadingCircle;
    Ref<ui::Label> txt_Name, txt_Rarity, txt_Cardlevel;
    std::vector<Ref<ui::Label>> txts_ToChangeColors;

    REFLECT(GameScenePlayerCard_UiController, grades, defaultSprite, batsmanSprite, bowlerSprite,
            img_cardBG, img_NFTPlayer, img_Role, img_Border, img_Face, img_Figure,
            img_LoadingCircle, txt_Name, txt_Rarity, txt_Cardlevel, txts_ToChangeColors);
};

}  // namespace game
