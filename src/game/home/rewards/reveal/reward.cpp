/*
 * Maps the unique names of rewards to their kinds and pictures, ignoring the case of letters.
 */
#include "game/home/rewards/reveal/reward.h"

#include "engine/core/text.h"
#include "game/foundation/util/find.h"

namespace game {

NonvrdRewardType Reward::Get_RewardType(std::string_view uniqueName) {
    constexpr std::pair<std::string_view, NonvrdRewardType> kKinds[] = {
        {"VEKCOINS", NonvrdRewardType::Coin},
        {"VEKGEMS", NonvrdRewardType::Gem},
        {"2XPOWER", NonvrdRewardType::Power2X}};
    for (const auto& [name, kind] : kKinds) {
        if (text::EqualsIgnoringCase(uniqueName, name)) return kind;
    }
    return NonvrdRewardType::PlayerCard;
}

Asset<Sprite> RewardTypes::GetSprite(std::string_view uniqueName) const {
    // The stored names are in capitals, so the wanted one is raised to match. An unknown name
    // falls back to an empty Reward, whose sprite is unset.
    return FindBy(rewards, &Reward::rewardName, text::Upper(uniqueName))
        .value_or(Reward())
        .rewardSprite;
}

Asset<Sprite> RewardTypes::GetSprite_Gem(int index) const {
    // Checked first, because the upper bound below would be -1. With three pictures, index 7 gives
    // the last and -1 the first.
    if (sprite_Gems.empty()) return nullptr;
    return sprite_Gems[math::Clamp(index, 0, static_cast<int>(sprite_Gems.size()) - 1)];
}

}  // namespace game
