#include "server/socket_io/pass_channel.h"

#include <chrono>

#include "protocol/envelope.h"
#include "server/api/api.h"
#include "server/api/secrets.h"

namespace server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPingInterval{25'000};
constexpr std::chrono::milliseconds kPingTimeout{20'000};
constexpr std::size_t kMaxPacketBytes = 8 << 10;

// A packet starts with its Engine.IO type; a message's (4) is followed by its Socket.IO type.
const std::string kOpen = "0";
const std::string kPing = "2";
const std::string kPong = "3";
const std::string kConnect = "40";
const std::string kEvent = "42";
const std::string kConnectError = "44";

}  // namespace

class PassChannel::Session final : public SocketSession {
public:
    Session(PassChannel& channel, SocketPeer& peer) : channel(channel), peer(peer) {
        channel.sessions.insert(this);
        Send(kOpen, json::Object{{"sid", NewId()},
                                 {"upgrades", json::Array{}},
                                 {"pingInterval", kPingInterval.count()},
                                 {"pingTimeout", kPingTimeout.count()},
                                 {"maxPayload", kMaxPacketBytes}});
    }

    ~Session() override { channel.sessions.erase(this); }

    bool IsSignedIn() const override { return !userId.empty(); }

    void OnMessage(std::string_view packet) override {
        if (packet.size() > kMaxPacketBytes) {
            peer.Close();
        } else if (packet == kPong) {
            awaitsPong = false;
        } else if (packet.starts_with(kConnect) && !IsSignedIn()) {
            SignIn(packet.substr(kConnect.size()));
        } else if (packet.starts_with(kEvent) && IsSignedIn()) {
            // An acknowledgement number may stand before the list; none is ever answered.
            OnEvent(json::TryParse(packet.substr(std::min(packet.find('['), packet.size()))));
        } else {
            peer.Close();  // A goodbye, or nonsense.
        }
    }

    void Tick(SteadyClock::time_point now) {
        if (now < lastPing + (awaitsPong ? kPingTimeout : kPingInterval)) return;
        if (std::exchange(awaitsPong, true)) return peer.Close();
        lastPing = now;
        peer.Send(kPing);
    }

    void OnSale(const std::string& potId) {
        if (!followedPots.contains(potId)) return;
        const auto passes = channel.api.PassesOf(potId, userId);
        Emit("slotsAvailable", potId,
             json::Object{{"potId", potId}, {"available", passes->available}});
        if (passes->held) Emit("isUserPaid", potId, json::Object{{"isRegistered", true}});
    }

private:
    void SignIn(std::string_view auth) {
        const std::string sealed = json::TryParse(auth).value_or(nullptr)["token"].ToText();
        const auto token = protocol::OpenEnvelope(sealed, channel.beforeLoginKey);
        userId = token ? channel.api.UserOfToken(*token).value_or("") : "";
        if (IsSignedIn()) {
            Send(kConnect, json::Object{{"sid", NewId()}});
        } else {
            Send(kConnectError, json::Object{{"message", "Please authenticate"}});
        }
    }

    void OnEvent(const std::optional<json::Value>& event) {
        if (!event || !event->IsArray() || event->AsArray().size() < 2) return;
        const json::Value& name = event->AsArray()[0];
        const json::Value& argument = event->AsArray()[1];
        if (name == "potRoom") {
            Follow(json::TryParse(argument.ToText()).value_or(nullptr)["potId"].ToText());
        } else if (name == "tPaid" && argument.IsArray() && argument.AsArray().size() == 2) {
            TellWhetherPaid(argument.AsArray()[0].ToText(), argument.AsArray()[1].ToText());
        }
    }

    void Follow(const std::string& potId) {
        constexpr std::size_t kMaxFollowed = 16;
        const auto passes = channel.api.PassesOf(potId, userId);
        if (!passes) return;
        if (followedPots.size() < kMaxFollowed) followedPots.insert(potId);
        Emit("potRoom", potId,
             json::Object{{"availableSlot", passes->available}, {"maxSlot", passes->total}});
    }

    void TellWhetherPaid(const std::string& askedUserId, const std::string& potId) {
        const auto passes = channel.api.PassesOf(potId, userId);
        if (!passes || askedUserId != userId) return;
        Emit("isUserPaid", potId, json::Object{{"isRegistered", passes->held}});
    }

    /// All news goes out as the event "message", whose argument is JSON inside a text.
    void Emit(std::string_view name, const std::string& potId, json::Value data) {
        const json::Value news =
            json::Object{{"eventName", name}, {"potId", potId}, {"data", data}};
        Send(kEvent, json::Array{"message", news.Dump()});
    }

    void Send(const std::string& type, const json::Value& payload) {
        peer.Send(type + payload.Dump());
    }

    PassChannel& channel;
    SocketPeer& peer;
    std::string userId;
    std::set<std::string> followedPots;
    SteadyClock::time_point lastPing = SteadyClock::now();
    bool awaitsPong = false;
};

PassChannel::PassChannel(Api& api, std::string beforeLoginKey)
    : api(api), beforeLoginKey(std::move(beforeLoginKey)) {}

std::unique_ptr<SocketSession> PassChannel::Connect(SocketPeer& peer) {
    return std::make_unique<Session>(*this, peer);
}

void PassChannel::AnnounceSale(const std::string& potId) {
    for (Session* session : sessions) session->OnSale(potId);
}

void PassChannel::Tick() {
    const auto now = SteadyClock::now();
    for (Session* session : sessions) session->Tick(now);
}

}  // namespace server
