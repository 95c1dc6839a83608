#include "server/socket_io/pass_channel.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "protocol/envelope.h"
#include "protocol/url.h"
#include "server/api/api.h"
#include "server/api/secrets.h"

namespace server {
namespace {

using SteadyClock = std::chrono::steady_clock;

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPingInterval{25'000};
constexpr std::chrono::milliseconds kPingTimeout{20'000};
constexpr std::size_t kMaxPacketBytes = 8 << 10;
/// A poll's answer, and what waits for the next poll: more drops the session.
constexpr std::size_t kMaxQueuedBytes = 256 << 10;
constexpr std::size_t kMaxPacketsPerPost = 16;
/// The lines that one user may hold at once; the game needs one.
constexpr std::size_t kMaxLinesPerUser = 4;
/// For a session to sign in, over either transport: the game does so at once.
constexpr auto kSignInTimeout = 10s;
/// Sessions that have not signed in yet: a client signs in within a moment of opening one.
constexpr std::size_t kMaxStrangers = 1024;
constexpr std::size_t kMaxStrangersPerAddress = 8;
/// The pots that one session may follow, and the sessions that may follow one pot: each sale
/// sends its news to every follower of the pot, on the thread that answers requests.
constexpr std::size_t kMaxFollowed = 16;
constexpr std::size_t kMaxFollowersPerPot = 4096;
/// The followers told of a sale between two turns of the requests.
constexpr std::size_t kFollowersAPart = 64;

// A packet starts with its Engine.IO type; a message's (4) is followed by its Socket.IO type.
const std::string kOpen = "0";
const std::string kClose = "1";
const std::string kPing = "2";
const std::string kPong = "3";
const std::string kUpgrade = "5";
const std::string kNoop = "6";
const std::string kConnect = "40";
const std::string kEvent = "42";
const std::string kAck = "43";
const std::string kConnectError = "44";
const std::string kProbe = "probe";

/// Polled packets travel together, parted by the record separator.
constexpr char kSeparator = '\x1e';

HttpResponse PlainText(std::string body) {
    return {.contentType = "text/plain; charset=UTF-8", .body = std::move(body)};
}

HttpResponse PollRefused(int code, std::string_view message) {
    return {.status = 400,
            .body = json::Value(json::Object{{"code", code}, {"message", message}}).Dump()};
}

json::Value News(std::string_view name, const std::string& potId, json::Value data) {
    return json::Object{{"eventName", name}, {"potId", potId}, {"data", std::move(data)}};
}

/// All news goes out as the event "message", whose argument is JSON inside a text.
std::string MessagePacket(const json::Value& news) {
    return kEvent + json::Value(json::Array{"message", news.Dump()}).Dump();
}

std::string QueryValue(std::string_view target, std::string_view name) {
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos) return {};
    for (auto& [key, value] : protocol::DecodeForm(target.substr(query + 1))) {
        if (key == name) return std::move(value);
    }
    return {};
}

}  // namespace

class PassChannel::Session final : public SocketSession {
public:
    Session(PassChannel& channel, SocketPeer& peer, std::string address, bool polled)
        : channel(channel),
          peer(&peer),
          address(AddressLimits::KeyOf(address)),
          id(NewId()),
          number(++channel.sessionsOpened) {
        channel.MakeRoomForStranger(this->address);
        channel.sessions.insert(this);
        strangerPlace = channel.strangers.insert(channel.strangers.end(), this);
        ++channel.strangersByAddress[this->address];
        Send(kOpen, json::Object{{"sid", id},
                                 {"upgrades", polled ? json::Array{"websocket"} : json::Array{}},
                                 {"pingInterval", kPingInterval.count()},
                                 {"pingTimeout", kPingTimeout.count()},
                                 {"maxPayload", kMaxPacketBytes}});
    }

    ~Session() override {
        StopWaiting();
        channel.sessions.erase(this);
        for (const std::string& potId : followedPots) {
            const auto following = channel.followers.find(potId);
            std::erase_if(following->second, [&](const Follower& f) { return f.follower == this; });
            if (following->second.empty()) channel.followers.erase(following);
        }
    }

    const std::string& Id() const { return id; }
    const std::string& UserId() const { return userId; }
    const std::string& Address() const { return address; }
    std::uint64_t SignedInAs() const { return signInNumber; }
    SteadyClock::time_point OpenedAt() const { return openedAt; }

