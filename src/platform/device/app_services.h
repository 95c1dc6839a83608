#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "platform/device/games_service.h"
#include "platform/network_client.h"

namespace platform {

/// The services that a phone offers an application: analytics, links, push messages and the games
/// service. On a desktop, analytics go to a file in the data folder and nowhere else, a link comes
/// from the command line, and the other two are unavailable. Answers come in a later Pump.
/// The game's are Services::App().
class AppServices final : public NetworkClient {
public:
    using Parameter = std::pair<std::string, std::variant<std::int64_t, double, std::string>>;

    static constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

    /// The status of CheckDependencies that means all is well.
    static constexpr int kAvailable = 0;

    /// `link` is the address that the application was started with, if any.
    explicit AppServices(std::string link);

    void CheckDependencies(std::function<void(int status)> done);

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

    /// A link that opens `target` in the application, or `fallbackUrl` where it is not installed.
    static std::string LongLink(std::string_view domain, std::string_view target,
                                std::string_view appIdentifier, std::string_view fallbackUrl);

    /// Takes a long link or its bare target. It is kept until `linkReceived` has a subscriber.
    void ReceiveLink(std::string link) { pendingLink = std::move(link); }

    /// Gives the link's target.
    engine::Event<const std::string&> linkReceived;

    /// The token is empty where push messages are unavailable.
    void RequestPushToken(std::function<void(const std::string& token)> done);
    engine::Event<const std::string&> pushTokenReceived;

    /// Gives the sender.
    engine::Event<const std::string&> pushMessageReceived;

    std::unique_ptr<GamesService> games = std::make_unique<GamesService>();

    void Pump() override;
    bool Busy() const override { return false; }

private:
    std::string pendingLink;
    std::vector<std::function<void()>> answers;
};

}  // namespace platform
