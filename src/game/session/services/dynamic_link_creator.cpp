/*
 * Packs a room's type, tournament and code into the query of a link's target, and unpacks them
 * again on the receiving side. The fields have no names, so GenerateLongDynamicLink and
 * ReadRoomLink must keep to the same order and the same comma.
 */
#include "game/session/services/dynamic_link_creator.h"

#include "engine/core/text.h"
#include "game/prelude.h"
#include "platform/device/app_services.h"
#include "protocol/settings.h"

namespace game {

std::string DynamicLinkCreator::GenerateLongDynamicLink(DynamicLinkType type,
                                                        std::string_view tourID,
                                                        std::string_view roomCode) {
    const protocol::Settings& settings = protocol::Settings::Current();
    // The type goes in as its number: tournament "t1" and room "AB12" give "<site>?0,t1,AB12".
    // Renumbering DynamicLinkType would make links already shared unreadable.
    const Components link = CreateDynamicLinkComponents(
        settings.appIdentifier,
        fmt::format("{}?{},{},{}", settings.siteUrl, static_cast<int>(type), tourID, roomCode));
    return platform::AppServices::LongLink(link.domain, link.target, link.appIdentifier,
                                           link.fallbackUrl);
}

DynamicLinkCreator::Components DynamicLinkCreator::CreateDynamicLinkComponents(
    std::string appIdentifier, std::string url) {
    const protocol::Settings& settings = protocol::Settings::Current();
    // The order is that of the members of Components; all four are strings, so a swap would still
    // compile.
    return {std::move(url), settings.linkDomain, std::move(appIdentifier), settings.siteUrl};
}

std::optional<DynamicLinkCreator::RoomLink> DynamicLinkCreator::ReadRoomLink(
    std::string_view target) {
    const size_t query = target.find('?');
    if (query == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> fields = text::Split(target.substr(query + 1), ",");
    constexpr int kRoomType = static_cast<int>(DynamicLinkType::OneVsOnePrivateRoomCode);
    // The size is tested first because three fields are read below; further ones are ignored.
    if (fields.size() < 3 || text::ToInt(fields[0]) != kRoomType) return std::nullopt;
    return RoomLink{fields[1], fields[2]};
}

}  // namespace game
