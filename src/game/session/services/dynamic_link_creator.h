#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Makes and reads the links that open a private room: "<site>?<type>,<tournament>,<room code>".
class DynamicLinkCreator {
public:
    enum class DynamicLinkType { OneVsOnePrivateRoomCode };

    struct Components {
        std::string target;
        std::string domain;
        std::string appIdentifier;
        std::string fallbackUrl;
    };

    struct RoomLink {
        std::string tournamentId;
        std::string roomCode;
    };

    /// The link to share. No request is made.
    static std::string GenerateLongDynamicLink(DynamicLinkType type, std::string_view tourID,
                                               std::string_view roomCode);

    static Components CreateDynamicLinkComponents(std::string appIdentifier, std::string url);

    /// Reads a link's target. None if it is malformed or of another type.
    static std::optional<RoomLink> ReadRoomLink(std::string_view target);
};

}  // namespace game
