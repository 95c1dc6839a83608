/*
 * Hashes the run's key with both names and lets the lowest bit of the first byte decide.
 */
#include "protocol/cup_draw.h"

#include <fmt/format.h>

#include "crypto/digest.h"

namespace protocol {

bool CupSideOneWins(std::string_view runId, std::string_view teamOne, std::string_view teamTwo) {
    // Without a 'k', rfind gives npos, and npos + 1 wraps to 0, which keeps the whole id.
    const std::string_view key = runId.substr(runId.rfind('k') + 1);
    const std::string digest = crypto::Sha256(fmt::format("{}\n{}\n{}", key, teamOne, teamTwo));
    return (static_cast<unsigned char>(digest.front()) & 1) == 0;
}

}  // namespace protocol