    /// A session that is closing is counted nowhere.
    bool IsClosing() const { return closing; }

    void Close() {
        closing = true;
        StopWaiting();
        peer->Close();
    }

    /// From polling to the WebSocket that has just upgraded it.
    void Rebind(SocketPeer& upgraded) { peer = &upgraded; }

    bool IsSignedIn() const override { return !userId.empty(); }

    void OnMessage(std::string_view packet) override {
        if (packet.size() > kMaxPacketBytes) {
            peer->Close();
        } else if (packet == kPong) {
            awaitsPong = false;
        } else if (packet.starts_with(kConnect) && !IsSignedIn()) {
            SignIn(packet.substr(kConnect.size()));
        } else if (packet.starts_with(kEvent) && IsSignedIn()) {
            OnEvent(packet.substr(kEvent.size()));
        } else {
            peer->Close();  // A goodbye, or nonsense.
        }
    }

    void Tick(SteadyClock::time_point now) {
        if (now < lastPing + (awaitsPong ? kPingTimeout : kPingInterval)) return;
        if (std::exchange(awaitsPong, true)) return peer->Close();
        lastPing = now;
        peer->Send(kPing);
    }

    /// A packet made once for many sessions.
    void SendPacket(const std::string& packet) { peer->Send(packet); }

    /// The game shows these words as being signed out, as it does on a REST answer.
    void EndSignIn() {
        Send(kConnectError, json::Object{{"message", "Please authenticate"}});
        Close();
    }

private:
    void SignIn(std::string_view auth) {
        const std::string sealed = json::TryParse(auth).value_or(nullptr)["token"].ToText();
        const auto token = protocol::OpenEnvelope(sealed, channel.beforeLoginKey);
        const std::string user = token ? channel.api.UserOfToken(*token).value_or("") : "";
        if (user.empty()) {
            return Send(kConnectError, json::Object{{"message", "Please authenticate"}});
        }
        // A user of the address who signs in again, as a client that reconnects before the server
        // has noticed its old line does, takes the place of his own oldest line first.
        if (!channel.HasRoomForLineFrom(*this)) channel.EndOldestLineOf(user, address);
        if (!channel.HasRoomForLineFrom(*this)) {
            return Send(kConnectError,
                        json::Object{{"message", "Too many connections from your address."}});
        }
        userId = user;
        StopWaiting();
        signInNumber = ++channel.signIns;
        channel.MakeRoomFor(*this);
        Send(kConnect, json::Object{{"sid", NewId()}});
    }

    /// "42[name,argument]", or "42N[...]" when the client waits for acknowledgement N.
    void OnEvent(std::string_view rest) {
        const std::size_t list = std::min(rest.find('['), rest.size());
        const std::string_view digits = rest.substr(0, list);
        const auto ack = digits.empty() ? std::nullopt : engine::text::ToInt(digits);
        if (!digits.empty() && (!ack || *ack < 0)) return peer->Close();

        json::Value answer;
        if (const auto event = json::TryParse(rest.substr(list));
            event && event->IsArray() && event->AsArray().size() >= 2) {
            answer = Answer(event->AsArray()[0], event->AsArray()[1]);
        }
        if (!answer.IsNull()) Emit(answer);
        if (ack)
            peer->Send(fmt::format("{}{}{}", kAck, *ack, json::Value(json::Array{answer}).Dump()));
    }

    /// The news that the event asks for, or null.
    json::Value Answer(const json::Value& name, const json::Value& argument) {
        if (name == "potRoom") {
            return Follow(json::TryParse(argument.ToText()).value_or(nullptr)["potId"].ToText());
        }
        if (name == "tPaid" && argument.IsArray() && argument.AsArray().size() == 2) {
            return WhetherPaid(argument.AsArray()[0].ToText(), argument.AsArray()[1].ToText());
        }
        return nullptr;
    }

    /// A session past either bound is still answered, and only misses the news of later sales.
    json::Value Follow(const std::string& potId) {
        const auto passes = channel.api.PassesOf(potId, userId);
        if (!passes) return nullptr;
        if (std::vector<Follower>& following = channel.followers[potId];
            !followedPots.contains(potId) && followedPots.size() < kMaxFollowed &&
            following.size() < kMaxFollowersPerPot) {
            followedPots.insert(potId);
            following.insert(std::ranges::upper_bound(following, number, {}, &Follower::session),
                             {number, this});
        }
        return News("potRoom", potId,
                    json::Object{{"availableSlot", passes->available}, {"maxSlot", passes->total}});
    }

