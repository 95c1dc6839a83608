#pragma once

/// Play money, as the game shows it and the server counts it.
namespace protocol {

/// Fees, passes and stakes are priced in dollars; the wallet, the prizes and what the server takes
/// and pays are counted in points (the game's tokens), this many to the dollar.
inline constexpr int kPointsPerDollar = 10'000;

}  // namespace protocol
