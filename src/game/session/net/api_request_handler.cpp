#include "game/session/net/api_request_handler.h"

#include <algorithm>
#include <list>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/convert.h"
#include "game/session/net/custom_www_form.h"
#include "game/session/records/version_control.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/services.h"
#include "protocol/settings.h"

namespace game {
namespace {

constexpr int kMostPolls = 60;
constexpr float kPollSeconds = 1;

/// An answer larger than this is no answer of our server's; the largest, a user with every card,
/// is a few hundred kilobytes.
constexpr std::size_t kLargestReply = 8u << 20;

constexpr int kNotFound = 404;
constexpr int kUpdateRequired = 428;
constexpr int kFirstServerError = 500;

/// How a method is sent, and how it words its failures for a caller that forces a callback.
struct Method {
    const char* name;
    const char* connectionErrorPrefix;
    const char* serverDown;
    const char* notFound;
    const char* timeout;
};

constexpr Method kGet{"GET", "", "", "", "Timeout"};
constexpr Method kPost{"POST", "E-102 ", "Timeout E-103", "Timeout E-104", "Timeout E-101"};
constexpr Method kPut{"PUT", "", "", "", "Timeout"};

OrderedMap<std::string, std::string>& AddedHeaders() {
    static OrderedMap<std::string, std::string> headers;
    return headers;
}

platform::HttpHeaders SharedHeaders() {
    const platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    OrderedMap<std::string, std::string> headers{
        {"Version", protocol::Settings::Current().appVersion},
        {"Content-Type", "application/x-www-form-urlencoded"},
        {"Platform", "AndroidPlaystore"},
        {"SystemInfo",
         fmt::format("{}||{}||{}||{}||{}", device.name, device.type, device.model,
                     device.operatingSystem, device.supportsComputeShaders ? "True" : "False")},
    };
    for (const auto& [name, value] : AddedHeaders()) headers[name] = value;
    return {headers.begin(), headers.end()};
}

/// One request, and what becomes of its outcome.
struct Exchange {
    const Method& method;
    std::string url;
    std::string body;
    std::string password;
    RequestFlags flags;
    ReplyCallback responseCallback;
    ReplyCallback serverDownCallback;

    void OnDone(const platform::HttpResponse& response) const {
        if (response.cut) {
            log::Error("The answer came cut short: {}", response.connectionError);
            OnUnreadable(APIResponse::Unreadable(password));
        } else if (response.IsConnectionError()) {
            log::Error("Error While Sending: {}", response.connectionError);
            Fail("Connection Error", method.connectionErrorPrefix + response.connectionError,
                 false);
        } else if (response.status >= kFirstServerError) {
            log::Error("Server down! Response Code{}", response.status);
            Fail("Server Down", method.serverDown, flags.affectGameFlow);
        } else if (response.status == kNotFound) {
            log::Error("URL not found");
            Fail("URL not found", method.notFound, flags.affectGameFlow);
        } else {
            OnReply(APIResponse::FromBody(response.body, password), response.status);
        }
    }

    void OnTimeout() const {
        if (flags.affectGameFlow) ServerManager::Instance->ShowServerDownPopup();
        if (serverDownCallback) serverDownCallback(APIResponse(true, method.timeout));
        if (!flags.affectGameFlow) Answer(APIResponse(true, method.timeout));
    }

    void Fail(std::string message, std::string forcedMessage, bool showPopup) const {
        if (showPopup) ServerManager::Instance->ShowServerDownPopup();
        if (serverDownCallback) {
            serverDownCallback(APIResponse(true, message));
        } else if (!showPopup) {
            Answer(APIResponse(true, flags.canGetForceCallback ? forcedMessage : message));
        }
    }

    void OnReply(const APIResponse& reply, int status) const {
        if (reply.IsUnreadable) return OnUnreadable(reply);
        if (!reply.Error && !HoldsNeeds(reply.ResponseData)) {
            log::Error("The answer lacks what the game needs of it");
            return OnUnreadable(APIResponse::Unreadable(password));
        }
        if (text::Contains(text::Lower(reply.ResponseMessage), "please authenticate")) {
            log::Info("Account logged out from this device.");
            ServerManager::Instance->ShowLoggedOutPopup();
        } else if (status == kUpdateRequired) {
            OnUpdateRequired(reply);
        } else {
            Answer(reply);
        }
    }

    bool HoldsNeeds(std::string_view data) const {
        if (flags.needs.empty()) return true;
        const std::optional<json::Value> payload = json::TryParse(Convert::TrimQuotes(data));
        return payload && std::ranges::all_of(flags.needs, [&](std::string_view path) {
                   const json::Value* value = &*payload;
                   for (const std::string& name : text::Split(path, ".")) {
                       if (!value->IsObject() || !value->Contains(name)) return false;
                       value = &(*value)[name];
                   }
                   return !value->IsNull();
               });
    }

    /// The caller hears of it, and the wallet is asked for again once signed in: a claim whose
    /// answer was cut may have been paid.
    void OnUnreadable(const APIResponse& reply) const {
        Answer(reply);
        RefreshWallet();
    }