    json::Value WhetherPaid(const std::string& askedUserId, const std::string& potId) {
        const auto passes = channel.api.PassesOf(potId, userId);
        if (!passes || askedUserId != userId) return nullptr;
        return News("isUserPaid", potId, json::Object{{"isRegistered", passes->held}});
    }

    /// No longer counted among the strangers: signed in, or going.
    void StopWaiting() {
        if (strangerPlace == channel.strangers.end()) return;
        channel.strangers.erase(std::exchange(strangerPlace, channel.strangers.end()));
        const auto count = channel.strangersByAddress.find(address);
        if (--count->second == 0) channel.strangersByAddress.erase(count);
    }

    void Emit(const json::Value& news) { peer->Send(MessagePacket(news)); }

    void Send(const std::string& type, const json::Value& payload) {
        peer->Send(type + payload.Dump());
    }

    PassChannel& channel;
    SocketPeer* peer;
    std::string address;
    std::string id;
    std::uint64_t number;  ///< Of the sessions opened, from 1.
    std::string userId;
    std::list<Session*>::iterator strangerPlace;
    SteadyClock::time_point openedAt = SteadyClock::now();
    std::uint64_t signInNumber = 0;
    bool closing = false;
    std::set<std::string> followedPots;
    SteadyClock::time_point lastPing = SteadyClock::now();
    bool awaitsPong = false;
};

/// The far end of a polled session: what is sent waits for the client's next poll.
class PassChannel::PolledLine final : public SocketPeer {
public:
    void Send(std::string text) override {
        if (closed) return;
        queuedBytes += text.size();
        if (queuedBytes > kMaxQueuedBytes) return Close();
        queue.push_back(std::move(text));
        Flush();
    }

    void Close() override {
        if (closed) return;
        queue.push_back(kClose);
        Flush();
        closed = true;
        closedAt = SteadyClock::now();
    }

    bool IsClosed() const { return closed; }

    /// A closed line keeps what it was last sent, such as why it closed, for the client's next
    /// poll, though only for as long as a client that polls would take to come for it.
    bool IsGone(SteadyClock::time_point now) const {
        return closed && (queue.empty() || now > closedAt + kPingTimeout);
    }

    /// A long poll: answered at once if anything waits or the line is moving to a WebSocket,
    /// else held until something does. A held poll of a session that has not signed in may make
    /// way for a newcomer at the connection limit.
    void Hold(const Listener::Respond& respond, bool mayMakeWay) {
        held = respond;
        Flush();
        if (upgrading) Release();
        if (held) held.MayMakeWay(mayMakeWay);
    }

    /// Once the session has signed in, its held poll stays.
    void KeepHeld() {
        if (held) held.MayMakeWay(false);
    }

    bool IsHolding() const { return static_cast<bool>(held); }

    /// Lets a held poll go with nothing, so that the client can move to the WebSocket. A poll
    /// that comes after the probe is let go at once too: nothing would otherwise answer it.
    void Release() {
        upgrading = true;
        if (held) std::exchange(held, {})(PlainText(kNoop));
    }

    /// What is still queued, for the WebSocket that takes over.
    std::deque<std::string> TakeQueue() {
        queuedBytes = 0;
        return std::exchange(queue, {});
    }

private:
    void Flush() {
        if (!held || queue.empty()) return;
        std::string body;
        for (const std::string& packet : queue) {
            if (!body.empty()) body += kSeparator;
            body += packet;
        }
        queue.clear();
        queuedBytes = 0;
        std::exchange(held, {})(PlainText(std::move(body)));
    }

    std::deque<std::string> queue;
    std::size_t queuedBytes = 0;
    Listener::Respond held;
    bool closed = false, upgrading = false;
    SteadyClock::time_point closedAt;
};

struct PassChannel::Polled {
    PolledLine line;
    std::unique_ptr<Session> session;
};

/// A WebSocket that takes a polled session over: it answers the probe, and on the client's word
/// the session speaks through it from then on.
class PassChannel::Upgrade final : public SocketSession {
public:
    Upgrade(PassChannel& channel, std::string sessionId, SocketPeer& peer)
        : channel(channel), sessionId(std::move(sessionId)), peer(peer) {}

