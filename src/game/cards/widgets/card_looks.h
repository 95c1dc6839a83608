#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/cards/records/card.h"

namespace game {

// Tables of art. Each is a prefab of its own below Cards/Looks, shared through its template.

class SO_PlayerCardSprites : public Behaviour {
public:
    struct UIRefrences {
        Asset<Sprite> cardBg;
        Color rarityColor;

        REFLECT(UIRefrences, cardBg, rarityColor);
    };

    /// The first entry stands in for a grade that has none.
    const UIRefrences& Of(CardLevel grade) const;
    Asset<Sprite> GetSprite_Role(bool isBatsman, bool isLeftHand) const;
    Asset<Sprite> GetSprite_Border(bool isVRD) const;

private:
    /// By `CardLevel`.
    std::vector<UIRefrences> uiRefrences;
    Asset<Sprite> sprite_CardBorder_Vrd, sprite_CardBorder_NVrd;
    Asset<Sprite> sprite_Batsman_Left, sprite_Batsman_Right, sprite_Bowler_Left,
        sprite_Bowler_Right;

    REFLECT(SO_PlayerCardSprites, uiRefrences, sprite_CardBorder_Vrd, sprite_CardBorder_NVrd,
            sprite_Batsman_Left, sprite_Batsman_Right, sprite_Bowler_Left, sprite_Bowler_Right);
};

/// For bats by `BatRarity`, and for shots by grade.
class SO_BatCardSprites : public Behaviour {
public:
    struct UIRefrences {
        std::string name;
        Asset<Sprite> cardBg;
        Color rarityColor;

        REFLECT(UIRefrences, name, cardBg, rarityColor);
    };

    /// An index without an entry is logged and gives the first.
    const UIRefrences& At(int index) const;

private:
    std::vector<UIRefrences> uiRefrences;

    REFLECT(SO_BatCardSprites, uiRefrences);
};

/// The pictures of a resource folder, by their names.
class So_SpriteWithId : public Behaviour {
public:
    Asset<Sprite> Get_Sprite(std::string_view id, bool canLoadDefault) const;
    Asset<Sprite> Get_DefaultSprite() const { return defaultSprite; }

private:
    std::string folder;
    Asset<Sprite> defaultSprite;

    REFLECT(So_SpriteWithId, folder, defaultSprite);
};

}  // namespace game
