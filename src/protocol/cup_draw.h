#pragma once

#include <string_view>

namespace protocol {

/// Who wins a World Cup match between two computer sides, which the game simulates and the server
/// checks when a place is claimed: drawn from the run's id and the two sides, so that neither can
/// choose it and both agree on it. Even odds, as two sides of the same odds have.
///
/// A run's id ends in "k" and the key of its draws, which the server draws from its own seeded
/// generator: a script of a seed plays the same cup each time, though the account part of the id
/// is new each time. An id without a key is its own key.
bool CupSideOneWins(std::string_view runId, std::string_view teamOne, std::string_view teamTwo);

}  // namespace protocol
