#include "game/cards/widgets/card_looks.h"

namespace game {

REGISTER(SO_PlayerCardSprites);
REGISTER(SO_BatCardSprites);
REGISTER(So_SpriteWithId);

const SO_PlayerCardSprites::UIRefrences& SO_PlayerCardSprites::Of(CardLevel grade) const {
    const auto index = static_cast<size_t>(grade);
    // A negative grade becomes a huge size_t and so also falls back to entry 0. An empty table
    // makes `at` throw.
    return uiRefrences.at(index < uiRefrences.size() ? index : 0);
}

Asset<Sprite> SO_PlayerCardSprites::GetSprite_Role(bool isBatsman, bool isLeftHand) const {
    if (isBatsman) return isLeftHand ? sprite_Batsman_Left : sprite_Batsman_Right;
    return isLeftHand ? sprite_Bowler_Left : sprite_Bowler_Right;
}

Asset<Sprite> SO_PlayerCardSprites::GetSprite_Border(bool isVRD) const {
    return isVRD ? sprite_CardBorder_Vrd : sprite_CardBorder_NVrd;
}

const SO_BatCardSprites::UIRefrences& SO_BatCardSprites::At(int index) const {
    if (index >= 0 && index < std::ssize(uiRefrences)) return uiRefrences[index];
    log::Error("We got issue in index here");
    return uiRefrences.at(0);
}

Asset<Sprite> So_SpriteWithId::Get_Sprite(std::string_view id, bool canLoadDefault) const {
    // Folder "Faces" and id "7" look up "Faces/7".
    const auto found = Asset<Sprite>::Find(fmt::format("{}/{}", folder, id));
    // Without canLoadDefault the caller gets an empty asset on a miss and has to check for it.
    return found || !canLoadDefault ? found : defaultSprite;
}

}  // namespace game
