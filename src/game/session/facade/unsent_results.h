#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace game {

/// A played match's score that the server has not settled: the upload's body as it was sealed,
/// so that it is sent again byte for byte (the server settles a repeat once) and holds no key.
struct UnsentResult {
    std::string userId;
    std::string gameId;
    std::string url;
    std::string body;  ///< Form-encoded, its values sealed.
    /// The id of the player's own ticket, which the body names under the after-login key of the
    /// sign-in that played it: sent again after a new sign-in, it is sealed again under the key
    /// of now. Empty in a file of an older game, whose body is sent as it is.
    std::string ticketId;

    bool operator==(const UnsentResult&) const = default;
    REFLECT(UnsentResult, userId, gameId, url, body, ticketId);
};

/// The scores that could not be sent, kept in the data folder until the server settles them,
/// across a trip home and a restart. A file that cannot be read is set aside.
class UnsentResults {
public:
    static constexpr std::string_view kFileName = "unsent_results.json";

    /// Keeps one in the place of an earlier upload of the same game.
    static void Keep(const UnsentResult& result);
    static void Forget(std::string_view gameId);

    /// Those of the user, oldest first.
    static std::vector<UnsentResult> Of(std::string_view userId);

private:
    static std::vector<UnsentResult> All();
    static void Store(const std::vector<UnsentResult>& results);
};

}  // namespace game
