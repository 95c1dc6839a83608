#pragma once

#include "server/api/call.h"
#include "server/rules/holdings.h"

/// The server's state in the shapes that the client reads, where several routes share one.
namespace server {

json::Value WalletView(const Account& account);
json::Value UpgradeCounterView(const Call& call, const MasterCard& card, const OwnedCard& owned);
json::Value CardView(const Call& call, const Account& owner, const MasterCard& card);
json::Array TeamView(const Call& call, const Account& owner, const std::vector<std::string>& team);

/// Every owned cricketer of one economy.
json::Array CollectionView(const Call& call, bool tradeable);

/// The caller's bats, shot cards or fielding cards; a guest has none.
json::Array EquipmentView(const Call& call, const json::Array& entries);

/// A bat with an empty id if the team has none.
json::Value TeamBatView(const Call& call);

json::Value UserView(const Call& call);
json::Value PotView(const Call& call, const Pot& pot);

/// The names by which the client books and pictures a reward.
json::Value RewardView(RewardKind kind);
std::string RewardPicture(const Call& call, RewardKind kind);

/// Books a reward and answers the claim: `status`, and `cardDetails` only for a card.
json::Value ClaimReward(Call& call, Reward reward, const MasterCard* card = nullptr);

}  // namespace server