    /// The caller was told when the player stopped waiting. The server has now done whatever it
    /// did, once, and the wallet shows it.
    void OnLateAnswer() const {
        log::Info("An answer came after the player had stopped waiting for it");
        RefreshWallet();
        ServerManager::OnLateAnswer.Raise();
    }

    void RefreshWallet() const {
        if (!flags.fetchesWallet && AddedHeaders().contains("Authorization")) {
            ServerManager::Instance->RefreshWallet();
        }
    }

    /// Where the version record raises no popup, the caller learns that it was refused.
    void OnUpdateRequired(APIResponse reply) const {
        const auto version = ServerManager::DeserializeVersionControl(reply);
        reply.Error = true;
        if (!version) return Answer(reply);
        ServerManager::Instance->CheckVersion(
            *version, [exchange = *this, reply] { exchange.Answer(reply); });
    }

    void Answer(const APIResponse& reply) const {
        if (responseCallback) return responseCallback(reply);
        log::Info("No response callback available");
    }
};

/// A request on its way, as the player's giving up finds it.
struct InFlight {
    const Exchange& exchange;
    int64_t sentInFrame = Time::Frame();
    bool givenUp = false;
};

std::list<InFlight*>& RequestsInFlight() {
    static std::list<InFlight*> requests;
    return requests;
}

/// Lists a request for as long as its routine lives, however it ends.
class Listing {
public:
    explicit Listing(InFlight& flight)
        : at(RequestsInFlight().insert(RequestsInFlight().end(), &flight)) {}
    ~Listing() { RequestsInFlight().erase(at); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

private:
    std::list<InFlight*>::iterator at;
};

Routine Run(Exchange exchange) {
    InFlight flight{exchange};
    const Listing listing(flight);
    log::Info("URL: {}", exchange.url);
    const auto transfer = platform::Services::Http().Send({.method = exchange.method.name,
                                                           .url = exchange.url,
                                                           .headers = SharedHeaders(),
                                                           .body = std::move(exchange.body),
                                                           .largestBody = kLargestReply});
    if (exchange.flags.showLoadingScreen) ServerManager::Instance->ShowSceneLoadingPanel();

    // The network is looked at once a second while the transfer is on its way, and once more as
    // it ends, so that one that failed for the want of a network still says so. A finished
    // transfer is taken up in the frame that sees it: waiting out the second would keep every
    // reply, even from this machine, up to a second.
    for (int polls = 0; polls < kMostPolls; ++polls) {
        const double pollEnds = Time::RealNow() + kPollSeconds;
        co_await Until([&] { return transfer->done || Time::RealNow() >= pollEnds; });
        if (exchange.flags.canShowNoInternetPopup && !ServerManager::IsInternetAvailable()) {
            if (!flight.givenUp) ServerManager::Instance->ShowNoInternetPopup();
            co_return;
        }
        if (transfer->done) break;
    }

    if (exchange.flags.showLoadingScreen)
        ServerManager::Instance->CloseSceneLoadingPanelSimulation();
    if (flight.givenUp) {
        transfer->abandoned = !transfer->done;
        if (transfer->done) exchange.OnLateAnswer();
    } else if (transfer->done) {
        exchange.OnDone(transfer->response);
    } else {
        transfer->abandoned = true;
        exchange.OnTimeout();
    }
}

Routine SendForm(const Method& method, std::string url, const CustomWWWForm& form,
                 ReplyCallback callback, RequestFlags flags) {
    return Run({method, std::move(url), protocol::EncodeForm(form.EncryptedFormData()),
                form.Password(), flags, std::move(callback)});
}

}  // namespace

void APIRequestHandler::SetRequestHeader(const std::string& key, std::string value) {
    AddedHeaders()[key] = std::move(value);
}

void APIRequestHandler::ClearAuthHeader() {
    AddedHeaders().erase("Authorization");
}

void APIRequestHandler::GiveUpSince(int64_t frame) {
    std::vector<InFlight*> givenUp;
    for (InFlight* flight : RequestsInFlight()) {
        if (flight->givenUp || flight->sentInFrame < frame) continue;
        flight->givenUp = true;
        givenUp.push_back(flight);
    }
    // An answer may end other requests, whose callers then need no word from here; a request
    // sent by an answer is not among them.
    for (InFlight* flight : givenUp) {
        if (std::ranges::count(RequestsInFlight(), flight) > 0 && flight->givenUp)
            flight->exchange.Answer(APIResponse::GivenUp());
    }
}

Routine APIRequestHandler::Get(std::string uri, const CustomWWWForm& customFormData,
                               ReplyCallback responseCallback, RequestFlags flags,
                               ReplyCallback serverDownCallback) {
    flags.canGetForceCallback = false;
    return Run({kGet, std::move(uri), "", customFormData.Password(), flags,
                std::move(responseCallback), std::move(serverDownCallback)});
}

Routine APIRequestHandler::Post(std::string url, const CustomWWWForm& customFormData,
                                ReplyCallback responseCallback, RequestFlags flags) {
    return SendForm(kPost, std::move(url), customFormData, std::move(responseCallback), flags);
}

Routine APIRequestHandler::Put(std::string url, const CustomWWWForm& customFormData,
                               ReplyCallback responseCallback, RequestFlags flags) {
    return SendForm(kPut, std::move(url), customFormData, std::move(responseCallback), flags);
}

}  // namespace game
