#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/reflection.h"
#include "game/cards/records/available_card.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}

namespace game {

enum class NonvrdRewardType { Gem, Coin, Power2X, PlayerCard };

struct Reward {
    std::string rewardName;  ///< Its unique name, in capitals.
    Asset<Sprite> rewardSprite;

    /// A name that is not known, in any case of letters, is a player card's.
    static NonvrdRewardType Get_RewardType(std::string_view uniqueName);

    REFLECT(Reward, rewardName, rewardSprite);
};

/// The pictures of the rewards.
struct RewardTypes {
    std::vector<Reward> rewards;
    std::vector<Asset<Sprite>> sprite_Gems;

    const std::vector<Reward>& GetRewardDataList() const { return rewards; }
    /// By unique name, in any case of letters; unset for an unknown one.
    Asset<Sprite> GetSprite(std::string_view uniqueName) const;
    /// The last picture stands for any beyond it.
    Asset<Sprite> GetSprite_Gem(int index) const;

    REFLECT(RewardTypes, rewards, sprite_Gems);
};

struct RewardId {
    std::string _id, name, uniqueName;

    REFLECT(RewardId, _id, name, uniqueName);
};

/// The answer to claiming a daily reward or a mission's.
struct RewardResponse {
    bool status = false;
    std::optional<CardDetails> cardDetails;

    REFLECT(RewardResponse, status, cardDetails);
};

}  // namespace game