    bool IsSignedIn() const override {
        if (session) return session->IsSignedIn();
        const Polled* found = channel.FindPolled(sessionId);
        return found && found->session->IsSignedIn();
    }

    void OnMessage(std::string_view packet) override {
        if (session) return session->OnMessage(packet);
        Polled* found = channel.FindPolled(sessionId);
        if (!found) return peer.Close();
        if (packet == kPing + kProbe) {
            peer.Send(kPong + kProbe);
            found->line.Release();
        } else if (packet == kUpgrade) {
            TakeOver(*found);
        } else {
            peer.Close();
        }
    }

private:
    void TakeOver(Polled& found) {
        found.line.Release();
        session = std::move(found.session);
        session->Rebind(peer);
        for (std::string& packet : found.line.TakeQueue()) peer.Send(std::move(packet));
        channel.polled.erase(sessionId);
    }

    PassChannel& channel;
    std::string sessionId;
    SocketPeer& peer;
    std::unique_ptr<Session> session;  ///< Once upgraded.
};

PassChannel::PassChannel(Api& api, std::string beforeLoginKey, AddressLimits limits)
    : api(api), beforeLoginKey(std::move(beforeLoginKey)), limits(limits) {}

PassChannel::~PassChannel() = default;

std::unique_ptr<SocketSession> PassChannel::Connect(const std::string& target,
                                                    const std::string& remoteAddress,
                                                    SocketPeer& peer) {
    const std::string sessionId = QueryValue(target, "sid");
    if (sessionId.empty()) return std::make_unique<Session>(*this, peer, remoteAddress, false);
    const Polled* found = FindPolled(sessionId);
    if (!found || found->line.IsClosed()) return nullptr;
    return std::make_unique<Upgrade>(*this, sessionId, peer);
}

std::optional<HttpResponse> PassChannel::RefuseSocket(std::string_view target) {
    if (QueryValue(target, "EIO") == "4") return std::nullopt;
    return PollRefused(5, "Unsupported protocol version");
}

void PassChannel::Poll(const HttpRequest& request, const Listener::Respond& respond) {
    if (auto refusal = RefuseSocket(request.target)) return respond(std::move(*refusal));
    if (QueryValue(request.target, "transport") != "polling") {
        return respond(PollRefused(0, "Transport unknown"));
    }
    const std::string sessionId = QueryValue(request.target, "sid");
    if (sessionId.empty()) {
        if (request.method != "GET") return respond(PollRefused(3, "Bad request"));
        return StartPolled(request.remoteAddress, respond);
    }
    Polled* found = FindPolled(sessionId);
    // A line that has closed is polled once more for its last words.
    const bool lastWords =
        found && request.method == "GET" && !found->line.IsGone(SteadyClock::now());
    if (!found || (found->line.IsClosed() && !lastWords))
        return respond(PollRefused(1, "Session ID unknown"));
    if (request.method == "GET") {
        // One poll at a time: a second is a client out of step.
        if (found->line.IsHolding()) {
            found->session->Close();
            return respond(PollRefused(3, "Bad request"));
        }
        return found->line.Hold(respond, !found->session->IsSignedIn());
    }
    if (request.method != "POST") return respond(PollRefused(2, "Bad handshake method"));

    const std::vector<std::string> packets =
        engine::text::Split(request.body, std::string(1, kSeparator));
    if (packets.size() > kMaxPacketsPerPost) {
        found->session->Close();
        return respond(PollRefused(3, "Bad request"));
    }
    for (const std::string& packet : packets) {
        if (found->line.IsClosed()) break;
        found->session->OnMessage(packet);
    }
    if (found->session->IsSignedIn()) found->line.KeepHeld();
    respond(PlainText("ok"));
}

void PassChannel::StartPolled(const std::string& remoteAddress, const Listener::Respond& respond) {
    auto entry = std::make_unique<Polled>();
    entry->session = std::make_unique<Session>(*this, entry->line, remoteAddress, true);
    entry->line.Hold(respond, true);  // The open packet is waiting already.
    const std::string id = entry->session->Id();
    polled.emplace(id, std::move(entry));
}

PassChannel::Polled* PassChannel::FindPolled(const std::string& sessionId) {
    const auto found = polled.find(sessionId);
    return found == polled.end() ? nullptr : found->second.get();
}

void PassChannel::MakeRoomFor(const Session& signingIn) {
    std::vector<Session*> same;
    for (Session* session : sessions) {
        if (session != &signingIn && session->UserId() == signingIn.UserId() &&
            !session->IsClosing())
            same.push_back(session);
    }
    if (same.size() < kMaxLinesPerUser) return;
    std::ranges::sort(same, {}, &Session::SignedInAs);
    for (std::size_t i = 0; i + kMaxLinesPerUser <= same.size(); ++i) same[i]->Close();
}

void PassChannel::MakeRoomForStranger(const std::string& address) {
    const auto fromAddress = strangersByAddress.find(address);
    if (fromAddress != strangersByAddress.end() && fromAddress->second >= kMaxStrangersPerAddress) {
        const auto oldest = std::ranges::find(strangers, address, &Session::Address);
        (*oldest)->Close();
    }
    if (strangers.size() >= kMaxStrangers) strangers.front()->Close();
}

void PassChannel::EndOldestLineOf(const std::string& userId, const std::string& address) {
    Session* oldest = nullptr;
    for (Session* session : sessions) {
        if (session->UserId() == userId && session->Address() == address && !session->IsClosing() &&
            (!oldest || session->SignedInAs() < oldest->SignedInAs()))
            oldest = session;
    }
    if (oldest) oldest->Close();
}

bool PassChannel::HasRoomForLineFrom(const Session& signingIn) const {
    const std::size_t held = std::ranges::count_if(sessions, [&](const Session* session) {
        return session->IsSignedIn() && session->Address() == signingIn.Address() &&
               !session->IsClosing();
    });
    return held < limits.For(signingIn.Address()).passLines;
}

void PassChannel::AnnounceSale(const std::string& potId, const std::string& buyerId) {
    const auto following = followers.find(potId);
    if (following == followers.end()) return;
    const auto passes = api.PassesOf(potId, buyerId);
    if (!passes) return;
    // A sale while the last one's news is on its way: everyone is told the newer count, from the
    // first follower again.
    Announcement& news = announcements[potId];
    const bool underWay = !news.left.empty();
    news.left = MessagePacket(News(
        "slotsAvailable", potId, json::Object{{"potId", potId}, {"available", passes->available}}));
    news.paid =
        MessagePacket(News("isUserPaid", potId, json::Object{{"isRegistered", passes->held}}));
    news.buyers.insert(buyerId);
    news.sentUpTo = 0;
    if (!underWay) SendNews(potId);
}

void PassChannel::SendNews(const std::string& potId) {
    const auto news = announcements.find(potId);
    const auto following = followers.find(potId);
    if (following == followers.end()) return static_cast<void>(announcements.erase(news));
    const std::vector<Follower>& all = following->second;
    auto next = std::ranges::upper_bound(all, news->second.sentUpTo, {}, &Follower::session);
    for (std::size_t sent = 0; next != all.end() && (sent < kFollowersAPart || !later);
         ++next, ++sent) {
        next->follower->SendPacket(news->second.left);
        if (news->second.buyers.contains(next->follower->UserId()))
            next->follower->SendPacket(news->second.paid);
        news->second.sentUpTo = next->session;
    }
    if (next == all.end()) return static_cast<void>(announcements.erase(news));
    later([this, potId] { SendNews(potId); });
}

void PassChannel::EndLinesOf(const std::string& userId) {
    for (Session* session : sessions) {
        if (session->UserId() == userId && !session->IsClosing()) session->EndSignIn();
    }
}

void PassChannel::Tick() {
    const auto now = SteadyClock::now();
    while (!strangers.empty() && now >= strangers.front()->OpenedAt() + kSignInTimeout)
        strangers.front()->Close();
    for (Session* session : sessions) session->Tick(now);
    // Only a line that had signed in keeps its last words: strangers closed at their cap would
    // otherwise be held by the thousand, for as long as a poll may take to come.
    std::erase_if(polled, [&](const auto& entry) {
        const Polled& line = *entry.second;
        return line.line.IsGone(now) || (line.line.IsClosed() && !line.session->IsSignedIn());
    });
}

}  // namespace server
